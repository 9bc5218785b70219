/*
 * Works out what an explosion reaches and enters it in a matching group, each hit with its own
 * delay. Lines and the bomb's square choose the cells and pass them to CheckExplodeCell, which
 * tries the piece, the carpet, both kinds of cover and the scarf. Walls are left to the shapes,
 * because only they know which sides the blast crosses. Pieces also get their match data written
 * here, so the calls are not mere questions.
 */
#include "match3/model/clearing/ClearController.h"

#include "match3/view/board/TilePageLayer.h"

namespace Game {
namespace {

using namespace AnimationConstant;

constexpr int kBombRadius = 2;

// A carpet roll sets its own pace, whichever shape it travels in.
float SecondsPerCell(const ExplodeData& explosion, float otherwise) {
    return explosion.SpreadCarpetRoll ? TimeExplodeCarpetRollDelay : otherwise;
}

}  // namespace

// Answers true only if this call added the piece to the group. False can therefore also mean that
// the piece was in it before.
bool ClearController::CheckExplodeElement(TilePos cell, float delay, MatchingGroup& group,
                                          const ExplodeData& explosion) {
    const Ref<ElementNode> node = _elements.GetElementNodeAt(cell);
    if (!node || node->IsEmpty() || !node->Data().IsClearable()) {
        return false;
    }
    ElementData& element = node->Data();
    MatchInfo& match = element.Match;
    // A bomb set off by another bomb waits this fixed time, which replaces the caller's delay and
    // is not added to it.
    if (element.IsEffectBomb() && explosion.IsBombExplode) {
        delay = TimeExplodeBombPrepare;
    }
    // A resting piece that was waiting for a delayed explosion is released from that wait first,
    // since the test below reads its status.
    if (element.Status == MatchStatus::DelayExplode && element.Motion == MoveStatus::None) {
        element.Status = MatchStatus::None;
        match.TintEffect = EffectType::None;
        _board.RemoveDelayExplodeElement(node);
    }
    // AddMatchingElement changes the group, so it stands last and runs only when the other tests
    // have passed. A piece already matched by this type is not added again.
    const bool isNew = element.Status != MatchStatus::Clearing && element.IsStatusMatchable(true) &&
                       !match.HasMatchByType(explosion.Type) && group.AddMatchingElement(node, explosion.Type);
    // A piece that joined the group earlier goes on from here with isNew false: its delays stay as
    // they are, but the board still hears of the hit.
    if (!group.Contains(node)) {
        return false;
    }
    if (isNew) {
        match.MatchDelayTime = delay;
        match.ClearDelayTime = explosion.ClearDelayTime;
        match.SpreadCarpet |= explosion.SpreadCarpet && element.IsEffectCanExplode();
        if (explosion.ExplodeElement) {
            // The piece that caused the explosion keeps a list of those it set off.
            explosion.ExplodeElement->Match.ExplodedElements.push_back(node->SharedData());
        }
    }
    // A refrigerator gives up a can for each of its cells that is reached.
    if (isNew || (element.Type == ElementType::Refrigerator && match.CheckExplodedTile(explosion.Type, cell))) {
        match.AddMatchCount(explosion.Type);
        match.AddExplodedTile(explosion.Type, cell);
    }
    _board.Tell(&BoardFamily::OnElementHit, node, ElementColor::Random, delay);
    return isNew;
}

bool ClearController::CheckValidExplode(TilePos cell, float delay, MatchingGroup& group, const ExplodeData& explosion) {
    // Only normal pieces and effects have to be wanted by a curtain or a goal; other things in the
    // cell are hit regardless.
    if (const ElementPtr& piece = _page.GetElementAt(cell); piece && (piece->IsNormal() || piece->IsEffect())) {
        const GoalType goal = Goal::GetGoalType(*piece);
        if (!_page.HasElementCollecter(goal) && !HasCollectGoal(goal)) {
            return false;
        }
    }
    return CheckExplodeElement(cell, delay, group, explosion);
}

bool ClearController::IsTileCoverShielded(const ElementData& element, int ufoID) const {
    if (element.IsLocked() || (element.Type == ElementType::ElectricCurrent && !element.IsStatusMatchable(false)) ||
        (element.Type == ElementType::Shelf && element.Status != MatchStatus::Clearing)) {
        return true;
    }
    if (element.IsNormal() || element.IsEffect() || element.IsTraveller()) {
        return false;
    }
    // What is left are pieces other than normal ones, effects and travellers. For a flight they
    // shield the cover if that flight has claimed them; with ufoID 0 they do so while they can
    // still be matched themselves.
    return ufoID != 0 ? element.IsUFOLock(ufoID) : element.IsStatusMatchable(true);
}

void ClearController::CheckExplodeTileCover(TilePos cell, float delay, MatchType type, MatchingGroup& group,
                                            int ufoID) {
    const std::shared_ptr<TileCover> cover = _page.GetTileCover(cell);
    // The lower cover is out of reach while a top cover, curtain or jigsaw lies over the cell. An
    // empty cell exposes it.
    if (!cover || _page.IsCovered(cell) || !cover->IsClearable(MatchType::None) ||
        !cover->GetMatchingCoverQueue().CheckMatchingValid()) {
        return;
    }
    if (const ElementPtr& element = _page.GetElementAt(cell); !element || !IsTileCoverShielded(*element, ufoID)) {
        group.AddMatchingTileCover(cover, type, delay);
    }
}

void ClearController::CheckExplodeTopCover(TilePos cell, float delay, MatchType type, MatchingGroup& group) {
    const std::shared_ptr<TileCover> cover = _page.GetTopCover(cell);
    // IsCovered would be wrong here, as it is true because of this very cover; only a curtain or
    // jigsaw protects it.
    if (cover && !_page.IsCoveredImmovable(cell) && cover->IsClearable(type) &&
        cover->GetMatchingCoverQueue().CheckMatchingValid()) {
        group.AddMatchingTopCover(cover, type, delay);
    }
}

void ClearController::CheckExplodeScarf(TilePos cell, float delay, MatchingGroup& group) {
    if (const std::shared_ptr<ScarfData>& scarf = _page.GetScarfData(cell);
        scarf && scarf->Status == MatchStatus::None) {
        group.AddMatchingScarf(scarf, delay);
    }
}

void ClearController::CheckExplodeTileWall(TilePos cell, TileDirection side, float delay, MatchType type,
                                           MatchingGroup& group) {
    const std::shared_ptr<TileWall> wall = _page.GetTileWall(cell, side);
    if (wall && wall->IsClearable() && wall->GetMatchingWallQueue().CheckMatchingValid()) {
        group.AddMatchingTileWall(wall, type, delay);
    }
}

void ClearController::CheckExplodeCell(TilePos cell, float delay, MatchingGroup& group, const ExplodeData& explosion,
                                       bool laysCarpet) {
    // The result is not used: covers and scarf are tried even if the cell has no piece or its
    // piece was refused.
    CheckExplodeElement(cell, delay, group, explosion);
    if (explosion.SpreadCarpetRoll) {
        CheckSpreadCarpetRoll(cell, delay, group);
    } else if (laysCarpet) {
        CheckSpreadCarpet(cell, delay, group);
    }
    CheckExplodeTileCover(cell, delay, MatchType::Effect, group);
    CheckExplodeTopCover(cell, delay, MatchType::Effect, group);
    CheckExplodeScarf(cell, delay, group);
}

void ClearController::CheckMatchedCells(MatchingGroup& group, bool comesFromCarpet) {
    const std::vector<Ref<ElementNode>> nodes = group.GetAllMatchingNodes();
    for (const Ref<ElementNode>& node : nodes) {
        CheckExplodeTileCover(node->Cell(), node->Match().MatchDelayTime, node->Match().Type, group);
    }
    // With comesFromCarpet the matched cells are carpeted without further question; otherwise one
    // of them must already stand on carpet.
    comesFromCarpet ? CheckSpreadCarpet(group) : CheckSpreadCarpet(nodes, group);
}

void ClearController::ExplodeLine(MatchingGroup& group, const ExplodeData& explosion, TilePos start,
                                  TileDirection direction, float secondsPerCell) {
    bool carriesCarpet = explosion.SpreadCarpet;
    // The line ends at the edge of the window, and cells without a tile do not stop it.
    for (TilePos cell = start; _page.IsTileActive(cell); cell = cell.Step(direction)) {
        // Measured from the explosion and not from the start of the walk: with the explosion in
        // column 3 and a start in column 0, the cells wait 3, 2, 1, 0, 1, 2 steps.
        const int distance = std::abs(cell.Row - explosion.Cell.Row) + std::abs(cell.Col - explosion.Cell.Col);
        const float delay = explosion.DelayTime + SecondsPerCell(explosion, secondsPerCell) * distance;
        // Once set, this stays set, so cells from the first carpeted one onwards get carpet and
        // those before it do not. A booster picks none up on its way and lays carpet only if it
        // brought it.
        carriesCarpet = carriesCarpet || (!explosion.UseBooster && IsTakeCarpet(cell));
        CheckExplodeCell(cell, delay, group, explosion, carriesCarpet);
        // Only the wall on the way out is hit; the one on the way in was the previous cell's.
        CheckExplodeTileWall(cell, direction, delay, MatchType::Effect, group);
    }
}

void ClearController::CheckExplodeRowElements(MatchingGroup& group, const ExplodeData& explosion) {
    // Each half starts at the explosion's own cell and picks up carpet for itself, so carpet found
    // on the left is not carried to the right.
    ExplodeLine(group, explosion, explosion.Cell, TileDirection::Left, TimeExplodeRowColTileDelay);
    ExplodeLine(group, explosion, explosion.Cell, TileDirection::Right, TimeExplodeRowColTileDelay);
}

void ClearController::CheckExplodeColElements(MatchingGroup& group, const ExplodeData& explosion) {
    ExplodeLine(group, explosion, explosion.Cell, TileDirection::Up, TimeExplodeRowColTileDelay);
    ExplodeLine(group, explosion, explosion.Cell, TileDirection::Down, TimeExplodeRowColTileDelay);
}

void ClearController::CheckExplodeRowElements2(MatchingGroup& group, const ExplodeData& explosion) {
    // A single walk from the window's left edge, so carpet picked up left of the explosion is
    // carried on past it to the right.
    ExplodeLine(group, explosion, {explosion.Cell.Row, _page.Window().First.Col}, TileDirection::Right,
                TimeExplodeRowTileDelay);
}

void ClearController::CheckExplodeColElements2(MatchingGroup& group, const ExplodeData& explosion) {
    // The walk goes from the bottom row upwards, which is also the way picked-up carpet travels.
    ExplodeLine(group, explosion, {_page.Window().Last.Row, explosion.Cell.Col}, TileDirection::Up,
                TimeExplodeColTileDelay);
}

void ClearController::ExplodeWallsInside(TileRange square, TilePos cell, float delay, MatchingGroup& group) {
    // Two sides are enough to meet each inner wall once: the one between (4,4) and (4,5) is taken
    // as Left of (4,5). Walls on the square's rim have no neighbour inside and are spared.
    for (const TileDirection side : {TileDirection::Up, TileDirection::Left}) {
        if (square.Contains(cell.Step(side))) {
            CheckExplodeTileWall(cell, side, delay, MatchType::Effect, group);
        }
    }
}

void ClearController::CheckExplodeBombElements(MatchingGroup& group, const ExplodeData& explosion) {
    const TileRange square = TileRange::Around(explosion.Cell, kBombRadius);
    // The whole square shares one delay, without regard to the distance from the bomb.
    const float delay = explosion.DelayTime + TimeExplodeBombPrepare;
    for (const TilePos cell : square) {
        // Near an edge the square reaches beyond the window, and those cells are skipped.
        if (_page.IsTileActive(cell)) {
            CheckExplodeCell(cell, delay, group, explosion,
                             explosion.SpreadCarpet || IsBombTakeCarpet(explosion.Cell, cell));
            ExplodeWallsInside(square, cell, delay, group);
        }
    }
}

}  // namespace Game
