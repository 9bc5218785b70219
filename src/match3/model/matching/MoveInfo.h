#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "match3/model/TilePos.h"

namespace Game {

/// One step of a falling element's path.
struct MoveTilePos {
    TilePos Cell;
    /// The centre of the element when it stands there.
    Vec2 Position{};
    bool IsMoveXDone = false;
    bool IsMoveYDone = false;
    /// Way-points and the entrance's pull for a path through a portal. The board passes a portal in one straight
    /// step, so nothing sets them yet; they travel with the step when it is copied.
    Vec2 PortalExit_1{};
    Vec2 PortalExit_2{};
    Vec2 PortalEnter_1{};
    Vec2 PortalEnter_2{};
    TileGravity PortalEnterGravity = TileGravity::Down;

    bool IsMoveDone() const { return IsMoveXDone && IsMoveYDone; }
};

/// The way that a falling element still has to go, and how fast it is going.
/// It lasts until the element comes to rest, so a piece that falls on keeps its speed.
class MoveInfo {
public:
    /// The steps not yet reached; the element heads for the first.
    std::vector<MoveTilePos> MovePaths;
    /// The step reached last.
    std::optional<MoveTilePos> FromMovePath;
    float MoveSpeed = MoveConstant::MoveSpeedStart;
    float MoveGravity = MoveConstant::GravityStart;
    /// Of the current or last step.
    TileDirection MoveDirection = TileDirection::Down;
    /// Where the path ran out, once it has.
    std::optional<TilePos> EndTilePos;
    /// The cells that this fall has left. A fall never leads back into one, so a ring of cells that feed each other
    /// comes to rest instead of turning for ever.
    std::vector<TilePos> LeftCells;

    bool IsEmpty() const { return MovePaths.empty(); }
    bool HasLeft(TilePos cell) const { return std::ranges::find(LeftCells, cell) != LeftCells.end(); }
    void AddMoveTilePos(const MoveTilePos& step);
    /// Accelerates, then moves a position along the path for one frame.
    Vec2 Advance(Vec2 position, float dt);
    void UpdateVelocity(float dt);

private:
    void MoveToNextTilePos();
    void CheckDirection(TilePos from, TilePos to);
};

}  // namespace Game
