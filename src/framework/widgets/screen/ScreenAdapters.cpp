/*
 * Adjusts canvases and cameras to the screen's aspect, width over height. CanvasAdapter acts once,
 * at Start, and only on screens wider than its threshold, while CameraSize derives an orthographic
 * size from a fixed visible width.
 */
#include "framework/widgets/screen/ScreenAdapters.h"

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectUtility.h"

namespace Zendal3D {
namespace {

constexpr Vec2 kWidestShape{1440, 1920};
constexpr float kVisibleWorldWidth = 10.8f;

float ScreenAspect() {
    return Screen::Size().x / Screen::Size().y;
}

}  // namespace

void CanvasAdapter::Start() {
    const Ref<CanvasScaler> scaler = Get<CanvasScaler>();
    if (!scaler || ScreenAspect() <= _threshold) {
        return;
    }
    scaler->MatchWidthOrHeight = 1;
    if (_narrowsCamera && ScreenAspect() > kWidestShape.x / kWidestShape.y) {
        Adapt(kWidestShape.x, kWidestShape.y);
    }
    if (const Ref<Canvas> canvas = Get<Canvas>()) {
        canvas->Fit();
    }
}

void CanvasAdapter::Adapt(float width, float height) {
    // On a square screen a 3:4 shape gives 0.75, so the viewport takes three quarters of the width
    // and the full height.
    const float ratio = width / height / ScreenAspect();
    if (const Ref<Camera> camera = Camera::Main()) {
        camera->Viewport = Rect::Around(Vec2(0.5f), ratio > 1 ? Vec2(1, 1 / ratio) : Vec2(ratio, 1));
    }
}

Vec2 MergeGameAdapter::ReturnUIPosition(Vec3 sourcePos, const RectTransform& target) {
    const Vec2 local = RectUtility::ScreenToLocal(target.Node(), Camera::Main()->WorldToScreenPoint(sourcePos));
    Log::Info("Local Position: ({}, {})", local.x, local.y);
    return local;
}

void CameraSize::Adapter() {
    // The cap stops wide screens from zooming in. With the threshold at 9:16 the size never falls
    // below 9.6, and an aspect of 0.45 gives 12.
    FitWidthAt(std::min(ScreenAspect(), _threshold));
}

void CameraSize::WidthAdapter() {
    // Uncapped, so an aspect of 0.75 gives 7.2.
    FitWidthAt(ScreenAspect());
}

void CameraSize::FitWidthAt(float aspect) {
    if (const Ref<Camera> camera = Get<Camera>()) {
        // The orthographic size is half the visible height, hence the 2.
        camera->OrthographicSize = kVisibleWorldWidth / (2 * aspect);
    }
}

}  // namespace Zendal3D
