#include "home/scene/Slider.h"

namespace Game {

void Slider::Move(bool out, float seconds, Ease ease, Action<> done) {
    Stop();
    _isOut = out;
    // Emptied as it runs, so that a slide which it starts does not call it back once more.
    _done = std::make_shared<Action<>>(std::move(done));
    _motion = Tween::Sequence(_parts.front().Node).OnComplete(SelfContained([done = _done] { RunOnce(*done); }));
    for (const Part& part : _parts) {
        _motion.Insert(0, Tween::AnchorMove(part.Node, part.Place(out), seconds).Ease(ease));
    }
}

void Slider::Put(bool out) {
    Stop();
    _isOut = out;
    for (const Part& part : _parts) {
        part.Node->GetRectTransform()->SetAnchoredPosition(part.Place(out));
    }
}

void Slider::Stop() {
    if (_motion && _done && *_done) {
        Tween::After(0, std::exchange(*_done, nullptr));
    }
    _motion.Kill();
}

}  // namespace Game
