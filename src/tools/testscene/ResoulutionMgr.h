#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "framework/Prelude.h"

namespace Game::Tests {

/// Previews the screens at another shape on the device at hand: the main camera's viewport narrows to the target's
/// aspect, with bars beside or above it, and the two interface canvases switch how they scale.
class ResolutionAdapter {
public:
    Ref<GameObject> GameCanvas;
    Ref<GameObject> SettingCanvas;
    Ref<Camera> MainCamera;

    /// The viewport for a target, in shares of the screen from its bottom left.
    static Rect ViewportFor(float width, float height, Vec2 screen);
    void Adapt(float width, float height) const;

protected:
    /// The main camera and the canvas that the component lies in, for what the template leaves unset.
    void UseSceneDefaults(const GameObject& node);
};

/// A switch between nine preset resolutions, with a label of the screen's own size.
class ResoulutionMgr final : public Component, public ResolutionAdapter {
public:
    void SetResolution1();
    void SetResolution2();
    void SetResolution3();
    void SetResolution4() { Adapt(480, 854); }
    void SetResolution5() { Adapt(480, 960); }
    void SetResolution6() { Adapt(480, 1039); }
    void SetResolution7() { Adapt(480, 1152); }
    void SetResolution8() { Adapt(1536, 2048); }
    void SetResolution9() { Adapt(720, 1520); }
    void CloseSetting() {}

    void Expose(Fields& fields) override;

private:
    void Awake() override;
    void Start() override;
    void Update() override { ShowScreen(); }
    void ShowScreen();

    Ref<Text> _resolutionText;
};

/// A button that previews one resolution of its own.
class ResolutionBtn final : public Component, public ResolutionAdapter {
public:
    float TargetWidth = 0;
    float TargetHeight = 0;

    void SetResolution();
    void Expose(Fields& fields) override;

private:
    void Start() override;
};

/// Asks for a real change of the window: 480 by 800 in a window, or 1080 by 1920 on the full screen.
class ButtonMgr final : public Component {
public:
    void SetResolution1();
    void SetResolution2();
    void CloseSetting();

private:
    void Start() override;
};

}  // namespace Game::Tests
