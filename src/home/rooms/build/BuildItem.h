#pragma once

#include "engine/tween/Tween.h"
#include "framework/Prelude.h"

namespace Game {

/// The bubble over something that can be built or cleared: its picture, its price and a glow when it is affordable.
class BuildItem final : public Component {
public:
    /// 0 for the clear button.
    int TaskID = 0;
    int Cost = 0;

    void Init(int taskId, int cost, std::string_view icon);
    /// Where the payment flies to.
    Ref<GameObject> DoitStarGo() const { return Child("DoIt/Image"); }
    /// The bubble opens; when `isAffordable`, its glow fades in once it has.
    void PlayAnimationOpen(bool isAffordable);
    /// `hidden` runs once the bubble has gone.
    void PlayHide(Action<> hidden = {});
    /// The bubble folds away; `closed` runs once it has.
    void PlayAnimationClose(Action<> closed = {});
    void SetStarNum(int num);
    void PlayTickShow(const Action<>& shown);
    void ShowLight();

private:
    Tween _lightTween;

    void HideGlow();
};

}  // namespace Game
