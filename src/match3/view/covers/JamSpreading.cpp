/*
 * Spreads jam to one random neighbouring tile per move, unless jam was broken in the meantime. A
 * starting move arms the spread, and the jam step of settling or the next move, whichever comes
 * first, carries it out. CheckSpreadJam then draws sources and neighbours at random until one tile
 * can take the jam.
 */
#include "match3/view/covers/JamSpreading.h"

namespace Game {
namespace {

// The list must not be empty. The drawn cell is removed, so no cell is tried twice from the same
// list.
TilePos DrawFrom(std::vector<TilePos>& cells) {
    const auto drawn = cells.begin() + Random::Rules().Index(cells.size());
    const TilePos cell = *drawn;
    cells.erase(drawn);
    return cell;
}

}  // namespace

// A move made before the board has settled must not save the player the previous move's jam.
void JamSpreading::OnMoveStarting(const Ref<ElementNode>&, const Ref<ElementNode>&) {
    SpreadIfDue();
    _spreadJam = true;
}

bool JamSpreading::OnSettling(Settling step) {
    if (step == Settling::Jam) {
        SpreadIfDue();
    }
    return false;
}

void JamSpreading::SpreadIfDue() {
    // Both flags are cleared whatever the outcome, so a second call before the next move does
    // nothing.
    const bool wasBroken = std::exchange(DidBreakJam, false);
    if (std::exchange(_spreadJam, false) && !wasBroken) {
        CheckSpreadJam();
    }
}

bool JamSpreading::CheckSpreadJam() {
    for (std::vector<TilePos> sources = FindSources(); !sources.empty();) {
        // All neighbours of one source are tried before another source is drawn, so the search
        // fails only when no source has a free neighbour.
        for (std::vector<TilePos> neighbours = GetRoundingTileData(DrawFrom(sources)); !neighbours.empty();) {
            const TilePos cell = DrawFrom(neighbours);
            if (!Tiles().GetTileCoverNode(cell) && Page().CheckTileCanSpreadJam(cell)) {
                SpreadTo(cell);
                return true;
            }
        }
    }
    return false;
}

std::vector<TilePos> JamSpreading::FindSources() const {
    std::vector<TilePos> sources;
    for (const TilePos cell : Page().Window()) {
        if (Page().IsTileCoverJam(cell) && Page().GetTileCover(cell)->Status == MatchStatus::None &&
            !Page().IsCovered(cell)) {
            sources.push_back(cell);
        }
    }
    return sources;
}

std::vector<TilePos> JamSpreading::GetRoundingTileData(TilePos cell) const {
    using enum TileDirection;
    std::vector<TilePos> neighbours;
    for (const TileDirection side : {Up, Right, Down, Left}) {
        if (const TilePos near = cell.Step(side); !Page().IsTileEmpty(near) && !Page().GetTileAt(near)->IsEmpty()) {
            neighbours.push_back(near);
        }
    }
    return neighbours;
}

void JamSpreading::SpreadTo(TilePos cell) {
    constexpr float kSpreadSeconds = 0.3f;
    TileData& tile = *Page().GetTileAt(cell);
    tile.SpreadTileCover(TileCoverType::Jam, TileCoverLevel::Lv1);
    // The model holds the jam at once, but the status keeps it from being a source or joining its
    // neighbours until the animation is over.
    tile.Cover->Status = MatchStatus::Actioning;
    Tiles().CreateJamSpreadAnimation2(cell);
    After(kSpreadSeconds, [this, cell, cover = tile.Cover] {
        // The status must be reset before the neighbours are updated, because JoinedCoverNode
        // joins only covers whose status is None.
        cover->Status = MatchStatus::None;
        Tiles().CreateTileCover(cell);
        Tiles().UpdateCoverJamAround(cell);
    });
    CorrectGoal(GoalType::Jam, -1);
}

}  // namespace Game
