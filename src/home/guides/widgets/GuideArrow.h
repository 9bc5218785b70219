#pragma once

#include "engine/tween/Tween.h"
#include "framework/widgets/ZDNode.h"

namespace Game {

/// The arrow that swings to and fro along the way that it points.
class GuideArrow final : public ZDNode {
public:
    static Ref<GuideArrow> Create() { return Instantiate<GuideArrow>("Common/Guide/GuideArrow"); }

    /// At 0 degrees it points up.
    void ShowAction(Vec2 target, float rotation);
    void HiddenAction();
    void StopAllActions() override;

private:
    Tween _arrowSequence;
};

}  // namespace Game
