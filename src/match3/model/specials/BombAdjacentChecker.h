#pragma once

#include "match3/view/elements/ElementNode.h"

/// Thins out the fireballs of bombs that go off together. What they clear stays the same.
namespace Game::BombAdjacentChecker {

/// Sorts the bombs into reading order, and makes a dud of each that lies beside a full bomb before it.
void CheckAdjacentBombs(std::vector<Ref<ElementNode>>& bombs);

}  // namespace Game::BombAdjacentChecker
