#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/Ref.h"

namespace Game {
class GuideMainView;
}

namespace Playtest {

class Driver;

/// A guide that is still up as it was after the player did what it asked, or that asks for what no finger can do:
/// the player cannot go on.
struct GuideStuck : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Steps that one guide may take before it counts as never ending.
constexpr int kMostGuideSteps = 12;

/// What the guides of the game show now, a part for each that is up (the home screen's and a popup's overlay, a
/// level's lesson and its new element's popup, a guide of the merge game); empty when none is.
std::string GuidesShown();

/// Whether a guide is up that the player must follow before anything else answers.
bool IsGuideUp();

/// The step that the player is to answer now, in words ("merge guide 20009 at TownGuide.HuntEvent_1_3"), or
/// nothing: a merge guide's step, the overlay on top that no view has come over, a level's lesson or its new
/// element's popup.
std::optional<std::string> ShownGuideStep();

/// Does `act`, which answers the step on show as a player would, and waits for the step to move on. An answer counts
/// only then; a player who sees nothing happen tries again now and then, and a step still as it was after a while
/// throws `GuideStuck`, which names the guide, its step and `answer`.
void AnswerGuide(Driver& driver, const std::string& answer, const std::function<void()>& act);

/// The overlay of the home screen or of a popup that is on top, no view over it, with something to point at or say.
Engine::Ref<Game::GuideMainView> ShownGuideOverlay();

/// Taps what the overlay on show points at, as a player does, or the screen where it only explains; the tap counts
/// as `AnswerGuide` says. Hears what the player is about to do before it is done.
void FollowGuideOverlay(Driver& driver, const std::function<void(const std::string& deed)>& onDeed);

/// Waits for a step to show, and answers it as a player does: the button that a merge guide raises is tapped, the
/// drag or the tap on a cell that it shows is made, the text of a step that any touch ends is tapped, and an overlay
/// is followed. The answer counts as `AnswerGuide` says; a step that points at a button not on show, or at what no
/// finger can reach, throws `GuideStuck` at once.
void AnswerShownGuide(Driver& driver);

/// Answers every step until no guide is up; how many it answered. A guide that stays up with no step to answer, or
/// that takes more than `kMostGuideSteps`, throws `GuideStuck`.
int AnswerGuidesThrough(Driver& driver);

}  // namespace Playtest
