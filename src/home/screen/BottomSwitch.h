#pragma once

#include "framework/Prelude.h"

namespace Game {

/// The five tabs under the home screen, of which the selected one is wider. It decides whether a tap may switch.
class BottomSwitch final : public Component {
public:
    Event<int> OnMoveIndex;

    Ref<GameObject> Tab(int index) const { return Child(fmt::format("BottomBtn{}", index + 1)); }
    /// Only moves the tabs.
    void MoveToPage(int index);

private:
    void Start() override;
    void OnDestroy() override;

    void OnTabClicked(int index);
    static bool IsCanSwitch();
    void LayOut(float seconds);
    void SetStatus(int index, float seconds) const;
    void JudgeShowLock() const;
    void ShowUnlock() { StartRoutine(BreakLock()); }
    Routine BreakLock();

    int _curIndex = 0;
};

}  // namespace Game
