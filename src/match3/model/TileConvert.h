#pragma once

#include "match3/model/TilePos.h"

/// Directions as seen from a tile whose gravity may point any way: "down" is where its pieces fall.
namespace Game::TileConvert {

bool IsStraightDirection(TileDirection direction);
/// The opposite direction; `Down` for `None`.
TileDirection ReverseDirection(TileDirection direction);
/// The board direction of a direction read in the frame of a gravity.
TileDirection TransformDirection(TileGravity gravity, TileDirection direction);
/// One step from a cell, in the frame of a gravity. Without gravity the cell stays.
TilePos TransformTilePos(TileGravity gravity, TileDirection direction, TilePos cell);
/// The gravity that pulls toward a straight direction read in the frame of another.
TileGravity TransformGravity(TileGravity gravity, TileDirection direction);
/// The turn that takes a pattern written for `Up` to the given direction.
RotateAngle GetRotateAngle(TileDirection direction);
TilePos RotateTilePos(RotateAngle angle, TilePos offset);
/// Degrees by which pictures drawn for downward gravity are turned.
float GetTiGravityRotation(TileGravity gravity);
/// The step of a direction on the board plane, where y grows upward. Diagonals step along both axes.
Vec2 GetDirectionVector(TileDirection direction);

}  // namespace Game::TileConvert
