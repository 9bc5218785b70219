/*
 * Turns directions, offsets and gravities into one another, mostly by rotating around a clockwise
 * ring of eight directions. Directions read relative to a gravity go through TransformDirection
 * first, and the cell and gravity conversions build on its result. Nothing here keeps state.
 */
#include "match3/model/TileConvert.h"

#include <algorithm>
#include <array>

namespace Game::TileConvert {
namespace {

using enum TileDirection;

// The enum values are bits, not angles, so this order supplies the geometry. Neighbours are 45
// degrees apart.
constexpr std::array kClockwise = {Up, UpRight, Right, DownRight, Down, DownLeft, Left, UpLeft};

TileDirection TurnClockwise(TileDirection direction, int quarters) {
    const auto* const found = std::ranges::find(kClockwise, direction);
    // None is not in the ring and comes back unchanged.
    if (found == kClockwise.end()) {
        return direction;
    }
    const auto at = static_cast<size_t>(found - kClockwise.begin());
    // A quarter turn is two places. Left sits at 6, so one quarter gives (6 + 2) % 8 = 0, which is
    // Up.
    return kClockwise[(at + 2 * static_cast<size_t>(quarters)) % kClockwise.size()];
}

}  // namespace

bool IsStraightDirection(TileDirection direction) {
    return direction == Up || direction == Left || direction == Down || direction == Right;
}

TileDirection ReverseDirection(TileDirection direction) {
    const TileDirection reversed = TurnClockwise(direction, 2);
    // Half a turn changes every direction in the ring, so an unchanged result can only mean None.
    return reversed == direction ? Down : reversed;
}

TileDirection TransformDirection(TileGravity gravity, TileDirection direction) {
    switch (gravity) {
        case TileGravity::Left: return TurnClockwise(direction, 1);
        case TileGravity::Up: return TurnClockwise(direction, 2);
        case TileGravity::Right: return TurnClockwise(direction, 3);
        default: return direction;
    }
}

TilePos TransformTilePos(TileGravity gravity, TileDirection direction, TilePos cell) {
    // TransformDirection would pass the direction through for None and the cell would still move,
    // hence this test. It relies on Down being the first and Up the last real gravity.
    const bool pulls = gravity >= TileGravity::Down && gravity <= TileGravity::Up;
    return pulls ? cell.Step(TransformDirection(gravity, direction)) : cell;
}

TileGravity TransformGravity(TileGravity gravity, TileDirection direction) {
    if (gravity == TileGravity::None) {
        return gravity;
    }
    switch (TransformDirection(gravity, direction)) {
        case Up: return TileGravity::Up;
        case Left: return TileGravity::Left;
        case Down: return TileGravity::Down;
        case Right: return TileGravity::Right;
        // Diagonals name no single gravity, so the old one stays.
        default: return gravity;
    }
}

RotateAngle GetRotateAngle(TileDirection direction) {
    switch (direction) {
        case Right: return RotateAngle::Angle90;
        case Down: return RotateAngle::Angle180;
        case Left: return RotateAngle::Angle270;
        default: return RotateAngle::Angle0;
    }
}

TilePos RotateTilePos(RotateAngle angle, TilePos offset) {
    switch (angle) {
        // Rows grow downward, so this turns clockwise: the offset (-1, 0), one up, becomes (0, 1),
        // one to the right.
        case RotateAngle::Angle90: return {offset.Col, -offset.Row};
        case RotateAngle::Angle180: return {-offset.Row, -offset.Col};
        case RotateAngle::Angle270: return {-offset.Col, offset.Row};
        default: return offset;
    }
}

float GetTiGravityRotation(TileGravity gravity) {
    switch (gravity) {
        case TileGravity::Left: return -90;
        case TileGravity::Right: return 90;
        case TileGravity::Up: return 180;
        default: return 0;
    }
}

Vec2 GetDirectionVector(TileDirection direction) {
    const TilePos step = TilePos().Step(direction);
    return Vec2(step.Col, -step.Row);
}

}  // namespace Game::TileConvert
