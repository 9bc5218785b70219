/*
 * Builds a page from its configuration in a fixed order: cells, the features over them,
 * generators, elements, and last the flags and counts derived from these. Elements need the cells
 * to stand on and the features to know whether they start out covered. CheckInitElements then
 * recolours or deals anew until the page has no chance matches and offers a start. Electric
 * currents, carpet flags and special counts have to wait for that, since each new deal replaces
 * the elements they are read from or written to.
 */
#include "match3/model/board/TilePage.h"

#include "engine/ports/Ports.h"
#include "match3/model/elements/ElementFactory.h"
#include "match3/model/elements/LineElements.h"
#include "match3/model/elements/MachineElements.h"

namespace Game {

TilePage::TilePage(std::shared_ptr<TilePageCfg> pageCfg, std::shared_ptr<LevelCfg> levelCfg, bool isOpenProtect)
    : TilePage(std::move(pageCfg), std::move(levelCfg), isOpenProtect, false) {}

// Both configurations must be non-null. The range is read from the member and not from the
// parameter, which has been moved from by then, so _tilePageCfg has to be declared before _range.
TilePage::TilePage(std::shared_ptr<TilePageCfg> pageCfg, std::shared_ptr<LevelCfg> levelCfg, bool isOpenProtect,
                   bool isTrial)
    : IsOpenProtect(isOpenProtect),
      _isTrial(isTrial),
      _tilePageCfg(std::move(pageCfg)),
      _levelCfg(std::move(levelCfg)),
      _range(_tilePageCfg->Range) {
    const TileRange screen =
        TileRange::Block(_range.First, LevelConstant::MaxTileColNumOneScreen, LevelConstant::MaxTileRowNumOneScreen);
    // Cuts the screen to the page. If a screen took 9 rows, a page with rows 0 to 11 would get a
    // window ending at row 8, and one with rows 0 to 6 a window ending at row 6.
    _window = {_range.First, {std::min(screen.Last.Row, _range.Last.Row), std::min(screen.Last.Col, _range.Last.Col)}};

    InitBonusColors();
    InitTiles();
    InitFeatures();
    InitTileGenerators();
    InitElements();
    CheckInitElements();
    InitElectricCurrents();
    for (const TilePos cell : _range) {
        if (TileData* tile = GetTileAt(cell)) {
            CheckTileCoveredCarpet(*tile);
            CheckTileCovered(*tile);
        }
    }
    InitSpecialCounts();
}

// Tops up the level's own colours with others until there are five: a level with 4 colours gains
// one, a level with 6 keeps its 6.
void TilePage::InitBonusColors() {
    constexpr size_t kFewestBonusColors = 5;
    _bonusRandomColors = _levelCfg->ElementColors;
    for (const ElementColor color : WinRandom::GetRandomGroup(ElementColor::None)) {
        if (_bonusRandomColors.size() < kFewestBonusColors && !_levelCfg->ContainsColor(color)) {
            _bonusRandomColors.push_back(color);
        }
    }
}

void TilePage::InitTiles() {
    for (const auto& [cell, cfg] : _tilePageCfg->TileCfgs) {
        // An empty cell gets no TileData, so GetTileAt gives null for it as well, and callers have
        // to check.
        if (!cfg.IsEmpty()) {
            _tileDatas.Set(cell, std::make_unique<TileData>(cfg));
            ++_tileCount;
        }
    }
}

void TilePage::InitFeatures() {
    for (const ScarfCfg& cfg : _tilePageCfg->ScarfCfgs) {
        SetScarfData(std::make_shared<ScarfData>(cfg));
    }
    for (const JigsawCfg& cfg : _tilePageCfg->JigsawCfgs) {
        SetJigsawData(std::make_shared<JigsawData>(cfg));
    }
    // No element has been placed yet, so nothing is taken off for buried pieces here.
    UpdateNeededJigsawPieces();
    for (const CurtainCfg& cfg : _tilePageCfg->CurtainCfgs) {
        SetCurtainData(std::make_shared<CurtainData>(cfg));
    }
    for (const LinkedPoints& group : _tilePageCfg->ShelfLinkedCfg.LinkedInfo()) {
        _shelfList.emplace_back(group.Points());
    }
    // These act every round, and may only come from a generator later.
    if (_levelCfg->Goals.Contains(GoalType::Croissant)) {
        TryAddElementType(ElementType::Croissant);
    }
    if (_levelCfg->Goals.Contains(GoalType::Octopus)) {
        TryAddElementType(ElementType::Octopus);
    }
}

void TilePage::InitTileGenerators() {
    constexpr int kDefault = LevelConstant::DefaultTileGeneratorID;
    Log::Info("InitTileGenerators 11111: {0}", _tilePageCfg->TileGeneratorCfgs.size());
    for (const auto& [id, cfg] : _tilePageCfg->TileGeneratorCfgs) {
        _tileGenerators.emplace(id, cfg);
    }
    // Leaves an existing entry alone, so a generator that the page configures under the default ID
    // wins over this one.
    _tileGenerators.emplace(kDefault, TileGeneratorCfg(kDefault, _levelCfg->ElementColors));
}

void TilePage::InitElements() {
    // CheckInitElements calls this again for each new deal. InitElement appends to these lists,
    // which would otherwise keep entries from the deal before.
    _elementDatas.Clear();
    _linkedPoints.clear();
    _crystalBalls.clear();
    _teslaMachineList.clear();
    for (const auto& [cell, cfg] : _tilePageCfg->ElementCfgs) {
        // A record on a cell that a large element has taken would cut a piece out of that element.
        if (cell == cfg.Pos && cfg.Type != ElementType::None && !GetElementAt(cell)) {
            InitElement(cfg);
        }
    }
    // GetTeslaMachineUnCompleted relies on this order; machines of equal priority stay in the
    // order they were placed.
    std::ranges::stable_sort(_teslaMachineList, {}, &ElementTeslaMachine::Priority);
}

void TilePage::InitElement(const ElementCfg& cfg) {
    const ElementPtr element = ElementFactory::Create(cfg);
    // Part of a large element on no cell, or on another element, could never fall, clear or be drawn whole.
    const auto isFree = [this](TilePos point) { return GetTileAt(point) && !GetElementAt(point); };
    if (!std::ranges::all_of(element->Points(), isFree)) {
        Log::Warning("Level file: dropped the {} at {}, which does not fit on the board", EnumName(cfg.Type),
                     cfg.Pos.ToString());
        return;
    }
    if (element->Type == ElementType::Normal && element->IsRandomColor()) {
        element->Color = RandomColor();
    }
    // Marks a plain piece whose colour the file lays down. CheckInitElements may recolour the
    // other matching pieces but leaves these as they are.
    element->InitialCfgColor = cfg.Type == ElementType::Normal && IsRealColor(cfg.Color);
    for (const TilePos linked : element->LinkedCells) {
        // Putting the two cells in order gives the same pair whichever end names the other.
        _linkedPoints.insert(std::minmax(cfg.Pos, linked));
    }
    SetElement(element);
    TryAddElementType(cfg.Type);

    if (cfg.Type == ElementType::TeslaMachine) {
        _teslaMachineList.push_back(std::static_pointer_cast<ElementTeslaMachine>(element));
    } else if (cfg.Type == ElementType::CrystalBall) {
        _crystalBalls.push_back(cfg.Pos);
    } else if (cfg.Type == ElementType::SlotMachine) {
        element->As<ElementSlotMachine>()->InitLotteryPool(_tilePageCfg->GetSlotMachineCfg(cfg.Param1).DrawPool());
    }
    SetMagicHatEffectType(*element);

    CheckElementCovered(*element);
    // Only the element's own position is asked about, so for a large element that one cell
    // decides, here and for the curtain.
    if (IsCoveredJigsaw(cfg.Pos)) {
        element->MarkCovered(ElementCoveredType::Jigsaw);
    }
    if (IsCoveredCurtain(cfg.Pos)) {
        element->MarkCovered(ElementCoveredType::Curtain);
    }
}

// Each pass does one of three things: recolours pieces that match by chance, accepts the page, or
// deals it anew. All of them draw on the same limit of 200 passes, so the loop ends even for a
// layout that can never offer a move.
void TilePage::CheckInitElements() {
    constexpr int kMaxPasses = 200;
    if (IsEmpty()) {
        return;
    }
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        auto [matching, isMatchBegin] = FindReadyMatches();
        // In a row of red, red and a random piece that came out red, with both reds laid down by
        // the file, only the third is recoloured. A match made wholly of fixed pieces drops out
        // here and stays on the page.
        std::erase_if(matching, [](const ElementPtr& piece) { return piece->InitialCfgColor; });
        for (const ElementPtr& piece : matching) {
            piece->Color = RandomColor();
        }
        if (!matching.empty()) {
            // A new colour may complete another match, so the page is searched again before moves
            // are looked for.
            continue;
        }
        CheckMovable();
        // A match laid down by the file is a start in itself, so the page then needs neither a
        // hint nor a rainbow.
        if (GetMatchHintsCount() > 0 || HasRainbow() || isMatchBegin) {
            return;
        }
        InitElements();
    }
    if (!_isTrial) {
        // The page stays as the last pass left it.
        Ports::Phone().ShowMessage("opps !!!!");
    }
}

// Tries each cell of the window as the top left of each shape and gathers the pieces of those that
// match. IsMatchBegin becomes true as soon as one shape consists of nothing but pieces with
// colours fixed by the file.
TilePage::ReadyMatches TilePage::FindReadyMatches() const {
    // The cells that make a column, a row or a square with the one at their top left.
    static const std::vector<TilePos> kShapes[] = {{{1, 0}, {2, 0}}, {{0, 1}, {0, 2}}, {{1, 0}, {1, 1}, {0, 1}}};
    ReadyMatches found;
    const auto add = [&](const ElementPtr& piece) {
        // Shapes overlap: a row of four is found as two rows of three, whose middle pieces would
        // otherwise be listed twice.
        if (std::ranges::find(found.Elements, piece) == found.Elements.end()) {
            found.Elements.push_back(piece);
        }
        return piece->InitialCfgColor;
    };
    for (const TilePos cell : _window) {
        const ElementPtr& piece = GetElementAt(cell);
        const auto matches = [&](TilePos offset) {
            return IsTileActive(cell + offset) && piece->IsMatch(GetElementAt(cell + offset).get());
        };
        for (const auto& shape : kShapes) {
            // The null test has to come first, since matches reads through piece.
            if (!piece || !std::ranges::all_of(shape, matches)) {
                continue;
            }
            bool isFixed = add(piece);
            for (const TilePos offset : shape) {
                // Unlike a short-circuiting test, this still adds the remaining pieces after one
                // that is not fixed.
                isFixed &= add(GetElementAt(cell + offset));
            }
            found.IsMatchBegin |= isFixed;
        }
    }
    return found;
}

std::vector<ElementPtr> TilePage::GetMatchingElements() const {
    return FindReadyMatches().Elements;
}

void TilePage::InitElectricCurrents() {
    const auto currentAt = [this](TilePos cell) {
        return dynamic_cast<ElementElectricCurrent*>(GetElementAt(cell).get());
    };
    for (const UShapeList& line : _tilePageCfg->ElectricCurrents.UShapeLists) {
        // Emptiness is tested before Head is asked for. The cast gives null for an empty cell and
        // for another kind of element alike, so a line whose head is missing is skipped whole.
        if (line.Count() == 0 || !currentAt(line.Head())) {
            continue;
        }
        currentAt(line.Head())->IsHead = true;
        // On a line of one cell, head and tail are the same element, which then gets both flags.
        if (ElementElectricCurrent* tail = currentAt(line.Tail())) {
            tail->IsTail = true;
        }
    }
}

void TilePage::CheckTileCoveredCarpet(TileData& tile) const {
    const bool isConveyor = _tilePageCfg->IsConveyor(tile.Pos);
    const ElementPtr& element = GetElementAt(tile.Pos);
    // A conveyor cell counts neither as carpeted nor as free for carpet, whatever cover it has.
    tile.IsCoveredCarpet = !isConveyor && tile.IsCoverCarpet();
    tile.CanCoverCarpet = !isConveyor && !GetTileCover(tile.Pos) && !(element && element->IsPermanent());
}

void TilePage::CheckTileCovered(TileData& tile) const {
    tile.IsCoveredGrassplot = tile.HasCover(TileCoverType::Petal);
    tile.IsCoveredPetal = tile.HasCover(TileCoverType::Grass);
    // Goes on only from the stash's own position, so that a stash known to several cells marks its
    // area once.
    if (!tile.Stash || tile.Stash->Type == TileStashType::None || tile.Stash->Pos != tile.Pos) {
        return;
    }
    for (const TilePos cell : tile.Stash->Area()) {
        if (TileData* above = GetTileAt(cell)) {
            above->IsHidingStash = true;
        }
    }
}

void TilePage::InitSpecialCounts() {
    for (const ElementPtr& element : Elements()) {
        AddSpecialElement(*element);
    }
    // Pieces under the last jigsaw come free too late to be of any use.
    for (int buried = _jigsawDatas.empty() ? 0 : CountJigsawElements(*_jigsawDatas.back()); buried > 0; --buried) {
        // With 8 jigsaw pieces counted and 3 of them under the last jigsaw, 5 remain.
        RemvoeSpecialElement(SpecialElementType::Jigsaw);
    }
}

}  // namespace Game
