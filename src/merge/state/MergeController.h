#pragma once

#include "framework/runtime/Singleton.h"

namespace Game {

/// Restocks the merge shop at noon and at midnight while the game is running.
class MergeController : public Singleton<MergeController> {
public:
    /// Arms the timer, unless it is armed.
    void InitMergeShop();
    /// Arms it anew, after the shop was restocked some other way.
    void ResetMergeShop();

private:
    void OnSplashSellTime();

    /// When the timer will fire; 0 while it is not armed.
    int64_t _armedTime = 0;
};

}  // namespace Game
