/*
 * Decides when limit, daily and expired orders come and go. The checks share no state but the
 * current MergeData, and a check whose conditions fail leaves things for a later call. Opening a
 * limit or daily order also stores the time that holds back the next one, and saves it together
 * with the order. Limit orders go by TimeUtil::Now, daily ones by UtcTimeUtil::Now.
 */
#include "merge/orders/OrderSchedule.h"

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/TimeUtil.h"
#include "app/time/UtcTimeUtil.h"
#include "framework/time/ZDDate.h"
#include "framework/time/ZDDateOnline.h"
#include "merge/orders/OrderFactory.h"
#include "merge/state/MergeData.h"
#include "merge/state/MergeHelper.h"
#include "services/analytics/TAManager.h"

namespace Game {
namespace {

/// Limit orders run on the device's clock, which must therefore not have been set off.
bool IsDeviceClockTrusted() {
    // The two clocks must be less than an hour apart, in either direction. Before the online time
    // has arrived there is nothing to compare with, so the answer is no.
    return ZDDateOnline::IsUpdated() && std::abs(UtcTimeUtil::Now() - TimeUtil::Now()) < UtcTimeUtil::HourSecond;
}

bool IsLimitOrderDue(const MergeData& merge) {
    const int64_t now = TimeUtil::Now();
    const DayOfWeek day = ZDDate::DateLocalFromTimestamp(static_cast<double>(now)).GetDayOfWeek();
    // An opening time of 0 or less means that none is settled yet. After an order opened on
    // Wednesday at 20:00 the wait ends on Thursday at 20:00, so the next chance is Saturday.
    return !merge.IsHaveLimitOrder() && merge.LimitOrderOpenTime > 0 && now >= merge.LimitOrderOpenTime &&
           (day == DayOfWeek::Wednesday || day == DayOfWeek::Saturday) &&
           now - merge.LastLimitOrderOpenTime >= UtcTimeUtil::DaySecond;
}

}  // namespace

void OrderSchedule::CheckLimitOrderOpenTime() {
    MergeData& merge = MergeData::Current();
    if (!merge.NeedToCheckLimitOrderOpenTime()) {
        return;
    }
    // With beginner orders left and no normal order yet, neither branch runs and the matter waits
    // for a later call.
    if (merge.IsFinishAllBeginOrder()) {
        merge.CheckLimitOrderOpenTimeNow();
    } else if (merge.IsHaveNormalOrder()) {
        merge.CheckLimitOrderOpenTimeTomorrow();
    }
}

void OrderSchedule::CheckLimitOrderClose() {
    if (MergeData& merge = MergeData::Current(); merge.IsHaveLimitOrder()) {
        merge.CheckLimitOrderClose();
        merge.Save();
    }
}

bool OrderSchedule::CheckLimitOrderOpen() {
    MergeData& merge = MergeData::Current();
    if (!IsDeviceClockTrusted() || !IsLimitOrderDue(merge)) {
        return false;
    }
    const OrderPtr order = OrderFactory::CreateLimitOrderData();
    // The last opening time is not touched on failure, so a later call on the same day may try
    // again.
    if (!order) {
        Log::Info("Limit Order Create Failed!!!!");
        return false;
    }
    for (const int chessId : order->Requirements) {
        merge.SaveChessInfo(chessId, ChessStatus::Appear);
    }
    merge.SaveOrderDataInList(order);
    merge.SetLastLimitOrderOpenTime(TimeUtil::Now());
    merge.Save();
    TAManager::LimitOrder(TAActivityStatus::Start, merge.MergeLevel);
    return true;
}

void OrderSchedule::CheckDailyOrderOpen() {
    MergeData& merge = MergeData::Current();
    if (MergeHelper::IsOpenDailyOrder() && ZDDateOnline::IsUpdated() &&
        UtcTimeUtil::Now() >= merge.DailyOrderSplashTime && merge.IsFinishAllBeginOrder()) {
        merge.JudgeDailyOrder();
        // The next check waits for midnight in the user's own zone, whatever JudgeDailyOrder came
        // up with.
        merge.SetDailyOrderSplashTime(UtcTimeUtil::GetTomorrowZeroByZone(DataManager::CurrentUser().LocalZone));
        merge.Save();
    }
}

void OrderSchedule::CheckExpiredOrder() {
    if (ZDDateOnline::IsUpdated()) {
        MergeData::Current().JudgeExpiredOrder();
    }
}

}  // namespace Game
