#pragma once

#include <algorithm>

#include "match3/model/TilePos.h"

namespace Game {

/// What an element in a level file and an element on the board have in common.
class ElementBase {
public:
    /// The pivot: the top-left cell of a large element, the start of a bar.
    TilePos Pos;
    int Width = 1;
    int Height = 1;
    ElementType Type = ElementType::Normal;
    ElementColor Color = ElementColor::Random;
    /// For most kinds, the hits still needed.
    int Level = ElementLevel::Lv1;
    EffectType Effect = EffectType::None;
    LockType Lock = LockType::None;
    int LockStrength = LockLevel::None;
    TileDirection Direction = TileDirection::None;
    HideType Hide = HideType::None;
    /// The cells that a piece of chocolate is joined to.
    std::vector<TilePos> LinkedCells;
    std::vector<int> ParamArray;

    int Key() const { return Pos.Key(); }
    TileRange Area() const { return TileRange::Block(Pos, Width, Height); }
    bool IsSingleTile() const { return Width <= 1 && Height <= 1; }
    bool IsPivotPos(TilePos cell) const { return Pos == cell; }
    bool IsRandomColor() const { return Color == ElementColor::Random; }
    bool IsLocked() const { return Lock != LockType::None && LockStrength != LockLevel::None; }

    bool IsEmpty() const {
        return !IsLocked() &&
               (Type == ElementType::None || (Type == ElementType::Effect && Effect == EffectType::None));
    }

    bool ContainLinkedPoint(TilePos cell) const { return std::ranges::find(LinkedCells, cell) != LinkedCells.end(); }
    void RemoveLinkedPoint(TilePos cell) { std::erase(LinkedCells, cell); }

    void AddLinkedPoint(TilePos cell) {
        if (!ContainLinkedPoint(cell)) {
            LinkedCells.push_back(cell);
        }
    }

    /// Tells looks apart: elements with the same id can share a view. -1 for no element.
    int ElementID() const {
        const int kind = static_cast<int>(Type) * 10;
        switch (Type) {
            case ElementType::None: return -1;
            case ElementType::Normal: return kind + static_cast<int>(Color);
            case ElementType::Effect: return kind + static_cast<int>(Effect);
            default: return kind;
        }
    }
};

}  // namespace Game
