#pragma once

#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/Prelude.h"
#include "framework/platform/ZDDeviceUtil.h"

namespace Zendal3D {

/// A developer's aid, attached by hand: shows the frame rate in a corner once Init has run.
class ZDFPSDebug final : public Component {
public:
    void Init() {
        const int width = Screen::Width();
        const int height = Screen::Height();
        const int fontSize = height * kFontPercent / 100;
        const Ref<GameObject> overlay = GameObject::CreateRect("FPS", Node());
        overlay->Add<Canvas>();
        overlay->GetRectTransform()->Stretch();
        _label = GameObject::CreateRect("Label", overlay)->Add<Text>();
        _label->Style.anchor = TextAnchor::MiddleLeft;
        _label->SetFontSize(fontSize);
        // One line of the font's height, from the safe edge on the left, its top 3 % of the screen above the bottom.
        RectTransform& rect = _label->GetRectTransform();
        rect.SetAnchors(Vec2(0), Vec2(0));
        const Vec2 corner(ZDDeviceUtil::GetSafeHorizontalEdge(),
                          static_cast<float>(height * kTopPercent / 100 - fontSize));
        rect.SetOffsets(corner, corner + Vec2(static_cast<float>(width), static_cast<float>(fontSize)));
    }

private:
    static constexpr float MPF_FILTER = 0.1f;
    static constexpr float FPS_INTERVAL = 0.5f;
    static constexpr int kFontPercent = 2;
    static constexpr int kTopPercent = 3;

    void Update() override {
        ++_frames;
        _accumDt += Time::RealDelta();
        _secondsPerFrame = Lerp(_secondsPerFrame, Time::RealDelta(), MPF_FILTER);
        if (_accumDt > FPS_INTERVAL) {
            _fps = static_cast<float>(std::exchange(_frames, 0)) / std::exchange(_accumDt, 0);
        }
        if (_label) {
            _label->SetText(fmt::format("{:.1f} fps ({:.3f}s)", _fps, _secondsPerFrame));
        }
    }

    Ref<Text> _label;
    int _frames = 0;
    float _accumDt = 0;
    float _fps = 0;
    float _secondsPerFrame = 0;
};

}  // namespace Zendal3D
