/*
 * Describes a wall by cell, side, type and level, and builds its matching queue on demand.
 */
#pragma once

#include <optional>

#include "match3/model/TilePos.h"
#include "match3/model/clearing/MatchingQueue.h"

namespace Game {

/// A wall on one side of a cell, which pieces neither fall nor swap through.
class TileWall : public CoverFlags {
public:
    TilePos Pos;
    TileWallType WallType = TileWallType::Wall;
    int WallLevel = TileWallLevel::Lv1;
    TileDirection Direction = TileDirection::Up;

    TileWall(TileWallType type, int level, TileDirection direction, TilePos pos)
        : Pos(pos), WallType(type), WallLevel(level), Direction(direction) {}
    TileWall(std::string_view text, TilePos pos);

    std::string CreateTileWallString() const;

    // Made at the first call from the type and level held at that time; later calls return the
    // same queue.
    MatchingWallQueue& GetMatchingWallQueue() { return _queue ? *_queue : _queue.emplace(WallType, WallLevel); }
    // Has no lower bound, while IsActive compares with None exactly, so call it on an active wall.
    void ReduceWallLevel() { --WallLevel; }
    bool IsActive() const { return WallType != TileWallType::None && WallLevel != TileWallLevel::None; }
    // Does not look at the level; that is left to IsActive.
    bool IsClearable() const { return !IsCovered() && WallType == TileWallType::Wall; }

private:
    std::optional<MatchingWallQueue> _queue;
};

}  // namespace Game
