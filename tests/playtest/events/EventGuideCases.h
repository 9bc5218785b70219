#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "playtest/Driver.h"

namespace Playtest {

struct GuideCase {
    std::string Name;
    /// Brings a new run of the game to the guide's first step.
    std::function<void(Driver&)> Stage;
    Vec2i Screen{1080, 1920};
    /// Whether the view takes the back key once its guide is over; else its close button is the way out.
    bool TakesBackAfter = true;
    /// Whether the guide is still to come; one that was cut short is not shown again.
    bool IsShown = true;
    /// What befalls the game after the guide's first answer.
    std::function<void(Driver&)> MidGuide;
    /// How a player at home opens the guide's view again after the game was started again: by its button.
    std::function<void(Driver&)> Reopen;
};

inline void PrintTo(const GuideCase& guide, std::ostream* out) {
    *out << guide.Name;
}

/// Plays the lines of a script in a new run of the game.
std::function<void(Driver&)> Scripted(std::string lines);

/// Every guide that an event puts up, and the states from which it is met: each as its gallery picture stages it, on
/// three screens and with the event's time running out under it, and those that no picture shows.
std::vector<GuideCase> EventGuideCases();

}  // namespace Playtest
