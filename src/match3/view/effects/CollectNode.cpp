/*
 * Shows a goal's icon and its shadow with one sprite, moves the shadow on its own, and undoes the
 * turn and the shadow's shift on recycling.
 */
#include "match3/view/effects/CollectNode.h"

#include "app/util/Cache.h"
#include "engine/render/SpriteRenderer.h"
#include "match3/view/elements/ElementRes.h"

namespace Game {

void CollectNode::SetGoalByType(GoalType goal) {
    constexpr float kIconSize = 1.4f;
    const std::string key = GetGoalIconAABKey(goal);
    const SpritePtr sprite = ElementRes::GetElementSprite(Cache::Instance().IsHelpGame ? "Elements-Normal_5" : key);
    for (const char* path : {"Icon", "Shadow"}) {
        const Ref<SpriteRenderer> renderer = Child<SpriteRenderer>(path);
        renderer->SetSprite(sprite);
        const Vec2 size = renderer->Size();
        // The longer side is brought to 1.4: a 2.8 by 1.4 sprite gets scale 0.5. Without a sprite
        // the size is not divided by.
        renderer->Node().SetLocalScale(sprite ? kIconSize / std::max(size.x, size.y) : 1.f);
    }
}

Tween CollectNode::PlayShadowMove(Vec2 target, float seconds, Ease ease) {
    return Tween::LocalMove(Child("Shadow"), target, seconds).Ease(ease);
}

void CollectNode::OnRecycle() {
    RecyclableNode::OnRecycle();
    Node().SetLocalRotation(0.f);
    Child("Shadow")->SetLocalPosition(Vec2(0));
}

}  // namespace Game
