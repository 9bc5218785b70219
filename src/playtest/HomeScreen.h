#pragma once

#include <optional>

#include "home/screen/HomeButtonType.h"
#include "playtest/Driver.h"

/// The home screen as a finger meets it: its buttons refuse taps while it animates or a forced popup waits, and say
/// nothing of it.
namespace Playtest::HomeScreen {

/// Why the home screen's buttons take no tap now, or empty where they do.
std::string WhyNoTap();

/// Whether a panel of rewards waits for the player's tap that collects them, as a popup does.
bool RewardsAwaitTap();

/// Waits, as a player who sees the screen still moving does, until its buttons take taps, and tells for how long (in
/// game time); none where they still take none after so many seconds. Throws `Interrupted` as soon as a popup or a
/// guide comes up meanwhile, or a panel of rewards waits for its tap: that waits for the player, not the other way
/// round.
std::optional<float> AwaitTaps(Driver& driver, float seconds);

/// Taps the button of an event in one of the screen's columns once its buttons take taps (where the column holds it
/// out of sight, clicks it as a player who scrolls to it does), and waits for the view of that class to open. False
/// where the screen took no tap for a while, or the button is not there: the player leaves the event for the day.
/// Throws `Interrupted` where another popup came up instead, and a fault where the tap opened nothing.
bool OpenFromColumn(Driver& driver, Game::HomeButtonType type, const std::string& viewClass);

}  // namespace Playtest::HomeScreen
