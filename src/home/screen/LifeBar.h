#pragma once

#include "framework/Prelude.h"

namespace Game {

/// Shows the lives, with the time to the next one or to the end of unlimited play.
class LifeBar final : public Component {
public:
    void UpdateLife();
    void EnableEvent();
    void DisableEvent();

    void Expose(Fields& fields) override { fields("isView", _isView); }

private:
    void OnEnable() override;
    void OnDisable() override { DisableEvent(); }

    /// It only informs, and never invites to buy.
    bool _isView = false;
};

}  // namespace Game
