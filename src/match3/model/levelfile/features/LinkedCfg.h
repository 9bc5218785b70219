#pragma once

#include "match3/model/TilePos.h"

namespace Game {

/// Cells that belong together, such as the plates of one shelf.
class LinkedPoints {
public:
    LinkedPoints() = default;
    explicit LinkedPoints(const std::vector<TilePos>& cells) { AddLinkedPoints(cells); }
    static LinkedPoints Parse(std::string_view text);

    std::string CreateCfgString() const;

    /// Unique among the groups that hold cells.
    int ID() const { return _id; }
    const std::vector<TilePos>& Points() const { return _cells; }
    bool ContainLinkedPoint(TilePos cell) const;

    void AddLinkedPoint(TilePos cell);
    void AddLinkedPoints(const std::vector<TilePos>& cells);
    void MergeLinkedPoint(const LinkedPoints& other) { AddLinkedPoints(other._cells); }
    void RemoveLinkedPoint(TilePos cell) { std::erase(_cells, cell); }
    /// The groups that this one has fallen into; none while it is still connected.
    std::vector<LinkedPoints> ResetLinked() const;

private:
    int _id = 0;
    std::vector<TilePos> _cells;
};

/// All the groups of one page.
class LinkedCfg {
public:
    void Parse(const std::vector<std::string>& texts);
    std::vector<std::string> GetArrayList() const;
    void Clear() { _groups.clear(); }

    const std::vector<LinkedPoints>& LinkedInfo() const { return _groups; }
    int Count() const { return static_cast<int>(_groups.size()); }
    const LinkedPoints* GetLinkedPoints(TilePos cell) const;
    bool IsConnected(TilePos first, TilePos second) const;

    /// Joins the cells, and every group that holds one of them, into one group.
    const LinkedPoints& AddLinkedPoints(const std::vector<TilePos>& cells);
    void RemoveLinkedGroup(int id);
    /// Answers whether the cell's group fell apart.
    bool RemovePoint(TilePos cell);

private:
    LinkedPoints& MergeGroup(const std::vector<int>& ids);
    LinkedPoints& GroupWithID(int id);

    std::vector<LinkedPoints> _groups;
};

}  // namespace Game
