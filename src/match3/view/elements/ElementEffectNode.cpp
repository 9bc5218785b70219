/*
 * Switches a special piece between its still sprite and its animation child, and builds clip names
 * from the kind's prefix and a short name. Entrance clips go through Arrive, whose end callback
 * either brings the sprite back or goes on to the waiting clip. Bombs and rainbows also reset
 * their own extras in InitElementNode, because a view can be used again.
 */
#include "match3/view/elements/ElementEffectNode.h"

#include "assets/Device.h"

namespace Game {

void ElementEffectNode::Expose(Fields& fields) {
    ElementNode::Expose(fields);
    fields("clipPrefix", _clipPrefix);
}

void ElementEffectNode::InitElementNode() {
    _animation = Child<Animation>("Container/Animation");
    UpdateElementSprite();
    ActiveAnimation(false);
}

void ElementEffectNode::ActiveAnimation(bool active) {
    _animation->Node().SetActive(active);
    _elementSprite->Node().SetActive(!active);
}

void ElementEffectNode::PlayAnimation(std::string_view clip, Action<> onEnd) {
    std::string name = _clipPrefix + std::string(clip);
    // With the prefix "Ani_TNT_", "Create" becomes "Ani_TNT_Create_Low" if that clip exists;
    // otherwise the full clip plays.
    if (Device::IsLowEffect() && _animation->GetClip(name + "_Low")) {
        name += "_Low";
    }
    // Switching it off and on takes back whatever the clip before had changed.
    ActiveAnimation(false);
    ActiveAnimation(true);
    _animation->Play(name, std::move(onEnd));
}

void ElementEffectNode::Arrive(std::string_view clip) {
    PlayAnimation(clip, Bind(this, &ElementEffectNode::OnApperEnd));
}

void ElementEffectNode::OnApperEnd() {
    if (Match().IsRainbowCreate) {
        // No end callback is passed, so the sprite stays hidden until something else switches it
        // back.
        PlayAnimation("Wait");
    } else {
        ActiveAnimation(false);
    }
}

void ElementBombNode::InitElementNode() {
    ElementEffectNode::InitElementNode();
    IsDumbBomb = false;
}

void ElementRainbowNode::InitElementNode() {
    ElementEffectNode::InitElementNode();
    // Listeners of an earlier use that never exploded would otherwise run for the new element.
    OnRainbowExplode.Clear();
    _animation->Child("BombRing")->SetActive(false);
}

void ElementRainbowNode::Launch() {
    // PlayAnimation restarts whatever it is given, so a repeated call must not interrupt the rise
    // or the spin.
    if (!_animation->IsPlaying("Ani_Lightball_Start") && !_animation->IsPlaying("Ani_Lightball_Loop")) {
        PlayAnimation("Start");
    }
}

void ElementRainbowNode::Explode() {
    SetActive(false);
    // The list is emptied before it runs, so a listener that explodes the piece again does not run
    // itself twice.
    std::exchange(OnRainbowExplode, {}).Run();
}

void ElementRainbowNode::PlaySecondExplode() {
    constexpr float kSeconds = 0.1f;
    _animation->Child("BombRing")->SetActive(true);
    Tween::Sequence(this)
        .Append(Tween::Scale(this, {1.1f, 1.4f}, kSeconds).Ease(Ease::Linear))
        .Append(Tween::Scale(this, 1.f, kSeconds).Ease(Ease::Linear));
}

}  // namespace Game
