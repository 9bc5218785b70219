#pragma once

#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/Prelude.h"

namespace Zendal3D {

/// A developer's aid, attached by hand: shows the frame rate in a corner once Init has run.
class ZDFPSDebug final : public Component {
public:
    void Init() {
        const Ref<GameObject> overlay = GameObject::CreateRect("FPS", Node());
        overlay->Add<Canvas>();
        _label = GameObject::CreateRect("Label", overlay)->Add<Text>();
        _label->GetRectTransform().Stretch();
        _label->Style.anchor = TextAnchor::LowerLeft;
        _label->SetFontSize(Screen::Height() * kFontPercent / 100);
    }

private:
    static constexpr float MPF_FILTER = 0.1f;
    static constexpr float FPS_INTERVAL = 0.5f;
    static constexpr int kFontPercent = 2;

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
