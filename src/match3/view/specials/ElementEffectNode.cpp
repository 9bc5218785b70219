/*
 * Switches a special piece between its looks and plays its clips. PlayAnimation brings up the
 * animated child, and the callback given with a clip, if there is one, settles what is shown after
 * it. The classes with state of their own clear it in OnRecycle, after the base has stopped the
 * clip.
 */
#include "match3/view/specials/ElementEffectNode.h"

#include "assets/Device.h"

namespace Game {

void ElementEffectNode::InitElementNode() {
    // Both children must be found before Idle, since ShowOnly reaches into them.
    _animation = Child<Animation>("Container/Animation");
    _waitingSprite = Child("Container/ElementWaiting");
    UpdateElementSprite();
    Idle();
}

// A look that is none of the three, such as the rig of a loaded plane, hides them all and is not
// itself switched on here.
void ElementEffectNode::ShowOnly(const GameObject& look) {
    for (GameObject* each : {&_elementSprite->Node(), &_animation->Node(), _waitingSprite.Get()}) {
        each->SetActive(each == &look);
    }
}

void ElementEffectNode::PlayAnimation(std::string clip, Action<> onEnd) {
    if (Device::IsLowEffect() && _animation->GetClip(clip + "_Low")) {
        clip += "_Low";
    }
    // Switching it off and on takes back whatever the clip before had changed.
    _animation->Node().SetActive(false);
    ShowOnly(_animation->Node());
    _animation->Play(clip, std::move(onEnd));
}

void ElementEffectNode::OnRecycle() {
    ElementNode::OnRecycle();
    // Empty on a view that is recycled before its first init.
    if (_animation) {
        _animation->Stop();
    }
}

void ElementBombNode::OnRecycle() {
    ElementEffectNode::OnRecycle();
    _isDumbBomb = false;
}

void ElementRainbowNode::Idle() {
    ElementEffectNode::Idle();
    _animation->Child("BombRing")->SetActive(false);
}

void ElementRainbowNode::Explode() {
    SetActive(false);
    // The event is emptied before its handlers run, so a second Explode calls nothing, and a
    // handler added meanwhile is kept for the next time.
    std::exchange(OnRainbowExplode, {}).Run();
}

void ElementRainbowNode::PlaySecondExplode() {
    constexpr float kSeconds = 0.1f;
    GameObject& ball = _animation->Node();
    ball.Child("BombRing")->SetActive(true);
    // The ball swells, not the piece, whose own scale belongs to the board's pops.
    Tween::Sequence(ball)
        .Append(Tween::Scale(ball, {1.1f, 1.4f}, kSeconds).Ease(Ease::Linear))
        .Append(Tween::Scale(ball, 1.f, kSeconds).Ease(Ease::Linear));
}

void ElementRainbowNode::OnRecycle() {
    ElementEffectNode::OnRecycle();
    OnRainbowExplode.Clear();
    _explodeCount = 0;
}

}  // namespace Game
