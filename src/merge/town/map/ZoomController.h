#pragma once

#include "engine/tween/Tween.h"

namespace Game {

/// Pans and zooms the main camera over the town: a drag may pull it past the edge on a rubber band, and it coasts when
/// let go. A zoom is a ratio, `per`, by which the default size is divided. It reads no touches itself.
class ZoomController final : public Component {
public:
    /// Of the camera's size, for each unit of scrolling.
    float ZoomSpeed = 10;
    /// World units for each pixel of a drag, at the default size, on the classic phone; `Init` fits it to the screen.
    float MoveSpeed = 0.01f;

    // The map proper, in map pixels.
    static constexpr float GetMaxSceneWidth() { return 10240; }
    static constexpr float GetMaxSceneHeight() { return 8192; }

    void Init();
    /// In map pixels above the map proper.
    void SetExtraHeight(float extraHeight) { _extraHeight = extraHeight; }
    float GetExtraHeight() const { return _extraHeight; }
    float GetCameraScale() const;

    void SetCameraSize(float per);
    void SetCameraPosition(Vec2 position);
    void CameraMoveTo(Vec2 position, float per, float moveTime);
    bool IsNeedMoveCamera(Vec2 position, float per) const;
    /// While a move runs, the town takes no touches.
    bool IsCameraMoving() const { return _isCameraMoving; }
    void SetCameraMove(bool value) { _isCameraMoving = value; }
    Vec2 ClampPosition(Vec2 position, float cameraSize) const;

    // A `delta` is the finger's way in pixels since it went down.
    void BeganDragCamera();
    void SetTargetPosition(Vec2 delta);
    void EndDrag();
    void SetInertialPosition(Vec2 delta, Vec2 unitVector, float inertialDistance);
    void StopInertial();
    void ClearMoveSpeed();

    void BeganScaleCamera();
    void UpdateScaleCamera(Vec2 lastPos1, Vec2 lastPos2, Vec2 touchPos1, Vec2 touchPos2);
    void ScrollZoom(float scroll);

    void Expose(Fields& fields) override;

private:
    void Update() override;
    void Follow(float seconds);
    void UpdatePosByInertia(float seconds);
    void ZoomTo(float size);
    /// Where the camera's centre may be for the view to keep `margin` map pixels from the edge.
    Rect Limits(float cameraSize, float margin) const;
    Vec2 DraggedTo(Vec2 delta) const { return _lastCameraPosition - MoveSpeed * GetCameraScale() * delta; }

    float _extraHeight = 5635;
    bool _isInited = false;
    float _defalutCameraSize = 9.6f;
    /// What the camera sees at its default size.
    Vec2 _view{10.8f, 19.2f};

    Vec2 _lastCameraPosition{};
    float _lastCameraSize = 9.6f;
    std::optional<Vec2> _targetCameraPositon;
    std::optional<Vec2> _moveSpeed;
    std::optional<Vec2> _lastMovePos;
    float _lerpTime = 0;
    float _inertiaTime = 0;
    bool _inInertial = false;
    bool _isCameraMoving = false;
    Tween _move;
};

}  // namespace Game
