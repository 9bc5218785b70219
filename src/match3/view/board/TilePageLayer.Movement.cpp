/*
 * Drives the board frame by frame: pieces move, arrivals call for repairs and matches, delayed
 * pieces explode, and the board settles once nothing is left to do. Work waits in a few lists, for
 * moving pieces, for matches that are not ready and for delayed explosions; while one of them
 * holds something, IsRepairingElements keeps the board unsettled. _owesSettling records that
 * something has happened since the board last settled. Update pays that debt in a later quiet
 * frame, because a board in the middle of a clear can look still.
 */
#include "match3/view/board/TilePageLayer.h"

#include "match3/model/matching/MatchMatrix.h"

namespace Game {
namespace {

void AddOnce(std::vector<Ref<ElementNode>>& nodes, const Ref<ElementNode>& node) {
    if (node && std::ranges::find(nodes, node) == nodes.end()) {
        nodes.push_back(node);
    }
}

bool IsIdle(const Ref<ElementNode>& node) {
    return node && node->Data().IsStatusExchangeable();
}

TileData* EntryTileAt(const TilePage& page, TilePos cell) {
    TileData* tile = page.GetTileAt(cell);
    return tile && tile->Type == TileType::Enter ? tile : nullptr;
}

}  // namespace

void TilePageLayer::Update() {
    if (PausedUpdate || !_clearController) {
        return;
    }
    const float dt = Time::Delta();
    UpdateMovingElements(dt);
    UpdateDelayExplode(dt);
    if (_owesSettling && !IsRepairingElements()) {
        Settle(true);
    }
    // Asked again, because settling may have set the board in motion. The hint clock runs in still
    // frames alone.
    if (!IsRepairingElements()) {
        _hints->Update(dt);
    }
}

void TilePageLayer::AddMovingElementNode(const Ref<ElementNode>& node) {
    AddOnce(_movingElements, node);
    Elements().ReorderMoving(node);
    // Even a single move makes the board settle anew once it is over.
    _owesSettling = true;
}

void TilePageLayer::UpdateMovingElements(float dt) {
    std::erase_if(_movingElements,
                  [](const Ref<ElementNode>& node) { return !node || node->Data().IsStatusCleared(); });
    // Arrivals are collected first, since Arrive takes them out of the list that is being walked.
    // All of them are at rest before the first repair or match is looked at.
    std::vector<Ref<ElementNode>> arrived;
    for (const Ref<ElementNode>& node : _movingElements) {
        const ElementData& element = node->Data();
        node->UpdateMove(dt);
        if (element.Motion == MoveStatus::Entering) {
            node->UpdateEnteringOpacity();
        }
        if (!element.Move || element.Move->IsEmpty()) {
            arrived.push_back(node);
        }
    }
    for (const Ref<ElementNode>& node : arrived) {
        Arrive(node);
    }
    if (!arrived.empty()) {
        CheckEndMovingElements(arrived);
    } else if (_movingElements.empty() && _exchangingElements.empty()) {
        // The piece that these were waiting for has been blown up on its way.
        CheckWaitMatchingElements();
    }
}

// Ends the movement in the data and the lists, but leaves the move info in place:
// CheckEndMovingElements may send the piece on, and ComeToRest clears it if the piece stays.
void TilePageLayer::Arrive(const Ref<ElementNode>& node) {
    ElementData& element = node->Data();
    if (element.Move) {
        element.Move->EndTilePos = element.Pos;
    }
    if (TileData* entry = EntryTileAt(Page(), element.Pos); entry && element.Move) {
        // The entry tile takes over the speed of the piece that reached it. If the piece stops
        // there, ComeToRest resets the tile without a speed.
        entry->ResetEnterSpeed(element.Move->MoveSpeed, element.Move->MoveGravity);
    }
    RemoveMovingElementNode(node);
    element.Motion = MoveStatus::None;
    Elements().AddElementInLayer(node);
    node->OnMovingEnd();
    Page().CheckElementCovered(element);
}

// Works in passes over all arrivals: repairs first, then rest for those that stay, then matches.
// Matching earlier could use a piece that a repair is about to send on.
void TilePageLayer::CheckEndMovingElements(const std::vector<Ref<ElementNode>>& arrived) {
    for (const Ref<ElementNode>& node : arrived) {
        const TilePos cell = node->Cell();
        // A traveller on an exit tile is left out of the repairs.
        const bool isLeaving = node->Data().IsTraveller() && Page().IsTileExit(cell);
        if (node->Data().Motion == MoveStatus::None && !isLeaving) {
            Repair().RepairElementAt(cell);
        }
    }
    for (const Ref<ElementNode>& node : arrived) {
        if (IsIdle(node)) {
            ComeToRest(node);
        } else if (ElementData& element = node->Data(); element.Motion == MoveStatus::None && element.Move) {
            // Its fall has ended although it is busy, and the next one may lead through these cells again.
            element.Move->LeftCells.clear();
        }
    }
    // Older matches go first, as one of these arrivals may be the piece they were waiting for.
    CheckWaitMatchingElements();
    for (const Ref<ElementNode>& node : arrived) {
        // Idleness is tested again because a match made just before may have used this piece. A
        // family that takes the piece off the board also spares it the match check.
        if (IsIdle(node) && Page().IsTileActive(node->Cell()) && !Ask(&BoardFamily::OnElementAtRest, node)) {
            CheckMatchingByRepaired(node);
        }
    }
    CheckDidRepairElements();
}

void TilePageLayer::ComeToRest(const Ref<ElementNode>& node) {
    node->InitPosition(ContentSize);
    node->ReOrder();
    if (TileData* entry = EntryTileAt(Page(), node->Cell())) {
        entry->ResetEnterSpeed();
    }
    if (!Page().IsTileCoveredHay(node->Cell())) {
        node->RunReboundAction();
    }
    node->Data().ClearMoveInfo();
}

void TilePageLayer::CheckWaitMatchingElements() {
    // The list is taken out before the walk, because a match that is still not ready puts its
    // pieces back into it.
    for (const Ref<ElementNode>& node : std::exchange(_waitMatchingElements, {})) {
        CheckMatchingByRepaired(node);
    }
}

// Clears the matches around a piece that are ready and queues the pieces of the others. Answers
// whether at least one was cleared; a null or unmatchable piece gives false.
bool TilePageLayer::CheckMatchingByRepaired(const Ref<ElementNode>& node) {
    if (!node || !node->Data().IsMatchable() || !node->Data().IsStatusMatchable(false)) {
        return false;
    }
    bool didMatch = false;
    for (const MatchingGroupRepair& match : MatchMatrix::CheckMatchingResults(*this, node)) {
        if (match.IsAllReadyToMatch()) {
            MatchingGroup group = match.CreateMatchingGroup();
            Clearing().CheckMatchedCells(group);
            Clearing().ClearMatchingGroup(group);
            didMatch = true;
            continue;
        }
        // Some piece of the match is not ready, for example still falling. The match is given up
        // for now, and all its pieces are checked again when the next arrivals are handled.
        match.RevokeMatching();
        for (const Ref<ElementNode>& member : match.MatchedElements) {
            AddOnce(_waitMatchingElements, member);
        }
    }
    if (didMatch) {
        // Counted once for each call, even if two groups were cleared in it.
        Play().AddMatchCombo();
        PlayMatchSoundEffect();
    }
    return didMatch;
}

void TilePageLayer::CheckAllMatchingElements() {
    for (const TilePos cell : Page().Window()) {
        CheckMatchingByRepaired(cell);
    }
}

void TilePageLayer::AddDelayExplodeElement(const Ref<ElementNode>& node) {
    // Bombs made by a rainbow wait in a list of their own, because they go off together and not
    // one by one.
    const bool isRainbowBomb = node && node->Match().IsRainbowCreate && node->Data().IsEffectBomb();
    AddOnce(isRainbowBomb ? _delayRainbowBombs : _delayExplodeElements, node);
    _owesSettling = true;
}

void TilePageLayer::RemoveDelayExplodeElement(const Ref<ElementNode>& node) {
    std::erase(_delayExplodeElements, node);
}

void TilePageLayer::UpdateDelayExplode(float dt) {
    constexpr float kPace = 0.05f;
    const bool isWaiting = !_delayExplodeElements.empty() || !_delayRainbowBombs.empty();
    // Back to zero when nothing waits, so the first explosion is held back too. With frames of
    // 0.02 s it comes in the third, at 0.06.
    _delayExplodeTimer = isWaiting ? _delayExplodeTimer + dt : 0;
    if (_delayExplodeTimer <= kPace) {
        return;
    }
    _delayExplodeTimer = 0;
    if (_delayRainbowBombs.empty()) {
        ExplodeNextDelayed();
    } else {
        ExplodeRainbowBombs();
    }
}

void TilePageLayer::ExplodeRainbowBombs() {
    // Emptied first, so that bombs queued by this blast form a batch of their own.
    std::vector<Ref<ElementNode>> bombs = std::exchange(_delayRainbowBombs, {});
    std::erase_if(bombs, [](const Ref<ElementNode>& bomb) {
        return !bomb || bomb->Status() == MatchStatus::Clearing || bomb->Status() == MatchStatus::Cleared;
    });
    Tell(&BoardFamily::OnRainbowBombs, bombs);
    Clearing().ExplodeTogether(bombs);
}

void TilePageLayer::ExplodeNextDelayed() {
    // A piece may have been set off by another explosion while it waited; its status has then
    // moved on and it is dropped.
    std::erase_if(_delayExplodeElements,
                  [](const Ref<ElementNode>& node) { return !node || node->Status() != MatchStatus::DelayExplode; });
    const auto first =
        std::ranges::min_element(_delayExplodeElements, {}, [](const auto& node) { return node->Key(); });
    // The lowest key goes first. If that piece is still moving the others wait with it, which
    // keeps the order.
    if (first == _delayExplodeElements.end() || (*first)->Data().Motion != MoveStatus::None) {
        return;
    }
    const Ref<ElementNode> node = std::move(*first);
    // Read after the explosion, when the view may already have been given up. The list entry is
    // removed beforehand too, since the blast can queue more pieces.
    const ElementPtr piece = node->SharedData();
    _delayExplodeElements.erase(first);
    Clearing().ExplodeTogether({node});
    if (Play().Status == GameStatus::BonusEffect) {
        DidExplodeBonusEffect(piece->Effect, piece->Pos);
    }
    if (piece->IsRainbowCreate && piece->IsEffectBomb()) {
        // After such a bomb the next piece goes off in the same frame, without waiting for the
        // pace.
        ExplodeNextDelayed();
    }
}

bool TilePageLayer::IsRepairingElements() const {
    return _clearController && (!_movingElements.empty() || !_exchangingElements.empty() ||
                                !_waitMatchingElements.empty() || !_delayExplodeElements.empty() ||
                                !_delayRainbowBombs.empty() || Clearing().IsClearing() || Ask(&BoardFamily::IsBusy));
}

// Callers are often half way through a clear, when the board only seems still. So the frame's own check decides.
void TilePageLayer::CheckDidRepairElements(bool isInited) {
    if (IsRepairingElements()) {
        _owesSettling = true;
        OnReadyStartEffect.Run();
    } else if (isInited) {
        // Goes through the settling steps at once, but the scene is not told of it.
        Settle(false);
    } else {
        _owesSettling = true;
    }
}

void TilePageLayer::Settle(bool tellsScene) {
    using enum BoardFamily::Settling;
    // Set up front, so that an early return leaves the debt standing and Update settles again when
    // the started work is over.
    _owesSettling = true;
    if (Ask(&BoardFamily::OnSettling, WaitingActions)) {
        return;
    }
    // The combo ends with the player's chain of clears, but runs on through the bonus effects.
    if (Play().Status != GameStatus::BonusEffect) {
        Play().ClearMatchCombo();
    }
    if (Ask(&BoardFamily::OnSettling, Conveyors) || Ask(&BoardFamily::OnSettling, Jam)) {
        return;
    }
    // Cleared before the scene is told, so that a move started from that callback can set it
    // again.
    _owesSettling = false;
    if (tellsScene) {
        OnDidRepairElements.Run();
    }
}

}  // namespace Game
