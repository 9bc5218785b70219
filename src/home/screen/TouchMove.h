#pragma once

#include "framework/Prelude.h"

namespace Game {

/// Makes the level button breathe at a player who has left the home screen alone for a while.
class TouchMove final : public Component {
public:
    void ShowBtnTip();
    void StopBtnTip();

private:
    void Update() override;
    static bool IsIdleAtHome();

    float _noTouchTime = 0;
    bool _inBreath = false;
};

}  // namespace Game
