/*
 * Lets elements fall and refills the cells they leave. RepairElementAt moves the piece in a cell,
 * then RepairElementTileData treats each vacated cell: an entrance creates a new piece, while
 * another cell looks for a source with FindSource and repairs that in turn, so the work travels
 * back up the stream. The const searches answer whether a cell could be fed, without moving
 * anything. Directions are given in the frame of a tile's gravity and turned into board directions
 * by TransformDirection. `_repairing` holds the cells in progress and stops the recursion from
 * circling.
 */
#include "match3/model/matching/RepairController.h"

#include "match3/model/TileConvert.h"
#include "match3/model/matching/MatrixPoint.h"
#include "match3/view/board/TilePageLayer.h"
#include "match3/view/elements/ElementPools.h"

namespace Game {

using enum TileDirection;
using TileConvert::ReverseDirection;
using TileConvert::TransformDirection;
using TileConvert::TransformTilePos;

RepairController::RepairController(TilePageLayer& board) : _board(board), _page(board.Page()) {}

// A true answer also guarantees that the tile exists, which callers rely on when they dereference
// GetTileAt afterwards.
bool RepairController::IsOpen(TilePos cell) const {
    return _page.GetTileAt(cell) && !_page.IsCoveredImmovable(cell);
}

// An element that is empty and movable leaves the cell free, but a booking on the tile still
// blocks it.
bool RepairController::IsFree(TilePos cell) const {
    const ElementPtr& element = _page.GetElementAt(cell);
    return (!element || (element->IsEmpty() && element->IsStatusMovable())) && !_page.IsBookingTile(cell);
}

// `from` is the side of `cell`, in board directions, through which the piece arrives. IsOpen must
// stay ahead of the GetTileAt dereference.
bool RepairController::CanEnter(TilePos cell, TileDirection from) const {
    return IsFree(cell) && _page.IsTileActive(cell) && IsOpen(cell) && _page.GetTileAt(cell)->IsGravityMoveFrom(from) &&
           _page.CheckExchangeable(cell, from);
}

// For a single-tile piece this says only that it may move, not that there is room. A larger block
// must have a landing as well.
bool RepairController::CanFall(const ElementData& element) const {
    return element.IsMoveable() && (element.IsSingleTile() || FindMultiElementLanding(element));
}

bool RepairController::CheckElementMove(const Ref<ElementNode>& node) {
    if (!node) {
        return false;
    }
    const ElementData& element = node->Data();
    const TileData* tile = _page.GetTileAt(element.Pos);
    if (!tile || !element.IsStatusMovable() || element.GetLockUFOCount() > 0 || !CanFall(element)) {
        return false;
    }
    if (!element.IsSingleTile()) {
        // The landing can be dereferenced because CanFall has just found one, and nothing has
        // moved since.
        MoveElementToTile(node, *FindMultiElementLanding(element));
        return true;
    }
    // While the portal's exit is open and free, the piece may only go straight through. If that
    // fails it stays, without trying the diagonals.
    if (const auto& portal = tile->TilePortalExit;
        portal && IsOpen(portal->TilePosExit) && IsFree(portal->TilePosExit)) {
        const bool hasMoved = CheckElementMoveStraight(node, true);
        if (hasMoved) {
            _board.Tell(&BoardFamily::OnPortalEntered, tile->Pos, portal->TilePosExit);
        }
        return hasMoved;
    }
    if (element.IsTraveller() && tile->Type == TileType::Exit) {
        return false;
    }
    return CheckElementMoveStraight(node, false) || CheckElementMoveDiagonal(node, DownLeft) ||
           CheckElementMoveDiagonal(node, DownRight);
}

// Walks along the starting tile's gravity and keeps the last cell that can be entered, so a whole
// run becomes one step: from row 3, with rows 4 and 5 free and row 6 taken, the piece lands on 5.
// Through a portal, cells without a tile are passed over: with rows 4 and 5 missing and row 6
// free, it lands on 6.
bool RepairController::CheckElementMoveStraight(const Ref<ElementNode>& node, bool isPortal) {
    const TileGravity gravity = _page.GetTileAt(node->Cell())->Gravity;
    const TilePos step = TransformTilePos(gravity, Down, {});
    TilePos landing = node->Cell();
    for (TilePos cell = landing + step; cell != landing && _page.IsTileActive(cell); cell = cell + step) {
        // Stops at a cell this fall has already left, even if there is room beyond it, so that a
        // ring of tiles cannot keep a piece moving.
        if (node->Data().HasLeftInThisFall(cell)) {
            break;
        }
        if (CanEnter(cell, TransformDirection(gravity, Up))) {
            landing = cell;
        } else if (!isPortal || _page.GetTileAt(cell)) {
            break;
        }
    }
    if (landing == node->Cell()) {
        return false;
    }
    MoveElementToTile(node, landing);
    return true;
}

bool RepairController::CheckElementMoveDiagonal(const Ref<ElementNode>& node, TileDirection toDirection) {
    const TileGravity gravity = _page.GetTileAt(node->Cell())->Gravity;
    const TilePos target = TransformTilePos(gravity, toDirection, node->Cell());
    const auto fillsStraight = [&](TileDirection from) { return IsEmptyTileCanBeRepaired(target, from); };
    // A slide gives way if the target could be filled straight from one of its four sides. That
    // test comes after CanEnter because it dereferences the target's tile. A piece going DownLeft
    // enters from the UpRight side, hence the reversal.
    if (node->Data().HasLeftInThisFall(target) ||
        !CanEnter(target, TransformDirection(gravity, ReverseDirection(toDirection))) ||
        std::ranges::any_of(MatrixPoint::RoundingDirections, fillsStraight)) {
        return false;
    }
    MoveElementToTile(node, target);
    return true;
}

// A block falls down the board whatever the gravity. It passes over rows without tiles, but only lands where it fits.
std::optional<TilePos> RepairController::FindMultiElementLanding(const ElementData& element) const {
    std::optional<TilePos> landing;
    // The block's own lower rows count as free for it. With height 2 at row 3 the count starts at
    // 1, so a free row 5 makes it 2 and the landing is 5 - 2 + 1 = 4.
    int freeRows = element.Height - 1;
    for (int row = element.Pos.Row + element.Height; row <= _page.Window().Last.Row; ++row) {
        bool isGap = false;
        for (const TilePos cell : TileRange::Block({row, element.Pos.Col}, element.Width, 1)) {
            if (!_page.GetTileAt(cell)) {
                isGap = true;
            } else if (!IsOpen(cell) || !IsFree(cell) || !_page.CheckExchangeable(cell, Up)) {
                return landing;
            }
        }
        // A gap resets the count, because the block must fit wholly on tiles beyond it. If row 5
        // is a gap and rows 6 and 7 are free, a block of height 2 lands on row 6.
        freeRows = isGap ? 0 : freeRows + 1;
        if (freeRows >= element.Height) {
            landing = TilePos{row - element.Height + 1, element.Pos.Col};
        }
    }
    return landing;
}

void RepairController::MoveElementToTile(const Ref<ElementNode>& node, TilePos to) {
    if (node->IsSelected()) {
        _board.ClearTouchesAndSelects();
    }
    ElementData& element = node->Data();
    element.AddMovePath(to, _board.PageContentSize());
    // The node is taken out before the page changes the element's cell and put back afterwards, so
    // that it is filed under the right cell each time.
    _board.Elements().RemoveElementNode(node);
    _page.MoveElement(node->SharedData(), to);
    _board.Elements().SetElementNode(node);
    // A piece already on its way just gets the extra path step. Entering the moving state again
    // would list it twice.
    if (element.Motion == MoveStatus::None) {
        element.Motion = MoveStatus::Moving;
        node->OnEnterMoving();
        _board.AddMovingElementNode(node);
    }
}

void RepairController::RepairAllElements() {
    for (const TilePos cell : _page.Window()) {
        RepairElementAt(cell);
    }
}

void RepairController::RepairElementAt(TilePos cell) {
    // A cell already being worked on further up the call chain is skipped, since feeders may lead
    // back to it.
    if (std::ranges::find(_repairing, cell) != _repairing.end()) {
        return;
    }
    const Ref<ElementNode> node = _board.Elements().GetElementNodeAt(cell);
    // The cells are copied before the move, because afterwards Points() would describe the new
    // place.
    const std::vector<TilePos> vacated = node ? node->Data().Points() : std::vector{cell};
    if (node && !CheckElementMove(node)) {
        return;
    }
    _repairing.push_back(cell);
    for (const TilePos hole : vacated) {
        RepairElementTileData(hole);
    }
    _repairing.pop_back();
}

// Despite its name this can change the board: a piece in the cell is moved first, and the tile is
// judged only if the cell was empty or the piece left.
bool RepairController::IsEnterRepairAt(TilePos cell) {
    const Ref<ElementNode> node = _board.Elements().GetElementNodeAt(cell);
    return (!node || CheckElementMove(node)) && IsOpen(cell) && _page.IsTileEnter(cell);
}

void RepairController::RepairElementTileData(TilePos cell) {
    // Checked again for each hole, because a block that moved one row still covers some of its old
    // cells, and an earlier hole's repair may have filled this one.
    if (!IsOpen(cell) || !IsFree(cell)) {
        return;
    }
    TileData& tile = *_page.GetTileAt(cell);
    if (tile.Type == TileType::Enter) {
        CreateElementAt(tile);
    } else if (const std::optional<TilePos> source = FindSource(tile)) {
        // The source is not pulled in directly. A piece there falls by its own rules, and an empty
        // source goes on to look for a source of its own.
        RepairElementAt(*source);
    }
}

// A portal that can deliver comes first, then the straight sides, and the diagonals last.
// Shuffling within each group varies which side feeds the cell without letting a diagonal overtake
// a straight side.
std::optional<TilePos> RepairController::FindSource(const TileData& tile) const {
    if (RepairIgnoreTiles visited;
        tile.TilePortalEnter && IsTileCanBeRepaired(tile.TilePortalEnter->TilePosEnter, visited)) {
        return tile.TilePortalEnter->TilePosEnter;
    }
    for (std::vector<TileDirection> sides : {std::vector{Up, Left, Right}, std::vector{UpLeft, UpRight}}) {
        Random::Rules().Shuffle(sides);
        for (const TileDirection side : sides) {
            if (const TileDirection from = TransformDirection(tile.Gravity, side);
                IsEmptyTileCanBeRepaired(tile.Pos, from)) {
                return tile.Pos.Step(from);
            }
        }
    }
    return std::nullopt;
}

// Both ends must agree: the feeder's gravity has to lead towards the cell and the cell's has to
// accept that side, with nothing barring the exchange. With `from` as Up, the feeder must be able
// to move Down. `cell` must have a tile.
bool RepairController::IsFedFrom(TilePos cell, TileDirection from, TilePos source) const {
    const TileData* feeder = _page.GetTileAt(source);
    return feeder && feeder->IsGravityMoveTo(ReverseDirection(from)) &&
           _page.GetTileAt(cell)->IsGravityMoveFrom(from) && _page.CheckExchangeable(cell, from);
}

bool RepairController::IsEmptyTileCanBeRepaired(TilePos cell, TileDirection from) const {
    const auto& portal = _page.GetTileAt(cell)->TilePortalEnter;
    // A portal stands in for the neighbours on all four straight sides, so those directions lead
    // to the same source. Diagonals still use the adjacent cell.
    const TilePos source = portal && TileConvert::IsStraightDirection(from) ? portal->TilePosEnter : cell.Step(from);
    if (!IsFedFrom(cell, from, source)) {
        return false;
    }
    // Starting with the cell itself keeps the search from feeding it through itself.
    RepairIgnoreTiles visited{cell};
    return IsTileCanBeRepaired(source, visited);
}

// Searches upstream, depth first, for a piece that can come or an open entrance. `ignoreTiles` is
// shared by the whole search and filled before a tile is examined, so loops end; a tile met a
// second time answers false.
bool RepairController::IsTileCanBeRepaired(TilePos cell, RepairIgnoreTiles& ignoreTiles) const {
    const TileData* tile = _page.GetTileAt(cell);
    if (!tile || !ignoreTiles.insert(cell).second) {
        return false;
    }
    if (const ElementPtr& element = _page.GetElementAt(cell)) {
        // A piece that is clearing, or whose level is None, does not count as staying. Unless
        // another test below catches it, the search goes on as if the cell were vacant.
        const bool stays = element->Status != MatchStatus::Clearing && element->Level > ElementLevel::None;
        if (element->Motion != MoveStatus::None) {
            return true;
        }
        if (element->IsStatusMovable() || element->IsPermanent() || stays) {
            // A piece that stays decides the answer by itself, as whatever lies behind it cannot
            // get past.
            return CanFall(*element);
        }
    }
    if (!IsOpen(cell) || tile->Type == TileType::Enter) {
        return IsOpen(cell);
    }
    if (tile->TilePortalEnter && IsTileCanBeRepaired(tile->TilePortalEnter->TilePosEnter, ignoreTiles)) {
        return true;
    }
    constexpr TileDirection kDirections[] = {Up, Down, Left, Right, UpLeft, UpRight, DownLeft, DownRight};
    return std::ranges::any_of(kDirections, [&](TileDirection from) {
        return IsFedFrom(cell, from, cell.Step(from)) && IsTileCanBeRepaired(cell.Step(from), ignoreTiles);
    });
}

void RepairController::CreateElementAt(TileData& tile) {
    // A generator of a single colour would keep a cascade going for ever.
    constexpr int kEndlessCombo = 100;
    const GameData& play = _board.Play();
    const bool isWon = play.Status == GameStatus::Completed || play.Status == GameStatus::BonusEffect;
    const ElementPtr element = isWon || play.MatchCombo > kEndlessCombo
                                   ? _page.CreateCompleteElement(tile)
                                   : _page.CreateNewElementData(tile, play.Goals, play.Moves);
    // The piece is first placed one cell before the entrance, so that its node starts there and
    // travels in. Its position changes to the entrance further down, before the page stores it.
    element->Pos = TransformTilePos(tile.Gravity, Up, tile.Pos);
    const Ref<ElementNode> node = ElementPools::Instance().Spawn(element);
    node->InitPosition(_board.PageContentSize());
    element->AddMovePath(tile.Pos, _board.PageContentSize());
    // The speed is read from the tile before ResetEnterSpeed clears it for the next piece.
    element->SetMoveSpeed(tile.EnterSpeed, tile.EnterSpeedGravity);
    tile.ResetEnterSpeed();

    element->Pos = tile.Pos;
    // With Motion already set, a further move of this piece skips the entry into the moving list,
    // which is why it is added here.
    element->Motion = MoveStatus::Entering;
    _page.SetElement(element);
    _board.Elements().SetElementNode(node);
    _board.AddMovingElementNode(node);
    node->SetElementOpacity(0);
    _board.Tell(&BoardFamily::OnElementSpawned, node);
}

}  // namespace Game
