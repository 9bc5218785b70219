#pragma once

#include "framework/Prelude.h"

namespace Game {

/// "Tap to continue", over the home screen. It goes on by itself after a while.
class ContinuePrompt final : public Component {
public:
    void ShowContinue();
    /// Runs once, when the prompt has gone.
    void SetContinueEvent(Action<> callback) { _continueEvent = std::move(callback); }

private:
    Routine AwaitContinue();

    Action<> _continueEvent;
};

}  // namespace Game
