/*
 * Moves a falling element's position along its queue of steps. On each call Advance raises
 * gravity, then speed, then brings x and y closer to the front step, and drops that step once both
 * axes have arrived. FromMovePath keeps the step reached last, from which the next direction is
 * worked out.
 */
#include "match3/model/matching/MoveInfo.h"

#include <algorithm>
#include <cmath>

namespace Game {
namespace {

/// Answers whether the target is reached.
bool MoveTowards(float& value, float target, float step) {
    if (std::abs(target - value) <= step) {
        value = target;
        return true;
    }
    value += target > value ? step : -step;
    return false;
}

int Sign(int value) {
    return (value > 0) - (value < 0);
}

}  // namespace

void MoveInfo::AddMoveTilePos(const MoveTilePos& step) {
    MovePaths.push_back(step);
    // When the path ran out, MoveToNextTilePos had no next cell to compare with, so the direction
    // is set here once a new first step arrives.
    if (MovePaths.size() == 1 && FromMovePath) {
        CheckDirection(FromMovePath->Cell, step.Cell);
    }
}

Vec2 MoveInfo::Advance(Vec2 position, float dt) {
    if (IsEmpty()) {
        return position;
    }
    UpdateVelocity(dt);
    MoveTilePos& to = MovePaths.front();
    to.IsMoveXDone = to.IsMoveXDone || MoveTowards(position.x, to.Position.x, MoveSpeed * dt);
    to.IsMoveYDone = to.IsMoveYDone || MoveTowards(position.y, to.Position.y, MoveSpeed * dt);
    // At most one step ends per call. `to` must not be used after this, because the front is
    // erased.
    if (to.IsMoveDone()) {
        MoveToNextTilePos();
    }
    return position;
}

void MoveInfo::UpdateVelocity(float dt) {
    MoveGravity = std::min(MoveGravity + MoveConstant::GravityAcceleration * dt, MoveConstant::GravityMax);
    MoveSpeed = std::min(MoveSpeed + MoveGravity * dt, MoveConstant::MoveSpeedMax);
}

void MoveInfo::MoveToNextTilePos() {
    FromMovePath = MovePaths.front();
    MovePaths.erase(MovePaths.begin());
    if (!IsEmpty()) {
        CheckDirection(FromMovePath->Cell, MovePaths.front().Cell);
    }
}

void MoveInfo::CheckDirection(TilePos from, TilePos to) {
    using enum TileDirection;
    constexpr TileDirection kDirections[3][3] = {
        {UpLeft, Up, UpRight}, {Left, None, Right}, {DownLeft, Down, DownRight}};
    // Signs reduce a long jump to one table entry: (2,3) to (5,3) gives [2][1], Down. Equal cells
    // keep the old direction.
    if (from != to) {
        MoveDirection = kDirections[Sign(to.Row - from.Row) + 1][Sign(to.Col - from.Col) + 1];
    }
}

}  // namespace Game
