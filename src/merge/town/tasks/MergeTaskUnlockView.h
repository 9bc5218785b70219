#pragma once

#include "merge/town/tasks/TownViewBase.h"

namespace Game {

/// Offers the first task of a plot that has not been built on.
class MergeTaskUnlockView final : public TownViewBase {
public:
    Event<> OnUnlockFinished;

    void Init(int buildId, int buildLevel) override;
    Ref<GameObject> UnlockBtn() const { return Container().Child("UnlockBtn"); }

private:
    void Awake() override;
    void Unlock();

    int _curTaskId = 0;
};

}  // namespace Game
