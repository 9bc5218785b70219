/*
 * Tests points against the rectangles of objects and boxes those rectangles in other spaces.
 * Screen points pass through the object's canvas into the world and then through ToLocal to meet
 * the local rectangle; the bounds start from that rectangle and go outwards.
 */
#include "engine/ui/RectUtility.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"

namespace Engine::RectUtility {
namespace {

Vec2 ScreenToWorld(const GameObject& node, Vec2 screenPoint) {
    if (const Ref<Canvas> canvas = Canvas::Of(node)) {
        return canvas->ScreenToWorld(screenPoint);
    }
    const Ref<Camera> camera = Camera::Main();
    // Without a canvas or a main camera, the screen point is taken as the world point.
    return camera ? Vec2(camera->ScreenToWorldPoint(screenPoint)) : screenPoint;
}

Rect LocalRect(const GameObject& node) {
    const RectTransform* rect = node.GetRectTransform();
    return rect ? rect->LocalRect() : Rect{};
}

}  // namespace

bool ContainsWorldPoint(const GameObject& node, Vec2 worldPoint) {
    const Affine& toWorld = node.LocalToWorld();
    // The determinant is 0 when an axis is scaled to nothing, and such a transform has no inverse
    // to take the point back.
    const bool hasArea = toWorld.x.x * toWorld.y.y != toWorld.x.y * toWorld.y.x;
    return hasArea && LocalRect(node).Contains(node.ToLocal(worldPoint));
}

bool ContainsScreenPoint(const GameObject& node, Vec2 screenPoint) {
    return ContainsWorldPoint(node, ScreenToWorld(node, screenPoint));
}

Vec2 ScreenToLocal(const GameObject& node, Vec2 screenPoint) {
    return node.ToLocal(ScreenToWorld(node, screenPoint));
}

Rect BoundsIn(const GameObject& node, const GameObject& space) {
    // Applied from right to left: local to world, then world into the other space.
    return (space.LocalToWorld().Inverse() * node.LocalToWorld()).Bounds(LocalRect(node));
}

Rect ScreenBounds(const GameObject& node) {
    const Ref<Canvas> canvas = Canvas::Of(node);
    const Rect world = node.LocalToWorld().Bounds(LocalRect(node));
    return canvas ? Rect{canvas->WorldToScreen(world.min), canvas->WorldToScreen(world.max)} : world;
}

}  // namespace Engine::RectUtility
