#pragma once

#include "framework/Prelude.h"

namespace Game {

/// The game's entry: shows the title, brings every service up in order, and asks for the first scene.
/// It is no scene controller, so nothing is saved if the game is paused or quit meanwhile.
class SplashScene final : public Component {
public:
    void Expose(Fields& fields) override { fields("stayLogoInterval", _stayLogoInterval); }

    /// Whether the player has yet to finish the intro level.
    static bool IsHelpStart();
    static void LoadGame();

private:
    void Start() override;
    Routine InitSplashBg();
    static void ChooseLanguage();
    /// Starts to load what the first scene shows first, and waits for none of it.
    static void PrepareFirstScene();
    static void EnterGame();

    /// The least time for which the title shows.
    float _stayLogoInterval = 2;
};

}  // namespace Game
