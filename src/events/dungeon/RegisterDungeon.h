#pragma once

namespace Game {

/// Nests the dungeon quest in the user record, follows the levels of its rounds, and adds its popup tasks, button,
/// views and the steps it takes in a level's flow.
void RegisterDungeon();

}  // namespace Game
