#pragma once

#include <optional>
#include <string>

namespace Playtest {

class Driver;

/// The guide that an event's view puts up, answered as a player answers it: the button it raises is tapped, its text
/// is tapped away, the drag it shows is made. An answer counts only when the guide moves on; a guide that stays at
/// the step it was answered at, or points at what no finger can reach, fails the run with its name and its step.
class GuideAnswers {
public:
    /// Steps that one guide may take before it counts as never ending.
    static constexpr int kMostSteps = 12;

    /// The guide on show and its step, in words ("merge guide 20009 at TownGuide.HuntEvent_1_3"), or nothing.
    static std::optional<std::string> Shown();

    /// Answers the step on show, and waits for the guide to go on from it.
    static void Answer(Driver& driver);

    /// Answers every step until no guide is up; how many it answered.
    static int Through(Driver& driver);
};

}  // namespace Playtest
