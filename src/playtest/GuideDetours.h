#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Playtest {

class Driver;

/// An input that a guide's step lets through besides the one it asks for, as a player gives it who looks away, taps
/// twice or reaches for the wrong end of a drag.
enum class Detour {
    /// The back key.
    Back,
    /// A tap on the guide's shade, away from its hole and from what it raises: near an edge of the screen, on each
    /// side of the hole, and over its text box.
    Shade,
    /// The asked answer, given twice in a row: a second tap on the same control, or the drag made again.
    Again,
    /// For a drag: a tap on the lit cell that the drag begins at.
    Source,
    /// For a drag: a tap on its lit target, a cell or the control that the drag ends on.
    Target,
    /// For a drag: the drag made the other way, from its target to its source; for a lesson's swap, the same.
    Reverse,
    /// For a drag or swap whose hole lights more than its two ends: a drag from a lit cell to another lit cell or lit
    /// control that takes a drop, but for the asked one either way; for a lesson's swap, to a lit cell beside it.
    Aside,
    /// The guide's skip button, where its step shows one.
    Skip,
    /// Another control that a finger reaches while the step shows than the one it asks for: one inside what the step
    /// raises (a card's picture beside its button), or one that its hole or its shade lets a tap through to.
    Beside,
    /// The game closed and started again.
    Restart,
};

std::span<const Detour> AllDetours();
std::string_view NameOf(Detour detour);
std::optional<Detour> DetourNamed(std::string_view name);

/// Gives `detour` to the step of a guide on show (as `ShownGuideStep` finds it), and lets the game answer it for a
/// moment. False, with nothing done, where that step does not let it through: a step that asks for no drag has no
/// source to tap. After a restart the game is at home again. `which` picks one of the controls beside what the step
/// asks for, of the points of its shade or of its other drags, counted from 0; there is only one of each other input.
bool TakeDetour(Driver& driver, Detour detour, size_t which = 0);

/// What `TakeDetour` would do to the step on show, in words; nothing where it lets no such input through.
std::optional<std::string> DescribeDetour(Detour detour, size_t which = 0);

/// The inputs that the step on show lets through, in the order of `AllDetours`.
std::vector<Detour> DetoursOfShownStep();

/// Answers the guide on show as asked up to its step `step`, counted from 0, and waits for that step to show; false
/// where the guide ended before it.
bool AnswerUpToStep(Driver& driver, int step);

/// Answers the guides on show until none is up, as a player does after a detour: a step whose target lies under a
/// popup that the detour opened (any but `keptView`) is answered once the player has closed that popup by Back.
void AnswerOnAfterDetour(Driver& driver, const std::string& keptView);

/// The popup on top, under a merge guide's layer; empty for none.
std::string TopPopupUnderGuide();

}  // namespace Playtest
