/*
 * Keeps one shared list of colliders, which they join and leave as they are enabled and disabled,
 * and answers both overlap queries by testing each entry in turn.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/Global.h"

namespace Engine::Physics2D {
namespace {

struct World {
    std::vector<Ref<Collider2D>> colliders;
};

// Skips references that have gone null, and returns a list of its own, so callers may enable or
// disable colliders while going through it.
template <class Test>
std::vector<Ref<Collider2D>> Query(std::string_view layer, const Test& test) {
    std::vector<Ref<Collider2D>> found;
    for (const Ref<Collider2D>& collider : Colliders()) {
        if (collider && (layer.empty() || collider->Layer == layer) && test(*collider)) {
            found.push_back(collider);
        }
    }
    return found;
}

}  // namespace

std::vector<Ref<Collider2D>>& Colliders() {
    return Global<World>().colliders;
}

std::vector<Ref<Collider2D>> OverlapPointAll(Vec2 world, std::string_view layer) {
    return Query(layer, [world](const Collider2D& collider) { return collider.OverlapPoint(world); });
}

std::vector<Ref<Collider2D>> OverlapAll(std::span<const Vec2> polygon, std::string_view layer) {
    return Query(layer, [polygon](const Collider2D& collider) { return collider.Overlaps(polygon); });
}

}  // namespace Engine::Physics2D
