#pragma once

#include "framework/Prelude.h"

namespace Zendal3D {
class ZDSkeletonGraphic;
}

namespace Game {

class GameData;

/// In rising order of importance: a waiting request gives way only to a later one.
enum class RoleAniState {
    None,
    Idle,
    SpecialIdle,
    NoMoveIdle,
    SpecialNoMoveIdle,
    IdleStateChange,
    Happy,
    PlayOn,
    Success,
    Fail
};

/// Makes the character on the goals panel follow the course of the level.
class RoleMood final : public Component {
public:
    void Init(std::shared_ptr<const GameData> gameData);
    /// Plays the state now if the character is at rest, and otherwise when it next is.
    void ShowWhitchAni(RoleAniState state);
    RoleAniState State() const { return _roleAniState; }

    // Single clips, for a feature that directs the character itself: they leave its state alone.
    void PlayRoleNoMoveIdle() { Play("Confuse_Loop", true); }
    void PlayRoleHappy1() { Play("Happy_1", false); }
    void PlayRoleFinishLevel() { Play("Encourage_1", false); }
    void PlayRoleFail() { Play("Lost_2", false); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RoleAniComboSkill();
    void RoleAniSuccessApplaud();
    void RoleAniPlayOn();

    bool IsAtEase() const;
    RoleAniState RestingState() const;
    void Enter(RoleAniState state);
    void Play(std::string_view clip, bool loop);
    /// Plays the level's last word, after which requests are ignored.
    void Conclude(std::string_view clip, std::string_view loop, RoleAniState rest);
    /// Moves on after a while, unless something else has taken over; `None` stands for the resting state.
    void Then(float seconds, RoleAniState next);

    std::shared_ptr<const GameData> _gameData;
    RoleAniState _roleAniState = RoleAniState::None;
    RoleAniState _nextAni = RoleAniState::None;
    bool _isFailOrSuccess = false;
};

}  // namespace Game
