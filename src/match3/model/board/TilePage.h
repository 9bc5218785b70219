#pragma once

#include <set>

#include "match3/model/CellMap.h"
#include "match3/model/board/ShelfData.h"
#include "match3/model/board/TileData.h"
#include "match3/model/board/TileGenerator.h"
#include "match3/model/board/WinRandom.h"
#include "match3/model/elements/ElementData.h"
#include "match3/model/levelfile/LevelCfg.h"
#include "match3/model/matching/MatchMatrixHint.h"

namespace Game {

class ElementTeslaMachine;

/// The board of one page as it is being played: tiles, elements, and the features that spread over several cells.
/// Every decision of the rules reads this, never the views. Lookups off the board find nothing.
class TilePage {
public:
    /// The jigsaw pieces that the page still needs.
    int NeededJigsawPieces = 0;
    /// Whether new pieces may favour the colour that the first curtain collects.
    bool IsOpenProtect;

    /// Builds a board without ready-made matches and with at least one move, as far as the level allows.
    TilePage(std::shared_ptr<TilePageCfg> pageCfg, std::shared_ptr<LevelCfg> levelCfg, bool isOpenProtect = false);

    /// Whether the board that the level starts with offers a move, or would once the game reshuffled it: a level
    /// without one is lost at its start, every try. The board is dealt from a generator of its own, so the answer is
    /// the same on every call and the rules' draws are left as they were.
    static bool HasStartMove(const LevelCfg& level);

    LevelCfg& GetLevelCfg() const { return *_levelCfg; }
    const TilePageCfg& GetTilePageCfg() const { return *_tilePageCfg; }

    // Tiles.

    /// The box around all the tiles.
    const TileRange& Range() const { return _range; }
    /// The part of the page that is shown and played.
    const TileRange& Window() const { return _window; }
    int TotalRowNum() const { return _range.RowCount(); }
    int TotalColNum() const { return _range.ColCount(); }
    int TileCount() const { return _tileCount; }
    bool IsEmpty() const { return _tileCount == 0; }
    TileData* GetTileAt(TilePos cell) const { return _tileDatas[cell].get(); }
    bool IsTileActive(TilePos cell) const { return _window.Contains(cell); }
    bool IsTileInPageRange(TilePos cell) const { return _range.Contains(cell); }
    bool IsTileEmpty(TilePos cell) const { return !IsTileActive(cell) || !GetTileAt(cell); }
    bool IsTileEnter(TilePos cell) const { return GetTileAt(cell) && GetTileAt(cell)->Type == TileType::Enter; }
    bool IsTileExit(TilePos cell) const { return GetTileAt(cell) && GetTileAt(cell)->Type == TileType::Exit; }
    bool IsTileProtected(TilePos cell) const { return GetTileAt(cell) && GetTileAt(cell)->Protected; }

    // Covers and walls. A cover without levels left counts as gone.

    /// The kind of the top cover.
    TileCoverType GetTileCoverType(TilePos cell) const;
    std::shared_ptr<TileCover> GetTileCover(TilePos cell) const;
    std::shared_ptr<TileCover> GetTopCover(TilePos cell) const;
    void RemoveTileCover(TilePos cell);
    void RemoveTopCover(TilePos cell);
    bool IsTileCoveredHay(TilePos cell) const { return GetTileCoverType(cell) == TileCoverType::Ice; }
    bool IsTileCoveredWall(TilePos cell) const { return GetTileCoverType(cell) == TileCoverType::Wall; }
    bool IsCoveredCarpet(TilePos cell) const { return GetTileAt(cell) && GetTileAt(cell)->IsCoveredCarpet; }
    bool IsTileCoverJam(TilePos cell) const { return GetTileAt(cell) && GetTileAt(cell)->IsCoverJam(); }
    bool IsCoveredJigsaw(TilePos cell) const { return GetJigsawData(cell) != nullptr; }
    bool IsCoveredCurtain(TilePos cell) const { return GetCurtainData(cell) != nullptr; }
    /// Nothing enters or leaves such a cell.
    bool IsCoveredImmovable(TilePos cell) const { return IsCoveredCurtain(cell) || IsCoveredJigsaw(cell); }
    /// Out of play for now: nothing is put there, and what lies there does not act.
    bool CheckTileForbid(TilePos cell) const { return IsCoveredImmovable(cell) || IsTileProtected(cell); }
    bool IsCovered(TilePos cell) const {
        return GetTileCoverType(cell) != TileCoverType::None || IsCoveredImmovable(cell);
    }
    /// No blanket is laid on any board.
    bool IsCoveredBlanket(TilePos) const { return false; }
    bool CheckTileCanSpreadJam(TilePos cell) const;
    /// The wall on a side of a cell, whichever of the two tiles stores it.
    std::shared_ptr<TileWall> GetTileWall(TilePos cell, TileDirection side) const;
    void RemoveTileWall(const TileWall& wall);

    // Elements. A large one is found under each of its cells.

    const ElementPtr& GetElementAt(TilePos cell) const { return _elementDatas[cell]; }
    /// Every element once, in reading order of their pivots.
    std::vector<ElementPtr> Elements() const;
    void SetElement(ElementPtr element);
    /// Frees the cells that this element holds.
    void RemoveElement(const ElementData& element);
    /// Frees one cell of a large element, unless it is the pivot.
    void RemoveElementRef(TilePos cell);
    void ExchangeElement(ElementPtr element, ElementPtr toElement);
    void MoveElement(ElementPtr element, TilePos to);
    /// Marks an element as lying under the top cover of its cell, or under none.
    void CheckElementCovered(ElementData& element) const;
    /// Kinds stay on this list after the last of them has gone.
    bool HasElement(ElementType type) const { return _elementTypeSet.contains(type); }
    void TryAddElementType(ElementType type) { _elementTypeSet.insert(type); }
    /// Drops every flying effect's claim on the elements and covers of the page.
    void OnUFOClean();

    // Swaps and moves.

    /// Whether two cells are neighbours without a wall between them.
    bool CheckExchangeable(TilePos first, TilePos second) const;
    /// Whether a piece can pass out of a cell, straight or diagonally.
    bool CheckExchangeable(TilePos cell, TileDirection direction) const;
    bool CheckLinkdedPoint(TilePos first, TilePos second) const;
    void RemoveLinkdedPoint(TilePos first, TilePos second);
    /// The pieces that already stand in a line of three or a square.
    std::vector<ElementPtr> GetMatchingElements() const;
    /// Searches the board for moves; the hint questions below answer from the last search.
    void CheckMovable() { _hints.CheckMatchHints(*this); }
    void CheckRainbowMovable() { _hints.CheckRainbowHints(*this); }
    int GetMatchHintsCount() const { return _hints.GetMatchHintsCount(); }
    bool HasRainbow() const { return _hints.HasRainbow; }
    bool IsFastHints() const { return _hints.IsFastHints(); }
    const MatchHint* GetMatchHint() { return _hints.GetMatchHint(); }

    // Cells kept free for something that is on its way there.

    /// Books all the cells, or none when one is taken already.
    bool SetBookingTile(TilePos cell, int width = 1, int height = 1);
    void RemoveBookingTile(TilePos cell, int width = 1, int height = 1);
    bool IsBookingTile(TilePos cell) const { return _bookingTile.contains(cell); }

    // New pieces, which the caller still has to put on the page.

    TileGenerator* GetTileGenerator(int generatorID);
    TileGenerator& DefaultTileGenerator() { return *GetTileGenerator(LevelConstant::DefaultTileGeneratorID); }
    ElementColor RandomColor();
    /// What an entry tile's generator sends next; nothing for other tiles.
    ElementPtr CreateNewElementData(const TileData& tile, const Goal& goal, int moves);
    ElementPtr CreateCompleteElement(const TileData& tile);
    ElementPtr CreateBonusElementData(const TileData& tile) const;
    void OpenProtectRandom();
    void CloseProtectRandom();

    // The counts by which generators keep their bounds.

    static SpecialElementType GetSpecialElementType(const ElementData& element);
    void AddSpecialElement(const ElementData& element);
    void AddSpecialElement(SpecialElementType kind);
    void RemvoeSpecialElement(const ElementData& element) { RemvoeSpecialElement(GetSpecialElementType(element)); }
    void RemvoeSpecialElement(SpecialElementType kind);

    // Scarves, jigsaws and curtains.

    const std::vector<std::shared_ptr<ScarfData>>& ScarfDatas() const { return _scarfDatas; }
    const std::shared_ptr<ScarfData>& GetScarfData(TilePos cell) const { return _scarfCells[cell]; }
    void SetScarfData(std::shared_ptr<ScarfData> scarf);
    void RemoveScarfData(std::shared_ptr<ScarfData> scarf);
    void RemoveScarfData(TilePos cell) { _scarfCells.Remove(cell); }

    const std::vector<std::shared_ptr<JigsawData>>& JigsawDatas() const { return _jigsawDatas; }
    const std::shared_ptr<JigsawData>& GetJigsawData(TilePos cell) const { return _jigsawCells[cell]; }
    void SetJigsawData(std::shared_ptr<JigsawData> jigsaw);
    void RemoveJigsawData(std::shared_ptr<JigsawData> jigsaw);
    void UpdateNeededJigsawPieces();

    const std::vector<std::shared_ptr<CurtainData>>& CurtainDatas() const { return _curtainDatas; }
    const std::shared_ptr<CurtainData>& GetCurtainData(TilePos cell) const { return _curtainCells[cell]; }
    void SetCurtainData(std::shared_ptr<CurtainData> curtain);
    void RemoveCurtainData(std::shared_ptr<CurtainData> curtain);
    /// Whether a curtain still needs things of this goal.
    bool HasElementCollecter(GoalType goal) const { return FindCollecter(goal) != nullptr; }
    /// Counts a piece on the first curtain that needs its colour, and answers with that curtain.
    std::shared_ptr<CurtainData> ElementCollectGoal(ElementColor color);

    // Shelves and machines.

    const std::vector<ShelfData>& ShelfList() const { return _shelfList; }
    /// Answers whether that was the last plate of its shelf.
    bool ClearShelfPlate(TilePos cell);
    const LinkedPoints* GetShelfLinkedPoints(TilePos cell) const;
    int GetShelfPlateCount(TilePos cell) const;
    bool IsSameLastOneCol(TilePos cell, int col) const;
    const std::vector<std::shared_ptr<ElementTeslaMachine>>& TeslaMachineList() const { return _teslaMachineList; }
    std::shared_ptr<ElementTeslaMachine> GetTeslaMachineUnCompleted() const;
    const std::vector<TilePos>& CrystalBallKeyList() const { return _crystalBalls; }

private:
    /// A board dealt only to be looked at says nothing to the player when it cannot be made playable.
    TilePage(std::shared_ptr<TilePageCfg> pageCfg, std::shared_ptr<LevelCfg> levelCfg, bool isOpenProtect,
             bool isTrial);
    /// What the level scene asks of a board when play begins: a move, or a free rainbow with a piece to sweep, or a
    /// reshuffle that finds one.
    bool IsPlayableOrShuffled();

    /// `IsMatchBegin`: one of the matches is made only of pieces whose colours the level file chose.
    struct ReadyMatches {
        std::vector<ElementPtr> Elements;
        bool IsMatchBegin = false;
    };

    void InitBonusColors();
    void InitTiles();
    void InitFeatures();
    void InitTileGenerators();
    void InitElements();
    void InitElement(const ElementCfg& cfg);
    void CheckInitElements();
    void InitElectricCurrents();
    void CheckTileCoveredCarpet(TileData& tile) const;
    void CheckTileCovered(TileData& tile) const;
    void InitSpecialCounts();
    ReadyMatches FindReadyMatches() const;
    bool HasActiveWall(TilePos cell, TileDirection side) const;
    void SetMagicHatEffectType(ElementData& element) const;
    int CountJigsawElements(const JigsawData& jigsaw) const;
    std::shared_ptr<CurtainData> FindCollecter(GoalType goal) const;
    const ShelfData* FindShelf(TilePos cell) const;

    bool _isTrial = false;
    std::shared_ptr<TilePageCfg> _tilePageCfg;
    std::shared_ptr<LevelCfg> _levelCfg;
    TileRange _range;
    TileRange _window;
    int _tileCount = 0;
    CellMap<std::unique_ptr<TileData>> _tileDatas;
    CellMap<ElementPtr> _elementDatas;
    std::set<ElementType> _elementTypeSet;
    std::set<std::pair<TilePos, TilePos>> _linkedPoints;
    std::set<TilePos> _bookingTile;
    MatchMatrixHint _hints;

    std::map<int, TileGenerator> _tileGenerators;
    SpecialCounts _specialElementCounts;
    std::vector<ElementColor> _bonusRandomColors;
    WinRandom _winRandom;

    std::vector<std::shared_ptr<ScarfData>> _scarfDatas;
    std::vector<std::shared_ptr<JigsawData>> _jigsawDatas;
    std::vector<std::shared_ptr<CurtainData>> _curtainDatas;
    CellMap<std::shared_ptr<ScarfData>> _scarfCells;
    CellMap<std::shared_ptr<JigsawData>> _jigsawCells;
    CellMap<std::shared_ptr<CurtainData>> _curtainCells;
    std::vector<ShelfData> _shelfList;
    std::vector<std::shared_ptr<ElementTeslaMachine>> _teslaMachineList;
    std::vector<TilePos> _crystalBalls;
};

}  // namespace Game
