#pragma once

namespace Game {

/// The simple and layered obstacles: their views and their rules.
void RegisterObstacles();

}  // namespace Game
