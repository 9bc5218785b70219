#pragma once

#include <optional>

#include "match3/model/TilePos.h"

namespace Game {

/// A set of cells that stays covered until a jigsaw piece has flown to each of them.
class JigsawCfg {
public:
    /// Jigsaws are completed in ascending order of this.
    int Index = 0;

    JigsawCfg() = default;
    JigsawCfg(const std::vector<TilePos>& cells, int index) : Index(index) { AddTilePoints(cells); }
    static JigsawCfg Parse(std::string_view text);

    std::string CreateCfgString() const;

    const std::vector<TilePos>& TilePoints() const { return _cells; }
    bool IsJigsaw(TilePos cell) const;
    /// The anchor: the first cell in reading order.
    TilePos Pos() const;
    int Key() const { return Pos().Key(); }
    TileRange Bounds() const { return _cells.empty() ? TileRange{{0, 0}, {-1, -1}} : TileRange::Bounding(_cells); }

    void AddTilePoint(TilePos cell);
    void AddTilePoints(const std::vector<TilePos>& cells);
    void DeleteTilePoint(TilePos cell) { std::erase(_cells, cell); }
    void DeleteTilePoints(const std::vector<TilePos>& cells);
    /// The cells in connected groups, starting with the group of the cell added last.
    std::vector<std::vector<TilePos>> GetSplitTilePoints() const;

private:
    std::vector<TilePos> _cells;
};

/// A jigsaw on the board being played.
class JigsawData : public JigsawCfg {
public:
    /// The cells still waiting for a piece.
    std::vector<TilePos> TargetTilePoints;
    /// The cells whose piece is on its way.
    std::vector<TilePos> ActioningPoints;

    explicit JigsawData(const JigsawCfg& cfg) : JigsawCfg(cfg), TargetTilePoints(cfg.TilePoints()) {}

    std::optional<TilePos> GetRandomPoint() const;
    void AddActioningPoint(TilePos cell);
    void DidCollect(TilePos cell) { std::erase(ActioningPoints, cell); }
};

}  // namespace Game
