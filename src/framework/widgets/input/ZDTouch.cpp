/*
 * Lets the mouse and a finger be used alike, with zero as the position when there is neither.
 */
#include "framework/widgets/input/ZDTouch.h"

#include "engine/render/Camera.h"

namespace Zendal3D {

Vec3 ZDTouch::Position() const {
    return Vec3(IsMouse ? Vec2(Input::PointerPosition()) : Touch ? Touch->Position : Vec2(0), 0);
}

Vec3 ZDTouch::Location() const {
    const Ref<Camera> camera = Camera::Main();
    return camera && (IsMouse || Touch) ? camera->ScreenToWorldPoint(Position()) : Vec3(0);
}

bool ZDTouch::IsSameTouch(const ZDTouchPtr& other) const {
    // Testing FingerId() first keeps two touches that both lack one from counting as the same.
    return other && ((IsMouse && other->IsMouse) || (FingerId() && FingerId() == other->FingerId()));
}

}  // namespace Zendal3D
