#pragma once

#include "match3/model/TilePos.h"

namespace Game {

/// A numbered set of cells that a crystal ball, pinata or juicer refers to.
class TargetPointCfg {
public:
    int ID = -1;

    TargetPointCfg() = default;
    explicit TargetPointCfg(int id) : ID(id) {}
    TargetPointCfg(int id, const TargetPointCfg& other);
    static TargetPointCfg Parse(std::string_view text);

    std::string CreateCfgString() const;

    const std::vector<TilePos>& TargetPoints() const { return _points; }
    bool Contain(TilePos cell) const;
    void AddPoint(TilePos cell);
    /// Adds the rectangle between two corners.
    void AddPoint(TilePos corner, TilePos opposite);
    void DeletePoint(TilePos cell) { std::erase(_points, cell); }

private:
    std::vector<TilePos> _points;
};

}  // namespace Game
