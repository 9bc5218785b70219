#pragma once

#include "framework/Prelude.h"
#include "home/guides/MergeGuideCfg.h"
#include "merge/orderbar/FingerHint.h"

namespace Game {

class MergeGuideLayer;

/// The tapping finger that an event's popup shows on the buttons of its guide, above the guide's shadow.
class GuideFinger {
public:
    /// Where the finger sits on a popup's button.
    static constexpr Vec2 kPlace{105, -80};

    /// Readies `layer`, a guide of buttons only, and puts the finger on the button of each step that `points` names
    /// while that step is shown. The finger goes when the guide ends; `owner` is what the layer's calls are tied to.
    void Follow(Trackable& owner, MergeGuideLayer& layer, const Callback<bool(GuideButtonID)>& points);

    /// Nothing happens for an empty target.
    void Show(const Ref<GameObject>& target);
    void Hide() const { _hint.Hide(); }
    /// Above the guide's shadow while a merge guide runs, else among the interface.
    void UpdateSortLayer() const { _hint.UpdateSortLayer(); }

private:
    FingerHint _hint{"OverGameAlert"};
};

}  // namespace Game
