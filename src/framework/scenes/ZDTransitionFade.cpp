#include "framework/scenes/ZDTransitionFade.h"

#include <algorithm>

#include "engine/ui/Image.h"

namespace Zendal3D {

Ref<ZDTransitionFade> ZDTransitionFade::Create(std::string sceneName, float duration, Color fadeColor) {
    const auto fade =
        Instantiate("Transitions/TransitionFade", ZDTransitionCanvas::Instance())->Add<ZDTransitionFade>();
    fade->SceneName = std::move(sceneName);
    fade->_duration = duration;
    fade->_fadeColor = fadeColor;
    return fade;
}

Routine ZDTransitionFade::DoTransition() {
    co_await Fade(0, 1);
    co_await World::LoadScene(SceneName);
    co_await Fade(1, 0);
    Finish();
}

Routine ZDTransitionFade::Fade(float from, float to) {
    const Ref<Image> overlay = Child<Image>("Overlay");
    const float half = _duration / 2;
    // Each frame first counts its own time, so the first frame of a fade already shows a step of it.
    for (float time = 0; time < half;) {
        time += Time::Delta();
        overlay->SetColor(_fadeColor.WithAlpha(Lerp(from, to, std::min(time / half, 1.0f))));
        co_await NextFrame();
    }
    overlay->SetColor(_fadeColor.WithAlpha(to));
    co_await EndOfFrame();
}

}  // namespace Zendal3D
