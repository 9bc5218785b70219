#include "events/collect/CollectData.h"

#include <cstdlib>

#include "app/config/ConfigManager.h"
#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/MissionProgress.h"
#include "app/data/UserData.h"
#include "app/time/SeasonWindow.h"
#include "app/time/TimeUtil.h"
#include "app/time/WorldClock.h"
#include "app/util/Cache.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/PlayData.h"
#include "engine/core/Random.h"
#include "events/collect/CollectHelper.h"
#include "events/collect/MatchCollectData.h"
#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/time/ZDDate.h"
#include "services/analytics/TAManager.h"

namespace Game {

namespace {

constexpr int64_t kDaySeconds = 86400;
/// How far the device's clock may be from the world's time and still be taken as right.
constexpr int64_t kRightWithin = 60;
constexpr const char* kCollectOpenLevelKey = "51";
/// Spreads the dates over the seeds of the loop's generator.
constexpr uint64_t kLoopSeedStep = 0x9E3779B97F4A7C15ULL;

/// What the event has paid in this run, for the driver's account of a day.
struct PaidJournal {
    std::vector<int> Pairs;
};

/// The end of a round that opens at `time`: the device's next midnight, or the one after when less than an hour of the
/// day is left.
int64_t RoundEnd(int64_t time) {
    const int64_t midnight = ZDDate::TimestampFromLocal(ZDDate::DateLocalFromTimestamp(double(time)).Date().AddDays(1));
    return midnight - time > CollectData::kLastHour ? midnight : midnight + kDaySeconds;
}

const MatchCollectData& LevelCounts() {
    return DataManager::CurrentUser().GetPlayData().EventRecords.Get<MatchCollectData>();
}

}  // namespace

CollectData& CollectData::Current() {
    return DataManager::CurrentUser().Get<CollectData>();
}

void CollectData::Pay(const std::vector<int>& rewards, bool notify) {
    DataManager::GetBagData().Add(rewards, 1, notify);
    std::vector<int>& paid = Global<PaidJournal>().Pairs;
    paid.insert(paid.end(), rewards.begin(), rewards.end());
}

std::vector<int> CollectData::TakePaid() {
    return std::exchange(Global<PaidJournal>().Pairs, {});
}

bool CollectData::CouldOpenCollect() const {
    // One event a day window: a clock set ahead closes the day's on the device, and opens none again in the day.
    return DataManager::CurrentUser().CurrentLevelID() >= ConfigManager::GetGlobalConfigInt(kCollectOpenLevelKey) &&
           !IsOpen && !Ledger.HasRun(WorldClock::Today());
}

void CollectData::OpenCollect() {
    const int64_t now = TimeUtil::Now();
    if (Window != 0 && !WorldClock::IsServers()) {
        // Without the servers the game cannot tell a clock ahead from the world's: the round that this one replaces may
        // be of a day that still runs, and comes back once they tell so.
        SetAside(TakeRound());
    }
    CameBack = false;
    IsOpen = true;
    BeginTime = now;
    WorldBeginTime = WorldClock::Now();
    Window = WorldClock::LocalDay(WorldBeginTime);
    Ledger.Run(Window);
    EndTime = RoundEnd(now);
    InitLoopCollectActivityList();
    InitCurrentCollectActivityList();
    ++TriggerNum;
}

bool CollectData::IsOffItsDay() const {
    // Both named in the same zone at the same instant, so no move of the zone since tells them apart.
    return BeginTime < Window || BeginTime - Window >= kDaySeconds;
}

bool CollectData::IsOffItsHour() const {
    return WorldBeginTime > 0 && !IsOffItsDay() && RoundEnd(BeginTime) != WindowEnd();
}

int64_t CollectData::HourOfItsDay() const {
    // The world's hour, not the device's: a round that a clock set back opened in the last hour of the device's day,
    // while the world's day had hours to run, ends with its day and does not take the next day's as well.
    const int64_t began = WorldBeginTime > 0 ? WorldBeginTime : BeginTime;
    return ((began - Window) % kDaySeconds + kDaySeconds) % kDaySeconds;
}

int64_t CollectData::WindowEnd() const {
    // The hour of the day at which it opened, on its window's day.
    return RoundEnd(Window + HourOfItsDay());
}

int64_t CollectData::WindowEndInItsZone() const {
    const int64_t hour = HourOfItsDay();
    return kDaySeconds - hour > kLastHour ? Window + kDaySeconds : Window + 2 * kDaySeconds;
}

bool CollectData::KeepToWindow() {
    const bool tookBack = TakeBackItsDay();
    if (!IsOpen || Window == 0) {
        return tookBack;
    }
    const int64_t now = TimeUtil::Now();
    if (WorldClock::IsServers() && Window > WorldClock::Now() && now < BeginTime) {
        // Opened by a clock ahead of the world for a later day, and the clock is back before its opening: it is not
        // the present day's round. It waits for its day whole, with what it gathered, claimed and holds to claim, and
        // comes back then; the present day's round comes back, or opens, in its place.
        Log::Info("CollectData round from {0} of the day {1} waits for its day: the world's day is {2}", BeginTime,
                  Window, WorldClock::Today());
        SetAside(TakeRound());
        CloseCollect();
        TakeBackItsDay();
        return true;
    }
    const int64_t world = WorldClock::Now();
    if (WorldClock::IsServers() && Window < WorldClock::Today() && EndTime <= world && now < EndTime) {
        // A day gone by in the servers' time, whose end only a clock set back has not reached: the present day's round
        // opens in its place, so that a level won now counts there. What it holds to claim is still offered.
        Log::Info("CollectData round from {0} of the day {1} ends: its end {2} has passed at {3}", BeginTime, Window,
                  EndTime, world);
        if (HaveRemainReward()) {
            EndTime = now;
        } else {
            CloseCollect();
        }
        return true;
    }
    const int64_t dayEnd = WindowEndInItsZone();
    if (BeginTime < Window && Window <= world && world < dayEnd && now < world && EndTime <= now) {
        // Opened under a clock set back further than it is now: the device's clock has passed the midnight that the
        // round opened with while the world's time is still in its day, in which no other round opens. It ends when
        // its day does, at that moment of the device's clock.
        Log::Info("CollectData round from {0} of the day {1}: its end {2} is its day's end {3} on this clock",
                  BeginTime, Window, EndTime, now + (dayEnd - world));
        EndTime = now + (dayEnd - world);
        return true;
    }
    // Opened on another day of the device's clock than its own: once the device's day is the world's again, it ends
    // with its own day, today's or one gone by. A clock that stays off keeps the end that it opened with. A round of
    // another zone's day ends with that day in its own zone, whose midnight began its window: a level won in it under
    // the clock set back counts on while that day runs.
    const int64_t today = WorldClock::Today();
    const bool isOtherZone = WorldClock::LocalDay(Window) != Window;
    if (!isOtherZone && IsOffItsHour() && std::abs(now - world) <= kRightWithin && Window <= today &&
        EndTime == RoundEnd(BeginTime) && WindowEnd() != EndTime && EndTime > now) {
        // Opened on its own day by a clock an hour or so off, which read the day's last hour where the world's time
        // had more of its day to run, or the other way round: once the clock is right, the round ends as the world's
        // hour of its opening asks, with its day or with the next. A round already over is not opened again.
        Log::Info("CollectData round from {0} of the day {1}: its end {2} is that of the world's hour, {3}", BeginTime,
                  Window, EndTime, WindowEnd());
        EndTime = WindowEnd();
        return true;
    }
    if (!IsOffItsDay() || (isOtherZone ? Window > now : Window > today) || WorldClock::LocalDay(now) != today) {
        return tookBack;
    }
    const int64_t end = isOtherZone ? WindowEndInItsZone() : WindowEnd();
    if (end == EndTime || ((isOtherZone ? end <= now : Window < today) && EndTime <= now)) {
        return tookBack;
    }
    Log::Info("CollectData round from {0} of the day {1}: its end {2} is its day's {3}", BeginTime, Window, EndTime,
              end);
    EndTime = end;
    return true;
}

CollectRound CollectData::TakeRound() const {
    CollectRound round;
    round.BeginTime = BeginTime;
    round.EndTime = EndTime;
    round.Window = Window;
    round.WorldBeginTime = WorldBeginTime;
    round.CollectActivityList = CollectActivityList;
    round.LoopCollectActivityList = LoopCollectActivityList;
    round.NextLoopCollectActivityIndex = NextLoopCollectActivityIndex;
    return round;
}

void CollectData::PutRound(const CollectRound& round) {
    // The buttons of the activities that go give way to those of the round that comes back.
    const std::vector<CollectType> ended = GetCurrentCollectType();
    BeginTime = round.BeginTime;
    EndTime = round.EndTime;
    Window = round.Window;
    WorldBeginTime = round.WorldBeginTime;
    CollectActivityList = round.CollectActivityList;
    LoopCollectActivityList = round.LoopCollectActivityList;
    NextLoopCollectActivityIndex = round.NextLoopCollectActivityIndex;
    NewCollectActivityList.clear();
    for (const CollectType type : ended) {
        ZDEventCenter::Instance().PostEvent(DataConstant::CollectActivityFinish, type, 0);
    }
}

void CollectData::ListAsNew() {
    // Shown again as a new day's are, which brings back their buttons.
    NewCollectActivityList.clear();
    for (const CollectActivityData& activity : CollectActivityList) {
        NewCollectActivityList.push_back(
            CollectHelper::GetCollectNameIndex(activity.collectType, activity.collectTargetType));
    }
}

void CollectData::SetAside(const CollectRound& round) {
    std::erase_if(Aside, [&round](const CollectRound& aside) { return aside.Window == round.Window; });
    Aside.push_back(round);
    std::ranges::sort(Aside, std::ranges::greater{}, &CollectRound::Window);
    if (Aside.size() > kAsideKept) {
        Aside.resize(kAsideKept);
    }
}

bool CollectData::TakeBackItsDay() {
    const int64_t now = TimeUtil::Now();
    const int64_t today = WorldClock::Today();
    if (WorldClock::IsServers()) {
        // The servers tell the day: a round set aside for a day gone by never comes back.
        std::erase_if(Aside, [today](const CollectRound& aside) { return aside.Window < today; });
    }
    // Only on its day by both clocks: a clock still off waits.
    if (WorldClock::LocalDay(now) != today || (IsOpen && Window > today)) {
        return false;
    }
    if (!IsOpen && Window == today && now < EndTime && WorldClock::Now() < EndTime && Ledger.HasRun(Window)) {
        // The present day's round, which a clock ahead ended on the device while the world's day ran on: its rest is
        // offered again once the clock is right, with what it gathered and claimed.
        Log::Info("CollectData round from {0} of the day {1} runs again to its end {2}: the day runs on", BeginTime,
                  Window, EndTime);
        IsOpen = true;
        CameBack = true;
        ListAsNew();
        return true;
    }
    // The round held may give way only where it is not the present day's and holds nothing to claim.
    if (IsOpen && (Window == today || HaveRemainReward() || (now < EndTime && !IsOffItsDay()))) {
        return false;
    }
    const auto found = std::ranges::find(Aside, today, &CollectRound::Window);
    if (found == Aside.end()) {
        return false;
    }
    // Taken out before it is erased from the rounds set aside.
    CollectRound round = std::move(*found);
    Aside.erase(found);
    if (round.EndTime <= now) {
        return false;
    }
    Log::Info("CollectData round from {0} of the day {1} comes back on its day, to its end {2}", round.BeginTime,
              round.Window, round.EndTime);
    PutRound(round);
    IsOpen = true;
    CameBack = true;
    ListAsNew();
    return true;
}

bool CollectData::TakeOwnEndBack() {
    if (KeepToWindow()) {
        return true;
    }
    // Only a round opened on its own day, as every round of the builds before was, can have had its end moved.
    if (!IsOpen || IsOffItsDay()) {
        return false;
    }
    const int64_t end = SeasonWindow::OwnEnd(BeginTime, EndTime, RoundEnd(BeginTime));
    if (end == EndTime) {
        return false;
    }
    Log::Info("CollectData round from {0}: its end {1} is its own {2} again", BeginTime, EndTime, end);
    EndTime = end;
    return true;
}

int64_t CollectData::GetShownLeft() const {
    // A round that ends with its day before the hour at which the clock ahead opened it lasts at most that day.
    // One that came back on its day, after a clock ahead opened it early, lasts that day.
    int64_t length = EndTime >= BeginTime && !CameBack ? EndTime - BeginTime : EndTime - Window;
    if (IsOffItsHour() && EndTime == WindowEnd()) {
        // Ended as the world's hour of its opening asks: it lasts from that hour.
        length = EndTime - (Window + HourOfItsDay());
    }
    return SeasonWindow::Left(EndTime, length, TimeUtil::Now());
}

bool CollectData::CouldCloseCollect() const {
    return IsOpen && TimeUtil::Now() >= EndTime && !HaveRemainReward();
}

bool CollectData::IsActive() const {
    return IsOpen && TimeUtil::Now() <= EndTime;
}

bool CollectData::IsExpired() const {
    return EndTime < TimeUtil::Now();
}

void CollectData::InitLoopCollectActivityList() {
    Log::Info("InitLoopCollectActivityList");
    LoopCollectActivityList.clear();
    NextLoopCollectActivityIndex = 0;
    // The loop is drawn once a day, by a generator of its own seeded by the window's date, so that the day draws the
    // same loop whenever its event opens: on a clock set back or ahead, in any zone, before or after other draws of the
    // start, and in a replayed run.
    const int64_t date = ZDDate::DateLocalFromTimestamp(double(Window)).Date().ToSeconds();
    Engine::Random random(static_cast<uint64_t>(date) * kLoopSeedStep);
    for (const CollectTargetTypeAndType& kind :
         CollectHelper::RandomCollectTargetTypeAndCollectType(random, IsFinishGuide)) {
        LoopCollectActivityList.push_back(CollectHelper::GetCollectNameIndex(kind.Type, kind.TargetType));
        Log::Info("item: {} {}", ToInt(kind.Type), ToInt(kind.TargetType));
    }
}

void CollectData::StartActivity(int collectNameIndex) {
    const CollectTargetTypeAndType kind = CollectHelper::GetCollectTargetTypeAndType(collectNameIndex);
    CollectActivityList.emplace_back(kind.Type, kind.TargetType);
    NewCollectActivityList.push_back(collectNameIndex);
}

void CollectData::InitCurrentCollectActivityList() {
    Log::Info("InitCurrentCollectActivityList");
    // The activities of the round before end here too, and their buttons go with them: one left on the home screen
    // would open nothing.
    const std::vector<CollectType> ended = GetCurrentCollectType();
    CollectActivityList.clear();
    NewCollectActivityList.clear();
    if (!LoopCollectActivityList.empty()) {
        StartActivity(LoopCollectActivityList.front());
        NextLoopCollectActivityIndex = 1;
        const CollectActivityData& first = CollectActivityList.back();
        TAManager::CollectStart(first.collectTargetType, first.collectType, 1);
    }
    for (const CollectType type : ended) {
        ZDEventCenter::Instance().PostEvent(DataConstant::CollectActivityFinish, type, 0);
    }
}

void CollectData::FinishCollectActivity(const CollectActivityData* collectActivityData) {
    if (!collectActivityData) {
        return;
    }
    const auto found = std::ranges::find_if(
        CollectActivityList, [collectActivityData](const auto& activity) { return &activity == collectActivityData; });
    if (found != CollectActivityList.end()) {
        const CollectType type = found->collectType;
        CollectActivityList.erase(found);
        ZDEventCenter::Instance().PostEvent(DataConstant::CollectActivityFinish, type, 0);
        WeeklyMission::MissionProgress::Report(WeeklyMission::WeeklyMissionTaskType::CompleteCollection);
    }
    if (NeedToAddNewCollectActivity()) {
        AddNextLoopCollectActivity();
    }
}

void CollectData::AddNextLoopCollectActivity() {
    if (LoopCollectActivityList.empty()) {
        return;
    }
    const int index = LoopCollectActivityList[NextLoopCollectActivityIndex % LoopCollectActivityList.size()];
    const CollectTargetTypeAndType kind = CollectHelper::GetCollectTargetTypeAndType(index);
    if (IsHaveCollectActivity(kind.Type)) {
        Log::Warning("Have Same CollectType");
        return;
    }
    StartActivity(index);
    AddNextLoopIndex();
    TAManager::CollectStart(kind.TargetType, kind.Type, NextLoopCollectActivityIndex);
}

void CollectData::AddNextLoopIndex() {
    const int length = static_cast<int>(LoopCollectActivityList.size());
    NextLoopCollectActivityIndex = length == 0 ? 0 : (NextLoopCollectActivityIndex + 1) % length;
}

bool CollectData::IsLastCollectActivity(const CollectActivityData* collectActivityData) const {
    if (!collectActivityData || LoopCollectActivityList.empty()) {
        return false;
    }
    const int index =
        CollectHelper::GetCollectNameIndex(collectActivityData->collectType, collectActivityData->collectTargetType);
    const auto found = std::ranges::find(LoopCollectActivityList, index);
    const int place = found == LoopCollectActivityList.end()
                          ? 0
                          : static_cast<int>(std::distance(LoopCollectActivityList.begin(), found));
    return (place + 1) % static_cast<int>(LoopCollectActivityList.size()) == NextLoopCollectActivityIndex;
}

CollectActivityData* CollectData::GetCollectActivityData(CollectType collectType) {
    const auto found = std::ranges::find(CollectActivityList, collectType, &CollectActivityData::collectType);
    return found == CollectActivityList.end() ? nullptr : &*found;
}

const CollectActivityData* CollectData::GetCollectActivityData(CollectType collectType) const {
    return const_cast<CollectData*>(this)->GetCollectActivityData(collectType);
}

std::vector<CollectType> CollectData::GetCurrentCollectType() const {
    std::vector<CollectType> types;
    types.reserve(CollectActivityList.size());
    for (const CollectActivityData& activity : CollectActivityList) {
        types.push_back(activity.collectType);
    }
    return types;
}

std::vector<CollectActivityData*> CollectData::GetNewCollectActivityList() {
    std::vector<CollectActivityData*> list;
    for (const int index : NewCollectActivityList) {
        const CollectTargetTypeAndType kind = CollectHelper::GetCollectTargetTypeAndType(index);
        const auto found = std::ranges::find_if(CollectActivityList, [&kind](const CollectActivityData& activity) {
            return activity.collectType == kind.Type && activity.collectTargetType == kind.TargetType;
        });
        if (found != CollectActivityList.end()) {
            list.push_back(&*found);
        }
    }
    return list;
}

void CollectData::AddLevelCollect(const MatchCollectData* matchCollectData) {
    if (!matchCollectData) {
        return;
    }
    for (CollectActivityData& activity : CollectActivityList) {
        if (const int count = matchCollectData->GetCollectNum(activity.collectType); count > 0) {
            activity.AddLevelCollect(count);
        }
    }
}

bool CollectData::HaveRemainReward() const {
    return std::ranges::any_of(CollectActivityList, &CollectActivityData::HaveRemainReward);
}

std::vector<CollectActivityData*> CollectData::GetRemainRewardCollectActivityList() {
    std::vector<CollectActivityData*> list;
    for (CollectActivityData& activity : CollectActivityList) {
        if (activity.HaveRemainReward()) {
            list.push_back(&activity);
        }
    }
    return list;
}

bool CollectData::IsNeedPopViewCliamReward() const {
    return std::ranges::any_of(CollectActivityList, &CollectActivityData::IsNeedPopViewCliamReward);
}

std::vector<CollectActivityData*> CollectData::GetNeedPopViewCliamRewardCollectActivityList() {
    std::vector<CollectActivityData*> list;
    for (CollectActivityData& activity : CollectActivityList) {
        if (activity.IsNeedPopViewCliamReward()) {
            list.push_back(&activity);
        }
    }
    return list;
}

bool CollectData::NeedToShowCollectIconAni() const {
    return std::ranges::any_of(CollectActivityList, &CollectActivityData::DisplayCollectNumNoSyn);
}

bool CollectData::NeedShowCollectInGame(MatchCollectType matchCollectType) const {
    const CollectType type = ToCollectType(matchCollectType);
    return Cache::Instance().IsCollect && type != CollectType::None && IsHaveCollectActivity(type);
}

CollectType CollectData::GetDetainmentCollectType() const {
    for (const CollectActivityData& activity : CollectActivityList) {
        if (LevelCounts().GetCollectNum(activity.collectType) >= 1) {
            return activity.collectType;
        }
    }
    return CollectType::None;
}

int CollectData::GetDetainmentCollectNum() const {
    const CollectType type = GetDetainmentCollectType();
    return type == CollectType::None ? 0 : LevelCounts().GetCollectNum(type);
}

bool CollectData::IsShowCollectDetainment() const {
    return Cache::Instance().IsCollect && GetDetainmentCollectNum() != 0;
}

void CollectData::EncodeWithCoder(ZDEncoder& coder) const {
    coder.Encode(CoderKeyIsOpen, IsOpen);
    coder.Encode(CoderKeyBeginTime, BeginTime);
    coder.Encode(CoderKeyEndTime, EndTime);
    coder.Encode(CoderKeyTriggerNum, TriggerNum);
    coder.Encode(CoderKeyCollectActivityList, CollectActivityList);
    coder.Encode(CoderKeyLoopCollectActivityList, LoopCollectActivityList);
    coder.Encode(CoderKeyNextLoopCollectActivityIndex, NextLoopCollectActivityIndex);
    coder.Encode(CoderKeyIsFinishGuide, IsFinishGuide);
    coder.Encode(CoderKeyLedger, Ledger);
    coder.EncodeIfPositive(CoderKeyWindow, Window);
    coder.EncodeIfPositive(CoderKeyWorldBeginTime, WorldBeginTime);
    if (!Aside.empty()) {
        coder.Encode(CoderKeyAside, Aside);
    }
    if (CameBack) {
        coder.Encode(CoderKeyCameBack, CameBack);
    }
}

void CollectData::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode(CoderKeyIsOpen, IsOpen);
    decoder.Decode(CoderKeyBeginTime, BeginTime);
    decoder.Decode(CoderKeyEndTime, EndTime);
    decoder.Decode(CoderKeyTriggerNum, TriggerNum);
    decoder.Decode(CoderKeyCollectActivityList, CollectActivityList);
    decoder.Decode(CoderKeyLoopCollectActivityList, LoopCollectActivityList);
    decoder.Decode(CoderKeyNextLoopCollectActivityIndex, NextLoopCollectActivityIndex);
    decoder.Decode(CoderKeyIsFinishGuide, IsFinishGuide);
    decoder.Decode(CoderKeyLedger, Ledger);
    decoder.Decode(CoderKeyWindow, Window);
    decoder.Decode(CoderKeyWorldBeginTime, WorldBeginTime);
    decoder.Decode(CoderKeyAside, Aside);
    decoder.Decode(CoderKeyCameBack, CameBack);
    // An event of the builds before ran the day it opened on.
    if (Window == 0 && BeginTime > 0) {
        Window = WorldClock::LocalDay(BeginTime);
    }
    if (Window != 0) {
        Ledger.Run(Window);
    }
}

void CollectRound::EncodeWithCoder(ZDEncoder& coder) const {
    coder.Encode(CollectData::CoderKeyBeginTime, BeginTime);
    coder.Encode(CollectData::CoderKeyEndTime, EndTime);
    coder.Encode(CollectData::CoderKeyCollectActivityList, CollectActivityList);
    coder.Encode(CollectData::CoderKeyLoopCollectActivityList, LoopCollectActivityList);
    coder.Encode(CollectData::CoderKeyNextLoopCollectActivityIndex, NextLoopCollectActivityIndex);
    coder.EncodeIfPositive(CollectData::CoderKeyWindow, Window);
    coder.EncodeIfPositive(CollectData::CoderKeyWorldBeginTime, WorldBeginTime);
}

void CollectRound::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode(CollectData::CoderKeyBeginTime, BeginTime);
    decoder.Decode(CollectData::CoderKeyEndTime, EndTime);
    decoder.Decode(CollectData::CoderKeyCollectActivityList, CollectActivityList);
    decoder.Decode(CollectData::CoderKeyLoopCollectActivityList, LoopCollectActivityList);
    decoder.Decode(CollectData::CoderKeyNextLoopCollectActivityIndex, NextLoopCollectActivityIndex);
    decoder.Decode(CollectData::CoderKeyWindow, Window);
    decoder.Decode(CollectData::CoderKeyWorldBeginTime, WorldBeginTime);
}

}  // namespace Game
