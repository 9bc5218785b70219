/*
 * Moves and zooms the main camera while keeping its view within the map. A drag or its release
 * only sets _targetCameraPositon; Update then brings the camera there, either following the target
 * or coasting at the speed measured while following. SetCameraPosition and CameraMoveTo drop that
 * target first, so that a coast does not pull against them. The limits depend on the camera's
 * size, so the position has to be clamped again after a change of size. Init fits the default size
 * to the screen and must come before anything that reckons with it.
 */
#include "merge/town/map/ZoomController.h"

#include "app/util/GameConstant.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "merge/config/MergeConstant.h"

namespace Game {
namespace {

// In map pixels.
constexpr Vec2 kMapSize{ZoomController::GetMaxSceneWidth(), ZoomController::GetMaxSceneHeight()};
constexpr float kExtraBottom = 396;
// The strip along the map's edge that stays out of view at rest. A drag may stretch into it.
constexpr float kEdgeLength = 200;
constexpr float kPixelsPerUnit = 100;

// The share of its way that the camera covers in a second, behind a finger and on the way back from the edge.
constexpr float LERPTIME_DEFAULT = 40;
// At 60 frames a second, a rate of 40 covers about 0.67 of the remaining way in a frame, and 10
// about 0.17.
constexpr float kReturnFollowRate = 10;
constexpr float kTolerance = 1e-4f;

float& CameraSize() {
    return Camera::Main()->OrthographicSize;
}

GameObject& Eye() {
    return Camera::Main()->Node();
}

Vec2 CameraPosition() {
    return Eye().Position();
}

float Length(Vec2 vector) {
    return std::hypot(vector.x, vector.y);
}

/// Lets a value pass its limits by ever less, up to `band`.
float Stretch(float value, float min, float max, float band, float softness) {
    // With a band of 2 and a softness of 1, an overshoot of 1 adds 1.26 and one of 3 adds 1.90.
    // Inside the limits nothing is added.
    const float inside = std::max(min, std::min(value, max));
    const float overshoot = value - inside;
    return inside + std::copysign((1 - std::exp(-std::abs(overshoot) / softness)) * band, overshoot);
}

}  // namespace

void ZoomController::Expose(Fields& fields) {
    fields("zoomSpeed", ZoomSpeed);
    fields("moveSpeed", MoveSpeed);
}

void ZoomController::Init() {
    // A second run would multiply MoveSpeed again and take the fitted view for the classic one.
    if (std::exchange(_isInited, true)) {
        return;
    }
    // A taller screen shows more of the town above and below, never less of it across. The size is reckoned from
    // the design's camera, not the home screen's, which may already have been widened for this screen.
    const Vec2 classic = _view;
    const float aspect = Screen::Size().x / Screen::Size().y;
    // For example, a classic view of 9 by 16 on a screen of 1080 by 2400 has an aspect of 0.45,
    // below 0.5625, so it becomes 9 by 20 and the default size grows by 1.25.
    _view = aspect > classic.x / classic.y ? Vec2(aspect * classic.y, classic.y) : Vec2(classic.x, classic.x / aspect);
    _defalutCameraSize = GameConstant::CaramDefaultSize * _view.y / classic.y;
    // The speed is set for the classic phone's 1080 pixels across; on any other screen the map still keeps under the
    // finger.
    constexpr float kClassicPixels = 1080;
    MoveSpeed *= _view.x / classic.x * kClassicPixels / Screen::Size().x;
}

float ZoomController::GetCameraScale() const {
    return CameraSize() / _defalutCameraSize;
}

// The map is centred on the origin, so a limit is half the map less half the view. Extra height
// counts by half as well: the 396 pixels at the bottom lower that limit by 1.98 units.
Rect ZoomController::Limits(float cameraSize, float margin) const {
    const float scale = cameraSize / _defalutCameraSize;
    const auto reach = [&](float extra) {
        return (kMapSize + Vec2(0, extra) - scale * margin) / (2 * kPixelsPerUnit) - scale * _view / 2.0f;
    };
    return {-reach(kExtraBottom), reach(_extraHeight)};
}

Vec2 ZoomController::ClampPosition(Vec2 position, float cameraSize) const {
    const auto [min, max] = Limits(cameraSize, kEdgeLength);
    // A view larger than the map puts min above max, where std::clamp would be undefined. This
    // form then settles on min.
    return {std::max(min.x, std::min(position.x, max.x)), std::max(min.y, std::min(position.y, max.y))};
}

void ZoomController::SetCameraSize(float per) {
    if (std::abs(per) < kTolerance) {
        return Log::Error("SetCameraSize per == 0");
    }
    Init();
    // A larger value brings the camera closer: 2 halves the size.
    CameraSize() = _defalutCameraSize / per;
}

void ZoomController::SetCameraPosition(Vec2 position) {
    StopInertial();
    Eye().SetPosition(ClampPosition(position, CameraSize()));
}

void ZoomController::CameraMoveTo(Vec2 position, float per, float moveTime) {
    if (std::abs(per) < kTolerance) {
        return Log::Error("CameraMoveTo per == 0");
    }
    StopInertial();
    // The destination is clamped for this final size and not for the present one, whose limits may
    // be narrower or wider.
    const float size = _defalutCameraSize / per;
    const auto setSize = [](float value) { CameraSize() = value; };
    _move.Kill();
    SetCameraMove(true);
    _move = Tween::Sequence(this)
                .Append(Tween::Value(this, CameraSize(), size, moveTime, setSize).Ease(Ease::InOutSine))
                .Join(Tween::Move(Eye(), ClampPosition(position, size), moveTime).Ease(Ease::InOutSine))
                .OnComplete(Bind(this, [this] { SetCameraMove(false); }));
}

bool ZoomController::IsNeedMoveCamera(Vec2 position, float per) const {
    return std::abs(CameraSize() * per - _defalutCameraSize) > kTolerance ||
           Length(CameraPosition() - position) > kTolerance;
}

void ZoomController::BeganDragCamera() {
    _lerpTime = LERPTIME_DEFAULT;
    _lastCameraPosition = CameraPosition();
    _targetCameraPositon.reset();
}

void ZoomController::SetTargetPosition(Vec2 delta) {
    _inInertial = false;
    const auto [min, max] = Limits(CameraSize(), kEdgeLength);
    const auto [outerMin, outerMax] = Limits(CameraSize(), 0);
    // The margin of 200 pixels makes the band equal to the scale on both axes: 1 unit at scale 1,
    // half a unit at 0.5.
    const Vec2 band = outerMax - max;
    const Vec2 wanted = DraggedTo(delta);
    _targetCameraPositon =
        Vec2(Stretch(wanted.x, min.x, max.x, band.x, 1), Stretch(wanted.y, min.y, max.y, band.y, band.y));
}

// A target inside the limits is left unchanged by the clamp, and the camera coasts. One beyond
// them is pulled back at the slower rate, without a coast.
void ZoomController::EndDrag() {
    _lerpTime = kReturnFollowRate;
    const Vec2 target = _targetCameraPositon.value_or(CameraPosition());
    _targetCameraPositon = ClampPosition(target, CameraSize());
    _inInertial = _targetCameraPositon == target;
}

void ZoomController::SetInertialPosition(Vec2 delta, Vec2 unitVector, float inertialDistance) {
    if (inertialDistance < 1) {
        return;
    }
    // Adds the way that the camera still trails behind the finger. A distance of 3 at scale 0.5
    // with a lag of 0.2 gives 1.7.
    const float lag = Length(ClampPosition(DraggedTo(delta), CameraSize()) - CameraPosition());
    const float distance = inertialDistance * std::min(GetCameraScale(), 1.0f) + lag;
    _targetCameraPositon = ClampPosition(CameraPosition() + distance * unitVector, CameraSize());
}

// Dropping the target also ends a plain follow, not just a coast.
void ZoomController::StopInertial() {
    _inInertial = false;
    _targetCameraPositon = _moveSpeed = _lastMovePos = std::nullopt;
}

void ZoomController::ClearMoveSpeed() {
    _moveSpeed.reset();
    _lastMovePos = CameraPosition();
}

void ZoomController::BeganScaleCamera() {
    _lastCameraSize = CameraSize();
}

// The earlier positions must be those at BeganScaleCamera, since the ratio applies to the size
// saved there. Spreading the fingers from 300 to 600 halves the size; fingers that meet are
// ignored, as the spread is the divisor.
void ZoomController::UpdateScaleCamera(Vec2 lastPos1, Vec2 lastPos2, Vec2 touchPos1, Vec2 touchPos2) {
    if (const float spread = Length(touchPos1 - touchPos2); spread > kTolerance) {
        ZoomTo(_lastCameraSize * Length(lastPos1 - lastPos2) / spread);
    }
}

void ZoomController::ScrollZoom(float scroll) {
    Init();
    ZoomTo(CameraSize() - ZoomSpeed * scroll);
}

void ZoomController::ZoomTo(float size) {
    if (std::abs(size - CameraSize()) > kTolerance) {
        CameraSize() = std::clamp(size, _defalutCameraSize / MergeConstant::TownMaxSize,
                                  _defalutCameraSize / MergeConstant::TownMinSize);
        // Clamps the camera where it stands to the limits of the new size, and ends any coast.
        SetCameraPosition(CameraPosition());
    }
}

void ZoomController::Update() {
    // A frame of zero length is skipped, because Follow divides by it.
    if (const float seconds = Time::Delta(); _targetCameraPositon && seconds > 0) {
        _inInertial ? UpdatePosByInertia(seconds) : Follow(seconds);
    }
}

void ZoomController::Follow(float seconds) {
    constexpr float kArrived = 0.01f;
    const Vec2 position = CameraPosition();
    if (_lastMovePos) {
        // Measures the movement since the previous frame, before this frame's step. The last value
        // is the speed that a coast starts with.
        _moveSpeed = (position - *_lastMovePos) / seconds;
    }
    _lastMovePos = position;
    if (Length(*_targetCameraPositon - position) > kArrived) {
        // The cap keeps a long frame from overshooting: at rate 40, a frame of 0.05 seconds would
        // otherwise cover twice the way.
        Eye().SetPosition(position + (*_targetCameraPositon - position) * std::min(1.0f, _lerpTime * seconds));
    } else {
        _targetCameraPositon.reset();
    }
}

void ZoomController::UpdatePosByInertia(float seconds) {
    constexpr float kDampingInterval = 0.01667f;
    constexpr float kDamping = 0.9f;
    constexpr float kRestSpeed = 0.1f;
    if (!_moveSpeed) {
        return StopInertial();
    }
    _targetCameraPositon = ClampPosition(*_targetCameraPositon + *_moveSpeed * seconds, CameraSize());
    Eye().SetPosition(*_targetCameraPositon);
    // Damps at most once a frame, however long the frame was. A speed of 10 takes 44 dampings to
    // come to rest, and at the edge the clamp holds the camera while it fades.
    if ((_inertiaTime += seconds) > kDampingInterval) {
        *_moveSpeed *= kDamping;
        _inertiaTime = 0;
    }
    if (Length(*_moveSpeed) <= kRestSpeed) {
        StopInertial();
    }
}

}  // namespace Game
