#pragma once

#include <map>

#include "match3/model/levelfile/TileCfg.h"
#include "match3/model/levelfile/TileGeneratorCfg.h"
#include "match3/model/levelfile/features/ConveyorCfg.h"
#include "match3/model/levelfile/features/CurtainCfg.h"
#include "match3/model/levelfile/features/ElectricCurrentCfg.h"
#include "match3/model/levelfile/features/JigsawCfg.h"
#include "match3/model/levelfile/features/LinkedCfg.h"
#include "match3/model/levelfile/features/MagicHatRuleCfg.h"
#include "match3/model/levelfile/features/ScarfCfg.h"
#include "match3/model/levelfile/features/SlotMachineCfg.h"
#include "match3/model/levelfile/features/TargetPointCfg.h"

namespace Game {

/// One board of a level file: its cells, their elements and the features that act on them.
class TilePageCfg {
public:
    using TargetPointCfgs = std::map<int, TargetPointCfg>;

    /// Where the page lies within its level.
    TilePos Pos;
    /// The box around the tiles.
    TileRange Range;
    std::map<TilePos, TileCfg> TileCfgs;
    /// Each under its pivot cell only.
    std::map<TilePos, ElementCfg> ElementCfgs;
    std::map<int, TileGeneratorCfg> TileGeneratorCfgs;
    TargetPointCfgs CrystalBallTargetPointCfgs;
    TargetPointCfgs PinataTargetPointCfgs;
    TargetPointCfgs JuicerTargetPointCfgs;
    std::vector<ConveyorCfg> ConveyorCfgs;
    std::vector<ScarfCfg> ScarfCfgs;
    std::vector<JigsawCfg> JigsawCfgs;
    std::vector<CurtainCfg> CurtainCfgs;
    std::map<int, SlotMachineCfg> SlotMachineCfgs;
    MagicHatRuleCfg MagicHatRules;
    LinkedCfg ShelfLinkedCfg;
    ElectricCurrentCfg ElectricCurrents;

    /// A full screen of random pieces, fed from the top row.
    TilePageCfg();
    explicit TilePageCfg(const JsonData& cfg);
    /// What keeps a value from being read as a page, or nothing when it is one: an object whose tile rows, and its
    /// element rows when it has them, are objects. Anything else would be read as a stray board of default cells.
    static std::string ProblemOf(const JsonData& cfg);

    /// Leaves out the lists of target points that nothing on the page uses.
    JsonData CreateTilePageCfgData() const;

    int TotalRowNum() const { return Range.RowCount(); }
    int TotalColNum() const { return Range.ColCount(); }
    bool IsEmpty() const;
    /// Whether the fall leads some cells round in a circle, over which the board would leave a piece hanging.
    bool HasGravityLoop() const;
    bool IsTileEmpty(TilePos cell) const { return !GetTileCfg(cell) || GetTileCfg(cell)->IsEmpty(); }
    const TileCfg* GetTileCfg(TilePos cell) const { return Lookup(TileCfgs, cell); }
    const ElementCfg* GetElementCfg(TilePos cell) const { return Lookup(ElementCfgs, cell); }
    TileGravity GetTileGravity(TilePos cell) const { return TileOrHole(cell).Gravity; }
    std::optional<TileStash> GetTileStash(TilePos cell) const { return TileOrHole(cell).Stash; }
    std::optional<TilePortal> GetTilePortalEnter(TilePos cell) const { return TileOrHole(cell).TilePortalEnter; }
    std::optional<TilePortal> GetTilePortalExit(TilePos cell) const { return TileOrHole(cell).TilePortalExit; }
    /// The wall on a side of a cell, whichever of the two tiles stores it.
    std::shared_ptr<TileWall> GetTileWall(TilePos cell, TileDirection side) const;
    /// Hay lies only on a cell of the board.
    bool IsCoveredHay(TilePos cell) const {
        const TileCfg tile = TileOrHole(cell);
        return !tile.IsEmpty() && tile.TopCoverType() == TileCoverType::Ice;
    }
    const ConveyorCfg* GetConveyor(TilePos cell) const;
    bool IsConveyor(TilePos cell) const { return GetConveyor(cell) != nullptr; }

    const TileGeneratorCfg* GetTileGeneratorCfg(int id) const { return Lookup(TileGeneratorCfgs, id); }
    const TargetPointCfg* GetCrystalBallTargetPointCfg(int id) const { return Lookup(CrystalBallTargetPointCfgs, id); }
    const TargetPointCfg* GetPinataTargetPointCfg(int id) const { return Lookup(PinataTargetPointCfgs, id); }
    const TargetPointCfg* GetJuicerTargetPointCfg(int id) const { return Lookup(JuicerTargetPointCfgs, id); }
    /// The rule with this id, or else rule 0, or else the default.
    SlotMachineCfg GetSlotMachineCfg(int id) const;
    EffectType GetMagicHatRandType(int id) const { return MagicHatRuleCfg(MagicHatRules).GetRandEffectType(id); }
    /// Answers whether there was such a rule.
    bool RemoveSlotRule(int id) { return SlotMachineCfgs.erase(id) > 0; }

    /// The generators that some entry tile names.
    std::vector<const TileGeneratorCfg*> GetAvailableGeneratorCfgs() const;
    /// How many elements of a kind those generators may draw in all, and how many they hand out first.
    int GetGeneratorElementLimitCount(ElementType type) const;
    int GetInitialElementCount(ElementType type) const;

private:
    template <class Key, class Value>
    static const Value* Lookup(const std::map<Key, Value>& map, Key key) {
        const auto found = map.find(key);
        return found == map.end() ? nullptr : &found->second;
    }

    TileCfg TileOrHole(TilePos cell) const;
    void ParseTileCfgs(const JsonData& rows);
    void ParseElementCfgs(const JsonData& rows);
    void ParseFeatures(const JsonData& cfg);
    void WriteRows(JsonData& cfg) const;
    void WriteTargetPoints(JsonData& cfg) const;
};

}  // namespace Game
