#pragma once

#include <string>
#include <string_view>

namespace Game {

/// Frees a player whom a guide's step holds with no way on: a step that cannot be answered for a moment would hold
/// them for good. The guide layers and the guide overlay each keep one and ask it every frame.
class WayOnGuard {
public:
    /// How the game's log begins the error of a guide ended for want of a way on. The playtests fail on it.
    static constexpr std::string_view kNoWayOn = "A guide was ended with no way on";

    /// `why` says why the step on show can no longer be answered, and is empty while it can. True once it has had no
    /// way on for longer than a short grace: the error is logged, and the caller ends its guide.
    bool IsLost(const std::string& why);

private:
    /// How long the step on show has had no way on.
    float _lostSeconds = 0;
};

}  // namespace Game
