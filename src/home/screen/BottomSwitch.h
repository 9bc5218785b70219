#pragma once

#include "engine/tween/Tween.h"
#include "framework/Prelude.h"

namespace Game {

/// The five tabs under the home screen, of which the selected one is wider. It decides whether a tap may switch.
class BottomSwitch final : public Component {
public:
    Event<int> OnMoveIndex;
    /// A drag along the bar has chosen a tab.
    Event<int> OnDragMoveIndex;

    Ref<GameObject> Tab(int index) const { return Child(fmt::format("BottomBtn{}", index + 1)); }
    Ref<GameObject> GetSettingTF() const { return Find("BottomBtn5"); }
    int CurIndex() const { return _curIndex; }
    /// Only moves the tabs.
    void MoveToPage(int index);
    /// The tabs are still sliding to the page chosen last.
    bool IsInMove() const { return Tween::IsTweening(Child("SelectImg")); }
    void ResetBottom();
    void MoveToAreas();
    /// Lays the bar out for a tab at once.
    void SetIndexSelected(int index);
    void SetRedPointActive(int index, bool value) const;
    /// The tabs have no animation of their own to switch.
    void SetAnimationEnable(int /*index*/, bool /*value*/) const {}

    // A finger that drags the highlight along the bar. `movePer` is how far it has gone, in tabs.
    void OnDragBegin();
    void OnDragMove(float movePer) const;
    void OnDragCancel() const;
    /// Where the drag has let go. Held while the home screen is busy, as a tap is.
    void DragMove(int index);

private:
    void Start() override;
    void OnDestroy() override;

    void OnTabClicked(int index);
    static bool IsHeld();
    static bool IsCanSwitch();
    void LayOut(float seconds);
    void SetStatus(int index, float seconds);
    void JudgeShowLock() const;
    void ShowUnlock() { StartRoutine(BreakLock()); }
    Routine BreakLock();

    int _curIndex = 0;
    float _moveBeginX = 0;
    /// What each tab shows; empty until it is first laid out.
    std::array<std::optional<bool>, 5> _selected;
};

}  // namespace Game
