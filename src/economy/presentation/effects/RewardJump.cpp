/*
 * Makes a reward icon pop in, jump to a target and remove itself on landing. PlayJumpAni stores
 * the job and starts the clip; JumpAniEvent, exposed by name, runs the flight, and Land finishes
 * it.
 */
#include "economy/presentation/effects/RewardJump.h"

#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/effects/EffectMgr.h"

namespace Game {

using namespace Stagecraft;

void RewardJump::PlayJumpAni(Vec3 startPos, const Ref<GameObject>& endGo, bool isLast, Action<> complete) {
    // The job is stored before the clip starts, because JumpAniEvent reads it later.
    _startPos = startPos;
    _endGo = endGo;
    _isLast = isLast;
    _complete = std::move(complete);
    PlayClip(Node(), ".", "Ani_RewardsJump_Popin");
    Thump(SoundEffect::StarFly);
}

void RewardJump::JumpAniEvent() {
    constexpr float kLinger = 0.4f;
    constexpr float kWobble = 0.08f;
    // A target that has gone (its button was taken down meanwhile) still lets whoever waits for the icon go on.
    if (!_endGo) {
        return Land();
    }
    const Vec2 end = _endGo->Position();
    // The end comes first, then two control points above it, so the icon drops in from overhead.
    // From x = 0 to an end at (3, 4) they are (1, 6) and (2, 6.5).
    const std::vector<Vec3> curve{{end, 0},
                                  {Lerp(_startPos.x, end.x, 1 / 3.f), end.y + 2, 0},
                                  {Lerp(_startPos.x, end.x, 2 / 3.f), end.y + 2.5f, 0}};
    Tween::Sequence(this)
        .Delay(_isJump ? 0 : kLinger)
        .Append(Tween::Scale(this, {1.18f, 0.82f}, kWobble).Ease(Ease::InOutSine))
        .Append(Tween::Scale(this, {0.85f, 1.15f}, kWobble).Ease(Ease::InOutSine))
        .Append(Tween::Scale(this, 1, kWobble).Ease(Ease::InOutQuad))
        .Insert(kWobble, Tween::Path(this, curve, JumpTime, PathModeType).Ease(KeyType))
        .OnComplete(Bind(this, &RewardJump::Land));
}

void RewardJump::Land() {
    // Lets the landing happen once, even if the event is raised twice.
    if (std::exchange(_hasLanded, true)) {
        return;
    }
    RunOnce(_complete);
    if (_isLast) {
        EffectMgr::Instance().CreateLargeSparks(_endGo);
    }
    EffectMgr::ShakeObj(_endGo);
    Thump(SoundEffect::StarGameFall);
    Node().Destroy();
}

void RewardJump::Expose(Fields& fields) {
    fields("pathMode", PathModeType);
    fields("ease", KeyType);
    fields("jumpTime", JumpTime);
    fields.Method("JumpAniEvent", Bind(this, &RewardJump::JumpAniEvent));
}

}  // namespace Game
