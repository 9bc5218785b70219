#pragma once

#include <string>
#include <vector>

namespace Game {
class TilePageLayer;
}

namespace Playtest {

/// What is wrong with a board that has settled: a view that is not where its element is, a status that was never
/// given back, a match that nobody noticed, a piece left hanging. The player would see each, but no log would tell.
std::vector<std::string> AuditBoard(const Game::TilePageLayer& board);

}  // namespace Playtest
