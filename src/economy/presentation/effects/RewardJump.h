#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/Path.h"
#include "framework/Prelude.h"

namespace Game {

/// An icon that pops in and jumps onto its button. Its clip "Ani_RewardsJump_Popin" says when, by `JumpAniEvent`.
class RewardJump final : public Component {
public:
    /// The jump's curve runs through the target and two points above it.
    PathType PathModeType = PathType::CubicBezier;
    Ease KeyType = Ease::OutFlash;
    float JumpTime = 0.25f;

    /// The last of a row lands with large sparks.
    void PlayJumpAni(Vec3 startPos, const Ref<GameObject>& endGo, bool isLast, Action<> complete);
    /// Off, it lingers a moment before it jumps.
    void SetIsJump(bool isJump) { _isJump = isJump; }
    void SetJumpTime(float seconds) { JumpTime = seconds; }
    /// Lands at once, wherever it is: calls back, sparkles and goes.
    void Land();

    void Expose(Fields& fields) override;

private:
    void JumpAniEvent();

    Ref<GameObject> _endGo;
    Action<> _complete;
    Vec3 _startPos{};
    bool _isLast = false;
    bool _isJump = true;
    bool _hasLanded = false;
};

}  // namespace Game
