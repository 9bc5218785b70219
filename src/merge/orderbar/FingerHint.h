#pragma once

#include "framework/Prelude.h"

namespace Game {

/// A tapping finger on a control of the interface, made when it is first shown.
class FingerHint {
public:
    /// Where the finger goes on a control that asks for no other place.
    static constexpr Vec2 kUsualPlace{71, -81};

    /// While a merge guide runs the finger is on `guideLayer`, above the guide's mask.
    explicit FingerHint(std::string_view guideLayer) : _guideLayer(guideLayer) {}

    /// A mirrored finger points from the right of its place to the left.
    void Show(const Ref<GameObject>& target, Vec2 local = kUsualPlace, bool isMirrored = false);
    void UpdateSortLayer() const;
    void Hide() const;
    void Remove();

private:
    std::string_view _guideLayer;
    Ref<GameObject> _figerTipGo;
};

}  // namespace Game
