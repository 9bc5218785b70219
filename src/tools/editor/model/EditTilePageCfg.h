#pragma once

#include <map>
#include <memory>

#include "match3/model/levelfile/TilePageCfg.h"
#include "tools/editor/model/EditElementCfg.h"
#include "tools/editor/model/EditTileCfg.h"
#include "tools/editor/model/EditTileGeneratorCfg.h"

namespace LevelEditor {

/// One board page of a level as the editor changes it.
///
/// The tiles, elements, generators and belts live here as shared editable objects that the editor's views hold on to,
/// indexed by cell key: an element is found under every cell that it covers. The target points, scarves, jigsaws,
/// curtains and the rest are edited in the fields of the page itself. `Commit` writes the editable objects back into
/// the page's own fields, which are then the page as the level file stores it.
class EditTilePageCfg : public TilePageCfg {
public:
    static constexpr int kDefaultRows = LevelConstant::MaxTileRowNumOneScreen;
    static constexpr int kDefaultCols = LevelConstant::MaxTileColNumOneScreen;
    static constexpr int kMostGenerators = 11;
    /// Posted with the number of a slot machine rule that the page has dropped.
    static constexpr const char* kRemoveSlotMachineRule = "EditorEvent_RMSlotMachineRule";

    /// The rows and columns that the editor offers, at least the default board's.
    int EditTileRowNum = kDefaultRows;
    int EditTileColNum = kDefaultCols;

    /// The default board: entry tiles in the top row and a random plain piece on every cell.
    EditTilePageCfg();
    explicit EditTilePageCfg(const TilePageCfg& tilePageCfg);

    /// Writes the editable objects into the page's file form.
    void Commit();
    /// The page as the level file stores it, leaving this one as it is.
    TilePageCfg Committed() const;

    // Tiles.
    std::shared_ptr<EditTileCfg> GetEditTileCfg(int row, int col) const {
        return GetEditTileCfg(TilePos::GetKey(row, col));
    }
    std::shared_ptr<EditTileCfg> GetEditTileCfg(int key) const;
    const std::map<int, std::shared_ptr<EditTileCfg>>& EditTileCfgs() const { return _tiles; }
    /// A bare tile of the type in place of whatever the cell had; `None` changes nothing.
    void CreateNewTile(TilePos tilePos, TileType tileType);
    void SetTile(std::shared_ptr<EditTileCfg> tileCfg);
    /// Narrows the bounds to the tiles that are left.
    void RemoveTile(TilePos tilePos);
    /// The stash that covers the cell, whichever of its cells carries it.
    const TileStash* GetStashAt(TilePos tilePos) const;

    // Elements.
    std::shared_ptr<EditElementCfg> GetEditElementCfg(int row, int col) const {
        return GetEditElementCfg(TilePos::GetKey(row, col));
    }
    std::shared_ptr<EditElementCfg> GetEditElementCfg(int key) const;
    /// Every cell with the element that covers it.
    const std::map<int, std::shared_ptr<EditElementCfg>>& EditElementCfgs() const { return _elements; }
    /// Puts the element on every cell that it covers, in place of what those cells held.
    void SetEditElementCfg(const std::shared_ptr<EditElementCfg>& elementCfg);
    void RemoveEditElementCfg(const std::shared_ptr<EditElementCfg>& elementCfg);
    void RemoveEditElementCfg(int row, int col) { RemoveEditElementCfg(TilePos::GetKey(row, col)); }
    void RemoveEditElementCfg(int key);

    // Goal counters: an element counts once however many cells it covers.
    int GetElementCount(ElementType type) const;
    int GetElementCatCount() const;
    int GetElementBear() const;
    /// `None` and `Random` count every crystal ball.
    int GetElementCrystalBall(ElementColor elementColor) const;
    int GetTileStashCount(TileStashType type) const;
    /// Tiles that a carpet has still to reach.
    int GetTileCarpetCount() const;
    int GetTileWallCount() const;
    int GetCoverJamCount() const { return CountBaseCover(TileCoverType::Jam); }
    int GetCoverPetalCount() const { return CountBaseCover(TileCoverType::Petal); }
    int GetCoverGrassCount() const { return CountBaseCover(TileCoverType::Grass); }
    int GetCoverHayCount() const { return CountTopCover(TileCoverType::Ice); }
    int GetCoverWallCount() const { return CountTopCover(TileCoverType::Wall); }

    // Generators.
    std::shared_ptr<EditTileGeneratorCfg> GetEditTileGeneratorCfg(int generatorID) const;
    const std::map<int, std::shared_ptr<EditTileGeneratorCfg>>& EditTileGeneratorCfgs() const { return _generators; }
    /// Null, after an alert, when the page has its eleven.
    std::shared_ptr<EditTileGeneratorCfg> CreateTileGeneratorCfg(int generatorID,
                                                                 const std::vector<ElementColor>& elementColors);
    /// The default rule stays; the entry tiles that named the generator go back to it.
    void DeleteTileGeneratorCfg(int generatorID);
    void ClearTileGenerators() { _generators.clear(); }
    void UpdateTileGeneratorCfgs(const std::vector<ElementColor>& elementColors);

    // Target points, which stay where they are until their map changes.
    TargetPointCfg& CreateCrystalBallTargetPointCfg() { return CreateTargetPoints(CrystalBallTargetPointCfgs); }
    TargetPointCfg& CreatePinataTargetPointCfg() { return CreateTargetPoints(PinataTargetPointCfgs); }
    TargetPointCfg& CopyCrystalBallTargetPointCfg(const TargetPointCfg& targetPointCfg);
    TargetPointCfg& CopyPinataTargetPointCfg(const TargetPointCfg& targetPointCfg);
    /// Also unlinks the crystal balls of the default board's area that used the list.
    void DeleteCrystalBallTargetPointCfg(int id) {
        DeleteTargetPoints(CrystalBallTargetPointCfgs, id, ElementType::CrystalBall);
    }
    void DeletePinataTargetPointCfg(int id) { DeleteTargetPoints(PinataTargetPointCfgs, id, ElementType::Pinata); }
    void ClearCrystalBallTargetPointCfgs() { CrystalBallTargetPointCfgs.clear(); }
    void ClearPinataTargetPointCfgs() { PinataTargetPointCfgs.clear(); }
    void ClearJuicerTargetPointCfgs() { JuicerTargetPointCfgs.clear(); }
    TargetPointCfg& CreateJuicerTargetPointCfg(int cfgID);
    void DeleteJuicerTargetPointCfg(int cfgID) { JuicerTargetPointCfgs.erase(cfgID); }

    // Belts, scarves, jigsaws and curtains, each in the order added.
    const std::vector<std::shared_ptr<EditConveyorCfg>>& EditConveyorCfgs() const { return _conveyors; }
    void AddConveyorCfg(std::shared_ptr<EditConveyorCfg> conveyorCfg);
    void RemoveConveyorCfg(const ConveyorCfg* conveyorCfg);
    /// The belt that runs over the cell.
    const EditConveyorCfg* GetEditConveyor(TilePos tilePos) const;
    void AddScarfCfg(ScarfCfg scarfCfg) { ScarfCfgs.push_back(std::move(scarfCfg)); }
    void RemoveScarfCfg(const ScarfCfg* scarfCfg);
    bool IsScarf(int row, int col) const;
    /// Numbers the area after the ones there.
    void AddJigsawCfg(JigsawCfg jigsawCfg);
    /// Numbers the areas left by their places.
    void RemoveJigsawCfg(const JigsawCfg* jigsawCfg);
    const JigsawCfg* GetJigsawCfg(int row, int col) const;
    bool IsJigsaw(int row, int col) const { return GetJigsawCfg(row, col) != nullptr; }
    int GetTotalJigsawCount() const { return static_cast<int>(JigsawCfgs.size()); }
    int GetTotalJigsawPieces() const;
    int GetElementJigsawPieces() const;
    int GetCreateJigsawPieces() const;
    /// Numbers the curtain after those that collect the same.
    void AddCurtainCfg(CurtainCfg curtainCfg, GoalType goalType);
    int GetCurtainCount(GoalType goalType) const;
    const CurtainCfg* GetCurtainCfg(int row, int col) const;
    const CurtainCfg* GetCurtainCfg(GoalType goalType, int index) const;
    void RemoveCurtainCfg(const CurtainCfg* curtainCfg);
    /// Moves the curtains that collect the same and came after a removed one up by one.
    void RemoveCurtainPriority(GoalType rmGoalType, int rmIndex);

    /// Drops a slot machine rule, and tells the machines that used it.
    bool RemoveSlotRule(int id);

    /// The default board again, without any page-wide feature but the slot machine and magic hat rules.
    void Reset();

    // Placement checks, which change nothing but the belt being drawn. See EditTilePageCfg.Checks.cpp.
    static bool IsFullCovered(const std::vector<TilePos>& checkPoints, const std::vector<TilePos>& coveredPoints);
    static bool IsFullCovered(const CurtainCfg& curtainCfg, const ElementBase& elementCfg);
    static bool IsFullCovered(int row, int col, int width, int height, const ElementBase& elementCfg);
    static bool IsFullCovered(const CurtainCfg& curtainCfg, const CurtainCfg& otherCfg);
    static bool IsFullCovered(const CurtainCfg& curtainCfg, const std::vector<TilePos>& checkPoints);
    static bool IsFullCovered(int row, int col, int width, int height, const std::vector<TilePos>& checkPoints);
    /// The chocolates joined to the one at the cell, that one first, each once.
    void GetAllLinkdedButtons(int row, int col, std::vector<std::shared_ptr<EditElementCfg>>& linkdedButtons) const;
    bool CheckTileStashValid(const TileStash& tileStash) const;
    /// Extends the belt when the touched cell may be its next corner, or closes it on its first.
    bool CheckConveyorCfgValid(EditConveyorCfg& conveyorCfg, TilePos tilePos) const;
    bool Check4TileValid(const EditElementCfg& elementCfg) const;
    bool Check2_2Valid(const EditElementCfg& elementCfg) const;
    bool CheckJuicerValid(const EditElementCfg& elementCfg) const { return CheckRedrawableBlock(elementCfg); }
    bool CheckBushValid(const EditElementCfg& elementCfg) const { return CheckRedrawableBlock(elementCfg); }
    bool CheckCandyBarValid(const EditLineElementCfg& iceCfg) const;
    bool CheckScarfCfgValid(const ScarfCfg& scarfCfg) const;
    bool CheckJigsawCfgValid(const JigsawCfg& jigsawCfg) const;
    /// Only the area's shape: at least two rows and two columns, wherever it lies. The list is not looked at.
    static bool CheckJigsawCfgValid(const JigsawCfg& jigsawCfg, const std::vector<const JigsawCfg*>& deleteJigsaws);
    /// Gathers the smaller curtains that the new one encloses, which it replaces.
    bool CheckCurtainCfgValid(const CurtainCfg& curtainCfg, std::vector<const CurtainCfg*>& deleteCurtains) const;

private:
    void InitEditCfgs();
    void WriteInto(TilePageCfg& page) const;
    int CountBaseCover(TileCoverType type) const;
    int CountTopCover(TileCoverType type) const;
    /// Calls `count` for every element once, under the cell that anchors it.
    template <class Count>
    int CountElements(Count count) const;
    TargetPointCfg& CreateTargetPoints(TargetPointCfgs& lists);
    void DeleteTargetPoints(TargetPointCfgs& lists, int id, ElementType user);

    bool IsUsable(TilePos cell) const;
    bool IsConveyorCell(TilePos cell) const { return GetEditConveyor(cell) != nullptr; }
    bool IsSingleOrEmpty(TilePos cell) const;
    bool KeepsJigsawRule(const std::vector<TilePos>& cells) const;
    bool CheckRedrawableBlock(const EditElementCfg& elementCfg) const;
    /// Whether the element at the cell, and the chocolates joined to it, lie inside the rectangle.
    bool KeepsInside(TilePos cell, const TileRange& area) const;

    std::map<int, std::shared_ptr<EditTileCfg>> _tiles;
    std::map<int, std::shared_ptr<EditElementCfg>> _elements;
    /// Records of nothing that the file had on cells of larger elements, written again while those cover them.
    std::map<int, ElementCfg> _nothingUnder;
    std::map<int, std::shared_ptr<EditTileGeneratorCfg>> _generators;
    std::vector<std::shared_ptr<EditConveyorCfg>> _conveyors;
};

}  // namespace LevelEditor
