#pragma once

#include "framework/Prelude.h"

namespace Zendal3D {

/// The aspects, as width over height, that the home and level scenes and the merge scene are laid out for.
inline constexpr float kDesignAspect = 9.0f / 16;
inline constexpr float kMergeAspect = 0.5f;

/// On a screen wider than the design, makes its canvas match the height, and beyond 3:4 also narrows the main camera
/// to a band of that shape.
class CanvasAdapter : public Component {
public:
    explicit CanvasAdapter(float threshold = kDesignAspect, bool narrowsCamera = true)
        : _threshold(threshold), _narrowsCamera(narrowsCamera) {}

    /// Centres the largest viewport of that shape for the main camera.
    static void Adapt(float width, float height);

protected:
    void Start() override;

private:
    float _threshold;
    bool _narrowsCamera;
};

class MergeCanvasAdapter final : public CanvasAdapter {
public:
    MergeCanvasAdapter() : CanvasAdapter(kMergeAspect) {}
};

/// Only makes the canvas match the height.
class MergeGameAdapter final : public CanvasAdapter {
public:
    MergeGameAdapter() : CanvasAdapter(kMergeAspect, false) {}

    /// A point of the world in the space of a rectangle of the interface.
    static Vec2 ReturnUIPosition(Vec3 sourcePos, const RectTransform& target);
};

/// Sizes its camera so that the design's width stays in view on a narrow screen.
class CameraSize : public Component {
public:
    explicit CameraSize(float threshold = kDesignAspect) : _threshold(threshold) {}

    void Adapter();
    void WidthAdapter();

protected:
    void Awake() override { Adapter(); }

private:
    void FitWidthAt(float aspect);

    float _threshold;
};

class MergeCameraSize final : public CameraSize {
public:
    MergeCameraSize() : CameraSize(kMergeAspect) {}
};

}  // namespace Zendal3D
