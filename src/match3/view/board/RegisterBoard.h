#pragma once

namespace Game {

void RegisterBoard();

}  // namespace Game
