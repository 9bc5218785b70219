#pragma once

#include <memory>
#include <optional>

#include "match3/model/TilePos.h"
#include "match3/model/board/UFOLocks.h"
#include "match3/model/clearing/MatchingQueue.h"

namespace Game {

/// Petals, carpet, jam or grass under an element, or hay or a wall cover over it.
class TileCover : public UFOLocks {
public:
    TilePos Pos;
    TileCoverType CoverType = TileCoverType::Petal;
    int CoverLevel = TileCoverLevel::Lv1;
    MatchStatus Status = MatchStatus::None;
    /// A bush or hydrangea is still laying this cover, so nothing can clear it yet.
    bool Creating = false;

    TileCover(TileCoverType type, int level, TilePos pos) : Pos(pos), CoverType(type), CoverLevel(level) {}
    TileCover(std::string_view text, TilePos pos);

    std::string CreateTileCoverString() const;

    /// The hits waiting to be applied. The queue starts from the level that the cover has when first asked.
    MatchingCoverQueue& GetMatchingCoverQueue();
    void ReduceCoverLevel() { --CoverLevel; }
    void AddCoverLevel() { ++CoverLevel; }
    void UpdateCoverLevel(int level) { CoverLevel = level; }

    bool IsClearable(MatchType matchType) const;
    /// Whether one more flying effect may choose this cover.
    bool IsCanLocked() const { return GetLockUFOCount() < CoverLevel; }

private:
    std::optional<MatchingCoverQueue> _queue;
};

}  // namespace Game
