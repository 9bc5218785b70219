#pragma once

#include "match3/model/TilePos.h"
#include "match3/model/board/Goal.h"

namespace Game {

/// A rectangle of cells that stays covered until it has collected enough pieces of one kind.
struct CurtainCfg {
    /// The top-left cell.
    TilePos Pos;
    int Width = 2;
    int Height = 2;
    GoalType Collects = GoalType::Normal_1;
    int GoalNum = 10;
    /// Among curtains that collect the same, the lowest is served first.
    int Index = 0;

    static CurtainCfg Parse(std::string_view text);
    std::string CreateCfgString() const;

    int Key() const { return Pos.Key(); }
    TileRange Area() const { return TileRange::Block(Pos, Width, Height); }
    bool WithIn(TilePos cell) const { return Area().Contains(cell); }
    /// Whether the rectangle can lie on a page.
    bool IsUsable() const;
};

/// A curtain on the board being played.
struct CurtainData : CurtainCfg {
    /// What the curtain still needs.
    GoalItem Item;

    explicit CurtainData(const CurtainCfg& cfg) : CurtainCfg(cfg), Item(cfg.Collects, cfg.GoalNum) {}
};

}  // namespace Game
