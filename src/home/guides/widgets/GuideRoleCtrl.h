#pragma once

#include "framework/Prelude.h"

namespace Game {

/// Keeps a guide's character, the child "Role", fidgeting.
class GuideRoleCtrl final : public Component {
public:
    /// Loops the first idle, or plays one of the second to fourth and returns to the first.
    void ShowRoleIdle(int variant);
    void ShowRoleAni();
    void OnDestory() { _aniLoop.Stop(); }

protected:
    void Start() override;

private:
    Routine IdleLoop();

    RoutineHandle _aniLoop;
};

}  // namespace Game
