#pragma once

#include "framework/Prelude.h"

namespace Game {

/// The clock beside a countdown. Its child "Clock" starts to tick with the first second after it is shown.
class ClockController final : public Component {
public:
    /// Runs whenever the clock is shown.
    Action<> OnReload;
    Action<> OnSecTickCallback;

    void AddListenerSecClock();
    void RemoveListenerSecClock();
    /// Stops the hands and puts them back.
    void ResetClock();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SecTickCallback();

    bool _isClockListener = false;
    bool _isTicking = false;
};

}  // namespace Game
