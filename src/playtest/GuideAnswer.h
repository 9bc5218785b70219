#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/core/Ref.h"

namespace Game {
class GuideMainView;
}

namespace Playtest {

class Driver;

/// A guide that is still up as it was after the player did what it asked: the player cannot go on.
struct GuideStuck : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What the guides of the game show now, a part for each that is up (the home screen's and a popup's overlay, a
/// level's lesson and its new element's popup, a guide of the merge game); empty when none is.
std::string GuidesShown();

/// Whether a guide is up that the player must follow before anything else answers.
bool IsGuideUp();

/// Does `act`, which answers the guides on show as a player would, and waits for them to move on. An answer counts
/// only then: a guide still up as it was throws `GuideStuck`, which names the guide and its step, and `answer`.
void AnswerGuide(Driver& driver, const std::string& answer, const std::function<void()>& act);

/// The overlay of the home screen or of a popup, when one is on show with something to point at or say.
Engine::Ref<Game::GuideMainView> ShownGuideOverlay();

/// Taps what the overlay on show points at, as a player does, or the screen where it only explains; the tap counts
/// as `AnswerGuide` says. Hears what the player is about to do before it is done.
void FollowGuideOverlay(Driver& driver, const std::function<void(const std::string& deed)>& onDeed);

}  // namespace Playtest
