#pragma once

#include <functional>
#include <string>

#include "engine/Core.h"

namespace Host {

/// A stand-in's own screen, drawn over the game as a phone would draw another application. Game time stands still.
class Sheet final : public Engine::Component {
public:
    using Answer = std::function<void(const std::string& button)>;

    /// Shows "StandIns/<name>". A press on one of its buttons closes it, and answers with that button's name.
    static Engine::Ref<Sheet> Show(std::string_view name, Answer answer);
    /// Shows a line for a few seconds, and lets the game go on; in "StandIns/Toast" unless another is named.
    static void Toast(std::string_view message, std::string_view name = "StandIns/Toast", float seconds = 3);
    /// True while a sheet stands over the game: it covers the screen, so nothing of the game can be reached.
    static bool IsShowing();

    void SetText(std::string_view label, std::string_view text) const;
    /// Counts down on the label "Countdown", and then closes with an empty answer.
    void CloseAfter(int seconds) { StartRoutine(CountDown(seconds)); }

private:
    void OnDestroy() override;
    Engine::Routine CountDown(int seconds);
    Engine::Routine Linger(float seconds);
    void Close(const std::string& button);

    Answer _answer;
    float _gameTimeScale = 1;
    bool _standsOver = false;
};

}  // namespace Host
