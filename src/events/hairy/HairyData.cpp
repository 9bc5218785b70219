#include "events/hairy/HairyData.h"

#include <algorithm>
#include <memory>

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/UtcTimeUtil.h"
#include "app/time/WorldClock.h"
#include "events/hairy/HairyHelper.h"
#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"
#include "framework/runtime/ZDEventCenter.h"
#include "services/analytics/TAManager.h"

namespace Game {
namespace {

/// A clock more than this far before the opening has been set back.
constexpr int64_t kClockSlack = 10;

/// The zone the user record took when it was made; the device's until then.
int Zone() {
    const int zone = DataManager::CurrentUser().LocalZone;
    return UtcTimeUtil::IsZone(zone) ? zone : UtcTimeUtil::LocalZone();
}

}  // namespace

bool HairyData::ThisWeekJoined() const {
    // An end further from the world's time than a round lasts was written by a clock ahead of the world: it holds no
    // round back once the clock is right. Which Thursdays have had their round the ledger says.
    return EndDate != 0 && UtcTimeUtil::Now() < EndDate && EndDate - WorldClock::Now() <= RoundLength;
}

int64_t HairyData::PresentWindow() {
    return UtcTimeUtil::WeekZeroAt(WorldClock::Now(), DayOfWeek::Thursday, Zone());
}

bool HairyData::PayLevel() {
    if (!Ledger.Pay(Window, Level)) {
        return false;
    }
    Save();
    return true;
}

bool HairyData::IsInOpenTime() {
    const DateTime now = UtcTimeUtil::GetTodayZeroDateTimeByZone(Zone());
    if (now.GetDayOfWeek() != DayOfWeek::Thursday) {
        return false;
    }
    return now.AddSeconds(UtcTimeUtil::HourSecond).GetDayOfWeek() != DayOfWeek::Friday;
}

bool HairyData::CouldHairyOpen() const {
    // Kept by the Thursday on the world's clock, so that no clock, set back, ahead or put right, online or off, opens
    // a second round on one Thursday.
    return HairyHelper::IsConfigOpen() && !IsOpen && !ThisWeekJoined() && !Ledger.HasRun(PresentWindow()) &&
           IsInOpenTime();
}

void HairyData::OpenHairy() {
    ++JoinNum;
    IsOpen = true;
    Window = PresentWindow();
    Ledger.Run(Window);
    BeginDate = UtcTimeUtil::Now();
    EndDate = UtcTimeUtil::GetFridayZeroByZone(Zone());
    Level = 1;
    IsInHairyRound = false;
    Save();
    TAManager::HairyRewardClaim(0, JoinNum);
}

bool HairyData::IsExpired() const {
    const int64_t now = UtcTimeUtil::Now();
    return EndDate < now || now < BeginDate - kClockSlack;
}

bool HairyData::CouldStartHairyRound() const {
    return IsOpen && !IsInHairyRound && !IsExpired() && Level < 5;
}

void HairyData::StartHairyRound() {
    IsInHairyRound = true;
    Save();
    ZDEventCenter& bus = ZDEventCenter::Instance();
    bus.PostEvent(DataConstant::MergeEvent_EnterHairyRound);
    bus.PostEvent(kSplashHairyInOrder);
}

void HairyData::FinishHairyOrder() {
    const int delivered = Level;
    IsInHairyRound = false;
    ++Level;
    Save();
    ZDEventCenter::Instance().PostEvent(kSplashHairyInOrder);
    TAManager::HairyRewardClaim(delivered, JoinNum);
}

bool HairyData::CouldHairyClose() const {
    return IsOpen && (IsExpired() || Level > 4);
}

void HairyData::CloseHairy() {
    IsOpen = false;
    Save();
}

void HairyData::EncodeWithCoder(ZDEncoder& coder) const {
    coder.Encode(CoderKeyJoinNum, JoinNum);
    coder.Encode(CoderKeyBeginDate, BeginDate);
    coder.Encode(CoderKeyEndDate, EndDate);
    coder.Encode(CoderKeyLevel, Level);
    coder.Encode(CoderKeyIsOpen, IsOpen);
    coder.Encode(CoderKeyIsInHairyRound, IsInHairyRound);
    coder.Encode(CoderKeyLedger, Ledger);
    coder.Encode(CoderKeyWindow, Window);
}

void HairyData::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode(CoderKeyJoinNum, JoinNum);
    decoder.Decode(CoderKeyBeginDate, BeginDate);
    decoder.Decode(CoderKeyEndDate, EndDate);
    decoder.Decode(CoderKeyLevel, Level);
    decoder.Decode(CoderKeyIsOpen, IsOpen);
    decoder.Decode(CoderKeyIsInHairyRound, IsInHairyRound);
    decoder.Decode(CoderKeyLedger, Ledger);
    decoder.Decode(CoderKeyWindow, Window);
    if (Ledger.IsEmpty() && EndDate != 0) {
        // A save of the builds that kept no ledger: its last round's Thursday ended at its end, and the levels below
        // the current one were paid in it.
        Window = EndDate - RoundLength;
        Ledger.Run(Window);
        for (int level = 1; level < std::min(Level, HairyHelper::MAX_LEVEL + 1); ++level) {
            Ledger.Pay(Window, level);
        }
    }
}

}  // namespace Game
