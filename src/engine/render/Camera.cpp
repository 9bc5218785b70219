/*
 * Keeps a list of the enabled cameras and converts points between the screen, the viewport and the
 * world. OnEnable and OnDisable maintain the list, and All and Main read it. Screen conversions go
 * by way of viewport shares, where 0 to 1 spans the camera's part of the screen, so the visible
 * world area is worked out in WorldRect alone.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Global.h"
#include "engine/input/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Engine {
namespace {

struct EnabledCameras {
    std::vector<Ref<Camera>> list;
};

}  // namespace

Ref<Camera> Camera::Main() {
    const std::vector<Ref<Camera>> cameras = All();
    for (const Ref<Camera>& camera : cameras) {
        if (camera->Node().Tag == "MainCamera") {
            return camera;
        }
    }
    return cameras.empty() ? nullptr : cameras.front();
}

std::vector<Ref<Camera>> Camera::All() {
    std::vector<Ref<Camera>> cameras = Global<EnabledCameras>().list;
    // The sort works on a copy and is stable, so cameras of equal depth are drawn in the order in
    // which they were enabled.
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->Depth; });
    return cameras;
}

Rect Camera::PixelRect() const {
    const Vec2 screen = Screen::Size();
    return {Viewport.min * screen, Viewport.max * screen};
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    // A viewport without height would divide by zero, so it counts as square.
    return pixels.Height() > 0 ? pixels.Width() / pixels.Height() : 1;
}

Rect Camera::WorldRect() const {
    // With a size of 9.6 and an aspect of 0.5, the area is 9.6 wide and 19.2 high.
    return Rect::Around(Node().Position(), Vec2(Aspect(), 1) * (2 * OrthographicSize));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    const Rect pixels = PixelRect();
    // If the viewport starts at pixel 100 and is 200 wide, x = 150 becomes the share 0.25. The z
    // passes through unchanged.
    return ViewportToWorldPoint({(Vec2(point) - pixels.min) / pixels.Size(), point.z});
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    const Rect pixels = PixelRect();
    const Vec3 share = WorldToViewportPoint(point);
    return {pixels.min + Vec2(share) * pixels.Size(), share.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    const Rect world = WorldRect();
    // The incoming z is a distance from the camera, so the camera's own z is added;
    // WorldToViewportPoint takes it off again.
    return {world.min + Vec2(point) * world.Size(), Node().Position().z + point.z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const Rect world = WorldRect();
    return {(Vec2(point) - world.min) / world.Size(), point.z - Node().Position().z};
}

void Camera::Expose(Fields& fields) {
    fields("orthographicSize", OrthographicSize);
    fields("viewportMin", Viewport.min);
    fields("viewportMax", Viewport.max);
    fields("backgroundColor", BackgroundColor);
    fields("depth", Depth);
    fields("cullingMask", CullingMask);
}

void Camera::OnEnable() {
    Global<EnabledCameras>().list.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(Global<EnabledCameras>().list, Ref<Camera>(this));
}

}  // namespace Engine
