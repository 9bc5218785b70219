#pragma once

#include "match3/model/elements/ElementBase.h"

namespace Game {

/// An element as the level file describes it: what stands on a cell at the start, or what a generator makes.
class ElementCfg : public ElementBase {
public:
    /// The list of target points that a crystal ball or pinata uses, or -1.
    int TargetPointCfgID = -1;
    int Capacity = LevelConstant::CrystalBallCapacity;
    /// Slot machines and magic hats name their rule with this.
    int Param1 = 0;

    /// A plain piece of no fixed colour.
    explicit ElementCfg(TilePos pos = {}) { Pos = pos; }
    ElementCfg(std::string_view text, TilePos pos);
    ElementCfg(ElementType type, int level);
    ElementCfg(ElementType type, ElementColor color);
    /// What a generator makes of one of its special kinds. Only some kinds heed the level.
    ElementCfg(SpecialElementType kind, int level);

    std::string CreateCfgString() const;
    int GetJuicerTargetPointID(int index) const { return index < 1 ? 0 : Key() * 10 + index; }
    /// False when the size cannot lie on a page, or a bar has no direction to lie in.
    bool IsUsable() const;

private:
    void ReadItem(std::string_view key, std::string_view value, std::string_view extra);
};

}  // namespace Game
