#pragma once

#include "merge/town/tasks/TownViewBase.h"

namespace Engine {
class ScrollRect;
}  // namespace Engine

namespace Game {

/// The tasks of a building's level, a page each, with the price and pay of the one that is due.
class MergeTaskView final : public TownViewBase {
public:
    Event<> OnUpgradeFinished;

    void Init(int buildId, int buildLevel) override;
    /// Lights the dot of a page.
    void SplashCurPageList(int index) const;
    void OnDismissCompleted(bool isCloseButton) override;

private:
    void Awake() override;
    /// The pages hold still while the view goes.
    void OnCloseClicked() override;
    ScrollRect& Scroll() const;
    Ref<GameObject> RequireListRoot() const { return Container().Child("RequireScrollView/Viewport/Content"); }
    void AddPage(int taskId);
    void Upgrade();

    int _curTaskId = 0;
};

}  // namespace Game
