/*
 * Creates effects under a parent and destroys them later. The world-space version converts the
 * position and hands over to the local one.
 */
#include "app/widgets/PaticleHelper.h"

#include "engine/tween/Tween.h"

namespace Game::PaticleHelper {

Ref<GameObject> CreateUIPaticle(const Ref<GameObject>& parent, Vec3 position, std::string_view key, float scale) {
    Ref<GameObject> effect = Instantiate(key, parent);
    if (!effect) {
        Log::Error("CreatePaticle: {}", key);
        return nullptr;
    }
    effect->SetLocalPosition(position);
    effect->SetLocalScale(Vec3(scale, scale, 1));
    effect->SetAsFirstSibling();
    return effect;
}

Ref<GameObject> CreatePaticle(const Ref<GameObject>& parent, Vec3 position, std::string_view key, float scale) {
    // Without a parent the position is used unchanged.
    return CreateUIPaticle(parent, parent ? parent->ToLocal(position) : position, key, scale);
}

void DelayDestroy(const Ref<GameObject>& node, float time, std::string_view id) {
    if (node) {
        // Destroying in OnKill covers both the end of the wait and an early kill.
        Tween::Sequence().AppendInterval(time).Id(id).OnKill(Bind(node, [node] { node->Destroy(); }));
    }
}

}  // namespace Game::PaticleHelper
