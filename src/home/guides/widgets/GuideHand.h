#pragma once

#include "engine/tween/Tween.h"
#include "framework/widgets/pictures/ZDImage.h"

namespace Game {

/// The finger that mimes a drag, a tap or a double tap, over and over.
class GuideHand final : public ZDImage {
public:
    static Ref<GuideHand> Create() { return Instantiate<GuideHand>("Common/Guide/GuideHand"); }

    void ShowHandMove(Vec2 from, Vec2 to);
    void ShowHandClick(Vec2 position);
    void ShowHandDoubleClick(Vec2 position);
    void HiddenHand();

private:
    /// Starts an endless sequence with the finger coming down on a point.
    void Press(Vec2 position, float seconds);
    void AppendPose(Vec2 position, float scale, float opacity, float seconds);

    Tween _handSequence;
};

}  // namespace Game
