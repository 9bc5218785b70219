/*
 * Keeps one timer running for the next restock of the merge shop. When it fires, the list and the
 * next time are renewed and saved, the views are told, and the timer is set again. An _armedTime
 * of 0 means that none is waiting.
 */
#include "merge/state/MergeController.h"

#include "app/time/SecClock.h"
#include "framework/runtime/ZDEventCenter.h"
#include "merge/state/MergeData.h"
#include "merge/state/MergeEvents.h"

namespace Game {

void MergeController::InitMergeShop() {
    if (const int64_t due = MergeData::Current().SplashSellTime; _armedTime == 0 && due > 0) {
        _armedTime = due;
        SecClock::Instance().AddDelayListener(due, Bind(this, &MergeController::OnSplashSellTime));
    }
}

void MergeController::ResetMergeShop() {
    // The listener is removed under the time it was added with, and _armedTime is cleared, as
    // InitMergeShop does nothing while it is set.
    SecClock::Instance().RemoveDelayListener(std::exchange(_armedTime, 0),
                                             Bind(this, &MergeController::OnSplashSellTime));
    InitMergeShop();
}

void MergeController::OnSplashSellTime() {
    _armedTime = 0;
    MergeData& merge = MergeData::Current();
    merge.SplashSellItemData();
    merge.SetSplashSellTime();
    merge.Save();
    ZDEventCenter::Instance().PostEvent(MergeEvents::kSplashSellTime);
    InitMergeShop();
}

}  // namespace Game
