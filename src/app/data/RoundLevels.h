#pragma once

#include <functional>
#include <optional>

#include "match3/model/board/Level.h"

namespace Game {

/// Where an event that plays rounds of its own in place of the next level (the music hall's) says which round is
/// due: `UserData::GetCurrentLevel` then answers with that round's level.
struct RoundLevels {
    /// None outside the event's rounds.
    static std::function<std::optional<Level>()>& Due();
    /// How many times the player has joined the event, which the analytics record of a round's level carries.
    static std::function<int()>& JoinNum();
};

}  // namespace Game
