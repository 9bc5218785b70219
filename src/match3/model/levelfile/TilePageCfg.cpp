/*
 * Fills a plain page and answers questions about it: which tile, wall or belt belongs to a cell,
 * whether gravity runs in a circle, and what the generators can supply. `TileOrHole` gives wall
 * lookups a tile even where the page has none. The counts by element type start from the
 * generators that entry cells name, so a generator that no entry uses adds nothing to them.
 */
#include "match3/model/levelfile/TilePageCfg.h"

#include "engine/core/Saturate.h"
#include "match3/model/TileConvert.h"

namespace Game {

TilePageCfg::TilePageCfg()
    : Range(TileRange::Block({}, LevelConstant::MaxTileColNumOneScreen, LevelConstant::MaxTileRowNumOneScreen)) {
    for (const TilePos cell : Range) {
        TileCfgs.emplace(cell, TileCfg(cell.Row == 0 ? TileType::Enter : TileType::Normal, cell));
        ElementCfgs.emplace(cell, ElementCfg(cell));
    }
}

bool TilePageCfg::IsEmpty() const {
    // A page without any tiles counts as empty too.
    return std::ranges::all_of(TileCfgs, [](const auto& entry) { return entry.second.IsEmpty(); });
}

// Each cell falls into one other at most: over its portal, or into the neighbour below it by its gravity when that
// neighbour takes pieces from it. Two cells that fall into each other hold still, so only longer circles are loops.
bool TilePageCfg::HasGravityLoop() const {
    const auto next = [this](TilePos cell) -> std::optional<TilePos> {
        // `at` throws for a cell that is not in the map, so a portal's exit must be a stored tile.
        const TileCfg& tile = TileCfgs.at(cell);
        if (tile.IsEmpty() || tile.Gravity == TileGravity::None) {
            return std::nullopt;
        }
        if (tile.TilePortalExit) {
            return tile.TilePortalExit->TilePosExit;
        }
        const TilePos below = TileConvert::TransformTilePos(tile.Gravity, TileDirection::Down, cell);
        const TileCfg* under = GetTileCfg(below);
        if (!under || under->IsEmpty() || under->Gravity == TileGravity::None ||
            TileConvert::TransformTilePos(under->Gravity, TileDirection::Down, below) == cell) {
            return std::nullopt;
        }
        return below;
    };
    enum class Mark { OnPath, Done };
    std::map<TilePos, Mark> marks;
    for (const auto& [start, tile] : TileCfgs) {
        std::vector<TilePos> path;
        std::optional<TilePos> cell = start;
        for (; cell && !marks.contains(*cell); cell = next(*cell)) {
            marks.emplace(*cell, Mark::OnPath);
            path.push_back(*cell);
        }
        // Stopping on a cell of the present path closes a circle: from A to B to C and back, A is
        // still `OnPath`. A `Done` cell belongs to an earlier walk that found no loop.
        if (cell && marks.at(*cell) == Mark::OnPath) {
            return true;
        }
        for (const TilePos walked : path) {
            marks.insert_or_assign(walked, Mark::Done);
        }
    }
    return false;
}

TileCfg TilePageCfg::TileOrHole(TilePos cell) const {
    if (const TileCfg* tile = GetTileCfg(cell)) {
        return *tile;
    }
    TileCfg hole(TileType::None, cell);
    // A new tile falls down by default, which a hole must not do.
    hole.Gravity = TileGravity::None;
    return hole;
}

std::shared_ptr<TileWall> TilePageCfg::GetTileWall(TilePos cell, TileDirection side) const {
    // The pointer is copied because the tile is a temporary; a reference into it would dangle
    // after this line.
    const std::shared_ptr<TileWall> own = TileOrHole(cell).GetTileWall(side);
    // A wall below (2, 3) may be stored as the upper wall of (3, 3), so the neighbour is asked for
    // the opposite side.
    return own ? own : TileOrHole(cell.Step(side)).GetTileWall(TileConvert::ReverseDirection(side));
}

const ConveyorCfg* TilePageCfg::GetConveyor(TilePos cell) const {
    const auto found = std::ranges::find_if(ConveyorCfgs, [=](const ConveyorCfg& belt) { return belt.Contains(cell); });
    return found == ConveyorCfgs.end() ? nullptr : &*found;
}

SlotMachineCfg TilePageCfg::GetSlotMachineCfg(int id) const {
    // An unknown ID falls back to rule 0, and a page without that rule gets the default one.
    const SlotMachineCfg* rule = Lookup(SlotMachineCfgs, SlotMachineCfgs.contains(id) ? id : 0);
    return rule ? *rule : SlotMachineCfg::DefaultCfg(0);
}

std::vector<const TileGeneratorCfg*> TilePageCfg::GetAvailableGeneratorCfgs() const {
    std::vector<const TileGeneratorCfg*> used;
    for (const auto& [cell, tile] : TileCfgs) {
        const TileGeneratorCfg* generator = GetTileGeneratorCfg(tile.TileGeneratorID);
        // Many entry cells may name one generator, so it is added once, at the first cell that
        // names it.
        if (tile.Type == TileType::Enter && generator && std::ranges::find(used, generator) == used.end()) {
            used.push_back(generator);
        }
    }
    return used;
}

int TilePageCfg::GetGeneratorElementLimitCount(ElementType type) const {
    using enum ElementType;
    if (type == Normal || type == Effect || type == CarpetRoll || type == Coin || type == TeslaBall) {
        return 0;
    }
    int count = 0;
    for (const TileGeneratorCfg* generator : GetAvailableGeneratorCfgs()) {
        for (const SpecialElementOdds& odds : generator->SpecialElementOddsCfg) {
            // Kinds without odds are passed over. Limits add up across generators, so 3 and 5 make
            // 8, while a limit of 0, which sets no bound, adds nothing.
            if (odds.Odds > 0 && odds.CreateNewElementCfg().Type == type) {
                count = SaturatingAdd(count, odds.LimitCount);
            }
        }
    }
    return count;
}

int TilePageCfg::GetInitialElementCount(ElementType type) const {
    int count = 0;
    for (const TileGeneratorCfg* generator : GetAvailableGeneratorCfgs()) {
        count += static_cast<int>(std::ranges::count(generator->InitialElementCfgs, type, &ElementCfg::Type));
    }
    return count;
}

}  // namespace Game
