#include "events/hairy/HairyData.h"

#include <memory>

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/SeasonWindow.h"
#include "app/time/UtcTimeUtil.h"
#include "events/hairy/HairyHelper.h"
#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/time/ZDDateOnline.h"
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
    const int64_t now = UtcTimeUtil::Now();
    if (EndDate == 0 || now >= EndDate) {
        return false;
    }
    // The week holds on a clock set back too: a round opened then would end in the past, and once the clock is right
    // a second would open in the week that the player has played already. Only a round that ends more than a week
    // after the servers' clock holds none: a clock that ran ahead opened it, in a later week than the player's.
    return !ZDDateOnline::IsUpdated() || EndDate - now <= SeasonWindow::WeekLength;
}

bool HairyData::IsInOpenTime() {
    const DateTime now = UtcTimeUtil::GetTodayZeroDateTimeByZone(Zone());
    if (now.GetDayOfWeek() != DayOfWeek::Thursday) {
        return false;
    }
    return now.AddSeconds(UtcTimeUtil::HourSecond).GetDayOfWeek() != DayOfWeek::Friday;
}

bool HairyData::CouldHairyOpen() const {
    return HairyHelper::IsConfigOpen() && !IsOpen && !ThisWeekJoined() && IsInOpenTime();
}

void HairyData::OpenHairy() {
    ++JoinNum;
    IsOpen = true;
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
}

void HairyData::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode(CoderKeyJoinNum, JoinNum);
    decoder.Decode(CoderKeyBeginDate, BeginDate);
    decoder.Decode(CoderKeyEndDate, EndDate);
    decoder.Decode(CoderKeyLevel, Level);
    decoder.Decode(CoderKeyIsOpen, IsOpen);
    decoder.Decode(CoderKeyIsInHairyRound, IsInHairyRound);
}

}  // namespace Game
