/*
 * Moves the hammer out and back in one tween sequence, plays its clips on the child "Hammerroot",
 * and hides the object at the end.
 */
#include "match3/view/specials/BoosterHammer.h"

#include "engine/animation/Animation.h"
#include "engine/tween/Tween.h"

namespace Game {

void BoosterHammer::Init(Vec2 startPos, Vec2 targetPos) {
    constexpr float kTravelSeconds = 1 / 3.f;
    constexpr float kStrikeSeconds = 0.7f;
    Node().SetPosition(startPos);
    // The callbacks take no time of their own, so the end clip plays during the way back. The
    // whole run lasts 1/3 + 0.7 + 1/3, about 1.37 seconds.
    Tween::Sequence(this)
        .Append(Tween::Move(this, targetPos, kTravelSeconds).Ease(Ease::OutQuart))
        .AppendCallback(Bind(this, [this] { PlayAnimation("Ani_Hammer_Hit"); }))
        .AppendInterval(kStrikeSeconds)
        .AppendCallback(Bind(this, [this] { PlayAnimation("Ani_Hammer_End"); }))
        .Append(Tween::Move(this, startPos, kTravelSeconds).Ease(Ease::InQuart))
        .OnComplete(Bind(this, [this] { Node().SetActive(false); }));
}

void BoosterHammer::PlayAnimation(std::string_view clipName) {
    Child<Animation>("Hammerroot")->Play(clipName);
}

}  // namespace Game
