#pragma once

namespace Game {

/// Both houses, with their story and their popup tasks.
void RegisterRooms();

}  // namespace Game
