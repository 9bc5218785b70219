#pragma once

#include <array>

#include "match3/model/TilePos.h"

/// The cells around a piece.
namespace Game::MatrixPoint {

/// The twelve cells that can make a shape with a piece, named for a piece that has just moved up.
enum Index { LEFT1, LEFT2, RIGHT1, RIGHT2, UP1, UP2, DOWN1, DOWN2, LEFTUP, RIGHTUP, LEFTDOWN, RIGHTDOWN, COUNT };

constexpr TilePos MatrixPoints[COUNT] = {{0, -1}, {0, -2}, {0, 1},   {0, 2},  {-1, 0}, {-2, 0},
                                         {1, 0},  {2, 0},  {-1, -1}, {-1, 1}, {1, -1}, {1, 1}};

/// The four sides, clockwise from the top.
constexpr TilePos RoundingOffset[] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
/// The cell itself and its four sides.
constexpr TilePos RoundingOffset2[] = {{0, 0}, {-1, 0}, {0, 1}, {1, 0}, {0, -1}};
/// All eight neighbours, in reading order.
constexpr TilePos RoundingOffset3[] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};
constexpr TileDirection RoundingDirections[] = {TileDirection::Up, TileDirection::Left, TileDirection::Down,
                                                TileDirection::Right};

}  // namespace Game::MatrixPoint
