/*
 * Keeps the state of the day's party and the rules that open, pay and close it. OpenOrClose closes
 * a party that is over and may open the next in the same call; PayLevel and ClaimRemain then pay
 * its rungs. Payments are noted twice: ReceivedLvList belongs to the current party and is cleared
 * at each opening, while the ledger is keyed by the UTC date of the opening and outlives the
 * party. Days are counted in UTC, but a party ends at a local midnight.
 */
#include "events/poolparty/PoolPartyData.h"

#include "app/config/ConfigManager.h"
#include "app/config/GlobalConf.h"
#include "app/data/AppInfo.h"
#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/SeasonWindow.h"
#include "app/time/TimeUtil.h"
#include "app/time/WorldClock.h"
#include "economy/offers/special/SpecialOfferData.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/PropClassify.h"
#include "events/poolparty/PoolPartyConf.h"
#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/time/ZDDate.h"
#include "merge/state/MergeData.h"
#include "merge/state/MergeHelper.h"
#include "services/analytics/TAManager.h"

namespace Game {

namespace {

// Counted in seconds: the least time that the coming midnight must leave a new party.
constexpr int64_t kLeastHours = DataConstant::SecondsPerHour;

int64_t UtcDay(int64_t seconds) {
    // Rounds down on both sides of zero, where plain division would round a negative time up to
    // day 0: with 86400 seconds a day, -1 gives (-1 - 86400 + 1) / 86400 = -1.
    return seconds >= 0 ? seconds / DataConstant::SecondsPerDay
                        : (seconds - DataConstant::SecondsPerDay + 1) / DataConstant::SecondsPerDay;
}

/// Merge items go to the board's reward queue, once per count; everything else to the bag. Reports the coins.
void Grant(const std::vector<int>& rewards) {
    DataManager::GetBagData().Add(MergeHelper::QueueMergeItems(rewards), 1, false);
    if (const int coins = PropClassify(rewards, 1).CoinsCount; coins > 0) {
        TAManager::CoinsChanged(TAEventCoins(TACoinBonus::PoolParty, coins));
    }
}

}  // namespace

PoolPartyData& PoolPartyData::Current() {
    return DataManager::CurrentUser().Get<PoolPartyData>();
}

int64_t PoolPartyData::CalculateActivityEndTime() {
    return CalculateActivityEndTime(TimeUtil::Now());
}

int64_t PoolPartyData::CalculateActivityEndTime(int64_t at) {
    const DateTime today = ZDDate::DateLocalFromTimestamp(static_cast<double>(at)).Date();
    // Taken from the calendar date and not by adding 86400 seconds, so it is still midnight on a
    // day when the local clock changes.
    const int64_t midnight = ZDDate::TimestampFromLocal(today.AddDays(1));
    // A party opened at 22:30 has 5400 seconds to midnight and ends there; one opened at 23:30 has
    // only 1800, less than an hour, and runs on to the midnight after.
    return midnight - at < kLeastHours ? ZDDate::TimestampFromLocal(today.AddDays(2)) : midnight;
}

bool PoolPartyData::IsActivityExpired() const {
    return IsOpen && TimeUtil::Now() >= EndTime;
}

bool PoolPartyData::TakeOwnEndBack() {
    const int64_t end = SeasonWindow::OwnEnd(BeginTime, EndTime, CalculateActivityEndTime(BeginTime));
    // False tells the caller that nothing changed and nothing needs saving; a closed party's end
    // is left as it is.
    if (!IsOpen || end == EndTime) {
        return false;
    }
    Log::Info("PoolPartyData party from {0}: its end {1} is its own {2} again", BeginTime, EndTime, end);
    EndTime = end;
    return true;
}

int64_t PoolPartyData::GetShownLeft() const {
    return SeasonWindow::Left(EndTime, EndTime - BeginTime, TimeUtil::Now());
}

int64_t PoolPartyData::DayOf(int64_t at) {
    // A time of 90000 seconds lies on day 1, so its window is 86400.
    return UtcDay(at) * DataConstant::SecondsPerDay;
}

bool PoolPartyData::IsLaterThanTheWorld() const {
    // Only the servers can tell: offline the world's clock is the latest that the game has seen, which no opening
    // passes.
    return BeginTime != 0 && WorldClock::IsServers() && UtcDay(BeginTime) > UtcDay(WorldClock::Now());
}

bool PoolPartyData::IsCouldOpen() const {
    const int64_t now = TimeUtil::Now();
    // No party opens for a date before the world's, as a clock set back would; a clock set back before the last
    // opening opens none either, unless a clock run ahead of the world made that opening: once that party is over, the
    // present date's opens by its own rule, and the later date, had, opens none.
    if (IsOpen || UtcDay(now) < UtcDay(WorldClock::Now()) || (now < BeginTime && !IsLaterThanTheWorld())) {
        return false;
    }
    // Before the first opening BeginTime is 0, which is day 0 and matches no present date.
    return UtcDay(BeginTime) != UtcDay(now) && !Ledger.HasRun(DayOf(now));
}

void PoolPartyData::OpenPoolParty() {
    IsOpen = true;
    BeginTime = TimeUtil::Now();
    // BeginTime has to be set before this, as the ledger's key is made from it. PayLevel makes the
    // same key, so a rung paid after UTC midnight still counts for the day of the opening.
    Ledger.Run(DayOf(BeginTime));
    EndTime = CalculateActivityEndTime();
    Level = 1;
    ReceivedLvList.clear();
    // Read once here, so finishing the first merge orders during the party does not switch rung 20
    // from row 30 to row 20.
    FinalLvReward = PoolPartyHelper::GetFinalLvReward();
}

bool PoolPartyData::IsGetAllRewards() const {
    // Comparing the count is enough because AddLevel and ClaimRemainRewards add a rung only when
    // it is missing, so neither enters one twice.
    return std::ssize(ReceivedLvList) == PoolPartyHelper::PoolPartyMaxLv;
}

void PoolPartyData::AddLevel() {
    if (!IsGetThisLevelReward(Level)) {
        ReceivedLvList.push_back(Level);
    }
    // After the last rung the level stays at 20, so it cannot tell whether that rung is paid; the
    // list of received rungs does.
    Level = std::min(Level + 1, PoolPartyHelper::PoolPartyMaxLv);
}

bool PoolPartyData::IsGetThisLevelReward(int level) const {
    return std::ranges::find(ReceivedLvList, level) != ReceivedLvList.end();
}

int PoolPartyData::GetRemainLevel() const {
    return PoolPartyHelper::PoolPartyMaxLv - static_cast<int>(ReceivedLvList.size());
}

std::vector<int> PoolPartyData::GetRemainRewards() const {
    std::vector<int> sums;
    for (int level = 1; level <= PoolPartyHelper::PoolPartyMaxLv; ++level) {
        if (IsGetThisLevelReward(level)) {
            continue;
        }
        const std::vector<int> rewards = PoolPartyHelper::GetPoolReward(level);
        // Written as pair + 1 so that an empty list ends the loop at once and an odd last value is
        // left out.
        for (size_t pair = 0; pair + 1 < rewards.size(); pair += 2) {
            size_t at = 0;
            // The sums are one flat list of prop and count, searched in steps of two so that a
            // count is not taken for a prop id: rungs paying {5, 2} and {7, 1, 5, 3} give {5, 5,
            // 7, 1}.
            while (at < sums.size() && sums[at] != rewards[pair]) {
                at += 2;
            }
            if (at < sums.size()) {
                sums[at + 1] += rewards[pair + 1];
            } else {
                sums.push_back(rewards[pair]);
                sums.push_back(rewards[pair + 1]);
            }
        }
    }
    return sums;
}

void PoolPartyData::ClaimRemainRewards() {
    for (int level = 1; level <= PoolPartyHelper::PoolPartyMaxLv; ++level) {
        if (!IsGetThisLevelReward(level)) {
            ReceivedLvList.push_back(level);
        }
    }
    Level = PoolPartyHelper::PoolPartyMaxLv;
}

void PoolPartyData::GMSetLevel(int level) const {
    Log::Info("GMSetLevel {}", level);
}

void PoolPartyData::GMSetCloseTime(int64_t closeTime) const {
    Log::Info("GMSetCloseTime {}", closeTime);
}

void PoolPartyData::GMResetData() const {
    Log::Info("GMResetData");
}

void PoolPartyData::GMOpenPoolParty() const {
    Log::Info("GMOpenPoolParty");
}

void PoolPartyData::GMClosePoolParty() const {
    Log::Info("GMClosePoolParty");
}

void PoolPartyData::EncodeWithCoder(ZDEncoder& coder) const {
    coder.Encode(CoderKeyIsOpen, IsOpen);
    coder.Encode(CoderKeyEndTime, EndTime);
    coder.Encode(CoderKeyLevel, Level);
    coder.Encode(CoderKeyIsBuy, IsBuy);
    coder.Encode(CoderKeyReceivedLvList, ReceivedLvList);
    coder.Encode(CoderKeyFinalLvReward, FinalLvReward);
    coder.Encode(CoderKeyBeginTime, BeginTime);
    coder.Encode(CoderKeyLedger, Ledger);
}

void PoolPartyData::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode(CoderKeyIsOpen, IsOpen);
    decoder.Decode(CoderKeyEndTime, EndTime);
    decoder.Decode(CoderKeyLevel, Level);
    decoder.Decode(CoderKeyIsBuy, IsBuy);
    decoder.Decode(CoderKeyReceivedLvList, ReceivedLvList);
    decoder.Decode(CoderKeyFinalLvReward, FinalLvReward);
    decoder.Decode(CoderKeyBeginTime, BeginTime);
    decoder.Decode(CoderKeyLedger, Ledger);
    // A record of the builds before keeps no ledger: the day of its last party, and the rungs that party paid, are
    // entered so that the first start of this build neither opens that day again nor pays those rungs again.
    if (BeginTime != 0) {
        Ledger.Run(DayOf(BeginTime));
        for (const int rung : ReceivedLvList) {
            Ledger.Pay(DayOf(BeginTime), rung);
        }
    }
}

// ---- The rules ----

std::vector<int> PoolPartyHelper::GetPoolReward(int poolLv) {
    if (const PoolPartyData& party = PoolPartyData::Current();
        poolLv == PoolPartyMaxLv && !party.FinalLvReward.empty()) {
        return party.FinalLvReward;
    }
    // Rung 20 comes here too when the record holds no fixed reward, and then pays row 20.
    return PoolPartyConf::Get().GetRewards(poolLv).value_or(std::vector<int>{});
}

std::vector<int> PoolPartyHelper::GetFinalLvReward() {
    const int row = MergeData::Current().IsFinishAllBeginOrder() ? PoolPartyMaxLv : PoolPartyConf::BeginnerFinalRow;
    return PoolPartyConf::Get().GetRewards(row).value_or(std::vector<int>{});
}

bool PoolPartyHelper::IsConfigOpen() {
    if (SpecialPackHelper::IsPurchaseArea()) {
        return false;
    }
    const std::vector<int> gate = ConfigManager::GetConfig<GlobalConf>().GetArray(GlobalConfig::PoolPartyOpenLevel);
    // Both levels must be reached: with a gate of {30, 5}, level 30 and merge level 4 are not
    // enough. A gate with fewer than two values keeps the party shut.
    return gate.size() >= 2 && DataManager::CurrentUser().CurrentLevelID() >= gate[0] &&
           MergeData::Current().MergeLevel >= gate[1];
}

bool PoolPartyHelper::OpenOrClose() {
    PoolPartyData& party = PoolPartyData::Current();
    // Closing goes first because IsCouldOpen refuses while a party is open; this way one call can
    // end the old party and open the new one.
    if (party.IsCouldClose()) {
        party.ClosePoolParty();
        // Saved here because the checks below may return without saving.
        DataManager::SaveUserData();
    }
    if (!DataManager::SharedAppInfo().IsAdSuccessCached() || !IsConfigOpen() || !party.IsCouldOpen()) {
        return false;
    }
    party.OpenPoolParty();
    DataManager::SaveUserData();
    return true;
}

std::vector<int> PoolPartyHelper::PayLevel() {
    PoolPartyData& party = PoolPartyData::Current();
    std::vector<int> rewards = GetPoolReward(party.Level);
    if (rewards.empty()) {
        // The ladder stays where it is on a rung without a reward: nothing goes into the ledger
        // and the level does not move.
        return rewards;
    }
    // A rung that its day has paid already climbs on without paying again.
    if (!party.Ledger.Pay(PoolPartyData::DayOf(party.BeginTime), party.Level)) {
        Log::Info("PoolPartyData rung {0} of the day {1} was paid", party.Level, party.BeginTime);
        party.AddLevel();
        return {};
    }
    Grant(rewards);
    party.AddLevel();
    MergeData::Current().SaveWithUser();
    // Posted after the climb, so that the home button, which listens to it, counts this rung as
    // gone.
    ZDEventCenter::Instance().PostEvent(DataConstant::PoolPartyButtonSplash);
    return rewards;
}

void PoolPartyHelper::ClaimRemain() {
    PoolPartyData& party = PoolPartyData::Current();
    // What was bought is paid whatever the ledger holds; the rungs are entered as paid.
    const std::vector<int> rewards = party.GetRemainRewards();
    // The list is gathered before any rung is marked as received; after ClaimRemainRewards it
    // would come out empty.
    Grant(rewards);
    for (int rung = 1; rung <= PoolPartyMaxLv; ++rung) {
        party.Ledger.Pay(PoolPartyData::DayOf(party.BeginTime), rung);
    }
    party.ClaimRemainRewards();
    party.ClosePoolParty();
    MergeData::Current().SaveWithUser();
    // Set before the event below, so that its listeners can already find what was bought.
    party.SetDisplayRemainRewards(rewards);
    ZDEventCenter::Instance().PostEvent(DataConstant::PoolPartyFinish);
}

}  // namespace Game
