/*
 * Previews other screen shapes by changing the camera's viewport and the canvases' scaling, and
 * separately asks for a real change of resolution. The preset switch and the single button share
 * one adapter: in Start it fills the references that were left unset, and at each click it works
 * out a viewport and a scaling side. The device's own size is read anew at every click, so a
 * preview follows the screen as it is then. ButtonMgr does not use the adapter and goes straight
 * to the screen.
 */
#include "tools/testscene/ResoulutionMgr.h"

#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/widgets/buttons/ButtonManager.h"

namespace Game::Tests {
namespace {

/// The design's width over its height; a target as narrow or narrower keeps the canvases' widths.
constexpr float kDesignAspect = 9.0f / 16;
// At 1 the scaler follows the canvas height, at 0 its width.
constexpr float kMatchHeight = 1;
constexpr float kMatchWidth = 0;

// A canvas that is not set, or that has no scaler, is passed over, so Adapt can be called with
// either canvas missing.
void Match(const Ref<GameObject>& canvas, float match) {
    if (const auto scaler = canvas ? canvas->Get<CanvasScaler>() : nullptr) {
        scaler->MatchWidthOrHeight = match;
    }
}

}  // namespace

// Compares the two shapes as width over height, so only the ratio of the target matters: 480 by
// 960 and 960 by 1920 give the same viewport. The screen's sides must not be 0.
Rect ResolutionAdapter::ViewportFor(float width, float height, Vec2 screen) {
    const float aspect = width / height;
    const float deviceAspect = screen.x / screen.y;
    if (aspect > deviceAspect) {
        Log::Info("宽高比大于设备宽高比");
        // The target is wider than the device, so it takes the full width and bars go above and
        // below. For 480 by 640 on a 1080 by 1920 screen the scaled height is 1440, the share is
        // 0.75, and the viewport starts at 0.125.
        const float share = height / (width / screen.x) / screen.y;
        return Rect::FromSize({0, (1 - share) * 0.5f}, {1, share});
    }
    if (aspect < deviceAspect) {
        Log::Info("宽高比小于设备宽高比");
        // The target is narrower, so it takes the full height and bars go left and right. For 480
        // by 960 on a 1080 by 1920 screen the scaled width is 960, the share is about 0.89, and
        // the viewport starts at about 0.056.
        const float share = width / (height / screen.y) / screen.x;
        return Rect::FromSize({(1 - share) * 0.5f, 0}, {share, 1});
    }
    // Equal shapes use the whole screen. A target of 0 by 0 ends here too, since its ratio is not
    // a number and both comparisons fail.
    return Rect::FromSize({0, 0}, {1, 1});
}

// Fills only what is still empty, so a reference set beforehand wins over the scene's own.
void ResolutionAdapter::UseSceneDefaults(const GameObject& node) {
    if (!MainCamera) {
        MainCamera = Camera::Main();
    }
    if (!GameCanvas) {
        if (const auto canvas = Canvas::Of(node)) {
            GameCanvas = &canvas->Root().Node();
        }
    }
    // Comes after the game canvas is settled, because it falls back on it. With both the same,
    // Adapt sets one scaler twice to the same value.
    if (!SettingCanvas) {
        SettingCanvas = GameCanvas;
    }
}

void ResolutionAdapter::Adapt(float width, float height) const {
    const Vec2 screen = Screen::Size();
    Log::Info("aspect：{}", width / height);
    Log::Info("defAspect：{}", screen.x / screen.y);
    Log::Info("Screen.width:{}Screen.height:{}", Screen::Width(), Screen::Height());
    if (MainCamera) {
        MainCamera->Viewport = ViewportFor(width, height, screen);
    }
    // 480 by 640 is 0.75, above the design's 0.5625, and follows the height. 480 by 854 is about
    // 0.562, just below it, and follows the width.
    const float match = width / height > kDesignAspect ? kMatchHeight : kMatchWidth;
    Match(SettingCanvas, match);
    Match(GameCanvas, match);
}

void ResoulutionMgr::Awake() {
    // Fetched in Awake because Start and each Update write to this label without a test.
    _resolutionText = Node().Child<Text>("ResolutionText");
    Log::Info("ResoulutionMgr Awake");
}

void ResoulutionMgr::Start() {
    Log::Info("ResoulutionMgr Start");
    UseSceneDefaults(Node());
    // The order is the link to the buttons: the entry at index 0 goes to "Presets/SetResolution1",
    // the one at index 8 to "Presets/SetResolution9". A preset whose button is not found is
    // skipped.
    constexpr std::array<void (ResoulutionMgr::*)(), 9> kPresets{
        &ResoulutionMgr::SetResolution1, &ResoulutionMgr::SetResolution2, &ResoulutionMgr::SetResolution3,
        &ResoulutionMgr::SetResolution4, &ResoulutionMgr::SetResolution5, &ResoulutionMgr::SetResolution6,
        &ResoulutionMgr::SetResolution7, &ResoulutionMgr::SetResolution8, &ResoulutionMgr::SetResolution9};
    for (size_t i = 0; i < kPresets.size(); ++i) {
        if (const auto button = Node().Find<ZDButton>(Strings::Format("Presets/SetResolution{0}", i + 1))) {
            ButtonManager::AddListener(button, Bind(this, kPresets[i]));
        }
    }
    ShowScreen();
}

void ResoulutionMgr::ShowScreen() {
    _resolutionText->SetText(Strings::Format("Screen.width:{0}Screen.height:{1}", Screen::Width(), Screen::Height()));
}

void ResoulutionMgr::SetResolution1() {
    Log::Info("SetResolution1");
    Adapt(480, 640);
}

void ResoulutionMgr::SetResolution2() {
    Log::Info("SetResolution2");
    Adapt(480, 720);
}

void ResoulutionMgr::SetResolution3() {
    Log::Info("SetResolution3");
    Adapt(480, 800);
}

void ResoulutionMgr::Expose(Fields& fields) {
    Component::Expose(fields);
    fields("gameCanvas", GameCanvas);
    fields("settingCanvas", SettingCanvas);
    fields("camera", MainCamera);
}

// The button has to sit on the same node as this component. The target size is read at the click,
// not here.
void ResolutionBtn::Start() {
    UseSceneDefaults(Node());
    ButtonManager::AddListener(Node().Get<ZDButton>(), Bind(this, &ResolutionBtn::SetResolution));
}

void ResolutionBtn::SetResolution() {
    Log::Info("SettingCanvas: {}", SettingCanvas ? SettingCanvas->Path() : std::string("null"));
    Adapt(TargetWidth, TargetHeight);
}

void ResolutionBtn::Expose(Fields& fields) {
    Component::Expose(fields);
    fields("width", TargetWidth);
    fields("height", TargetHeight);
    fields("gameCanvas", GameCanvas);
    fields("settingCanvas", SettingCanvas);
    fields("camera", MainCamera);
}

// The node names put the long side first, while the requests behind them give the width first:
// "800*480" asks for 480 by 800.
void ButtonMgr::Start() {
    const auto small = Node().Child<ZDButton>("800*480");
    Log::Info("_setResolution800X480:{}", small->Node().Path());
    ButtonManager::AddListener(small, Bind(this, &ButtonMgr::SetResolution1));
    ButtonManager::AddListener(Node().Child<ZDButton>("1920*1080"), Bind(this, &ButtonMgr::SetResolution2));
    ButtonManager::AddListener(Node().Child<ZDButton>("CloseBtn"), Bind(this, &ButtonMgr::CloseSetting));
}

void ButtonMgr::SetResolution1() {
    constexpr int kWidth = 480;
    constexpr int kHeight = 800;
    Log::Info("SetResolution1");
    Screen::RequestResolution(kWidth, kHeight, false);
}

void ButtonMgr::SetResolution2() {
    constexpr int kWidth = 1080;
    constexpr int kHeight = 1920;
    Screen::RequestResolution(kWidth, kHeight, true);
}

// Closing only drops the canvas on this node to sorting order 0; the node itself is neither hidden
// nor destroyed.
void ButtonMgr::CloseSetting() {
    if (const auto canvas = Node().Get<Canvas>()) {
        canvas->SetSortingOrder(0);
    }
}

}  // namespace Game::Tests
