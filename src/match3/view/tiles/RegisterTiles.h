#pragma once

namespace Game {

/// Registers the board's floor and what lies on it: covers, walls, belts and the rules that go with them.
void RegisterTiles();

}  // namespace Game
