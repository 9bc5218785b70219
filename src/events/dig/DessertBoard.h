#pragma once

#include <optional>
#include <vector>

#include "engine/core/Random.h"
#include "framework/coding/IZDCoding.h"

namespace Game {

/// One cell of the dig board, under its biscuit.
class DessertBoardCell final : public Zendal3D::IZDCoding {
public:
    DessertBoardCell() = default;
    explicit DessertBoardCell(int cellID) : CellID(cellID) {}

    int CellID = 0;
    /// The shape lying under the cell, 0 for none.
    int TargetID = 0;
    bool Revealed = false;

    void EncodeWithCoder(Zendal3D::ZDEncoder& coder) const override;
    void InitWithCoder(const Zendal3D::ZDDecoder& decoder) override;
};

/// A dessert hidden under the biscuits: a rectangle of cells, collected once every one of them is dug.
class DessertTargetShape final : public Zendal3D::IZDCoding {
public:
    DessertTargetShape() = default;
    DessertTargetShape(int id, int width, int height) : ID(id), Width(width), Height(height) {}

    int ID = 0;
    /// Columns and rows covered upright.
    int Width = 0;
    int Height = 0;
    std::vector<int> TargetCellIDs;
    bool IsCollected = false;
    /// Lies turned: its width runs down the rows.
    bool Horizontal = false;

    int Area() const { return Width * Height; }
    void AddPosition(int cellID) { TargetCellIDs.push_back(cellID); }
    void RemovePosition(int cellID);
    void ClearPosition() { TargetCellIDs.clear(); }
    void SetHorizontal(bool horizontal) { Horizontal = horizontal; }

    void EncodeWithCoder(Zendal3D::ZDEncoder& coder) const override;
    void InitWithCoder(const Zendal3D::ZDDecoder& decoder) override;
};

/// A square grid of biscuits with dessert shapes hidden under them. Cell id = row × side + column.
class DessertBoard final : public Zendal3D::IZDCoding {
public:
    DessertBoard() = default;
    /// `seed` starts the board's own generator, which random placement draws from.
    explicit DessertBoard(int boardSize, uint64_t seed = 0);

    int BoardSize = 0;
    std::optional<std::vector<DessertBoardCell>> Board;
    std::vector<DessertTargetShape> Targets;

    const DessertBoardCell* GetBoardCell(int index) const;
    bool IsCellRevealed(int row, int col) const;
    bool IsCellRevealed(int cellId) const;
    const DessertTargetShape* GetTargetShape(int index) const;
    void AddTargetShape(int id, int count);

    /// Places the shapes at random, largest first; false when one found no room in 100 tries.
    bool PlaceAllTargets();
    bool CanPlace(int row, int col, int width, int height) const;
    /// Places the first six shapes where the layout table puts them for the level.
    void PlaceTargetByConfig(int level);
    void ClearBoardTarget();
    /// Makes sure every shape lies on cells that hold it, so that the level can be finished: a shape that the
    /// placements left without its cells is put in the first room that fits it, and one that fits nowhere is taken
    /// off the board. Answers the number of shapes taken off.
    int SecureAllTargets();

    /// Uncovers a cell; true with the id of the shape under it, false when it was uncovered already or holds none.
    bool RevealCell(int cellId, int& revealedTargetID);
    /// The index of the shape that this dig completed, else -1.
    int CheckTargetCollected(int targetID, int cellId);
    bool AllTargetsCollected() const;
    int GetCurCollectTargetNum() const;
    int GetMaxCollectTargetNum() const { return static_cast<int>(Targets.size()); }

    void EncodeWithCoder(Zendal3D::ZDEncoder& coder) const override;
    void InitWithCoder(const Zendal3D::ZDDecoder& decoder) override;

private:
    bool HoldsItsCells(const DessertTargetShape& shape) const;
    void Place(DessertTargetShape& shape, int row, int col, int rows, int cols, bool turned);
    void Lift(DessertTargetShape& shape);

    Random _rng;
};

}  // namespace Game
