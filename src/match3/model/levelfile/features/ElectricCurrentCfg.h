#pragma once

#include <optional>

#include "match3/model/TilePos.h"

namespace Game {

/// The path of one electric current: a chain of cells from its head to its tail.
class UShapeList {
public:
    std::vector<TilePos> TilePoints;

    static UShapeList Parse(std::string_view text);
    /// Written from the end with the smaller key, so that equal chains give equal texts.
    std::string CreateCfgString() const;
    std::string ToString() const;

    int Count() const { return static_cast<int>(TilePoints.size()); }
    TilePos Head() const { return TilePoints.front(); }
    TilePos Tail() const { return TilePoints.back(); }
    /// Whether the cell is either end.
    bool IsHead(TilePos cell) const { return !TilePoints.empty() && (cell == Head() || cell == Tail()); }
    bool Contains(TilePos cell) const;
    bool IsConnected(TilePos first, TilePos second) const;

    void AddTilePoint(TilePos cell) { TilePoints.push_back(cell); }
    /// Lengthens the chain by a path that starts or stops at one of its ends; answers whether it did.
    bool AddRangeTilePoints(std::vector<TilePos> path);
    /// Takes the cell off whichever end it is; answers whether it was one.
    bool RemoveHead(TilePos cell);
};

/// All the current lines of one page.
class ElectricCurrentCfg {
public:
    std::vector<UShapeList> UShapeLists;

    void Parse(const std::vector<std::string>& texts);
    std::vector<std::string> GetArrayList() const;
    void Clear() { UShapeLists.clear(); }
    int Count() const { return static_cast<int>(UShapeLists.size()); }

    const UShapeList* GetUShapeList(TilePos cell) const;
    bool IsContains(TilePos cell) const { return GetUShapeList(cell) != nullptr; }
    bool IsHead(TilePos cell) const;
    bool IsContainsNoHead(TilePos cell) const;
    bool IsConnected(TilePos first, TilePos second) const;

    void AddUShapeList(std::vector<TilePos> cells) { UShapeLists.push_back({std::move(cells)}); }
    void AddRangeUShapeList(const std::vector<TilePos>& path);
    void RemoveHead(TilePos cell);
    std::optional<UShapeList> RemoveUShapeList(TilePos cell);
};

}  // namespace Game
