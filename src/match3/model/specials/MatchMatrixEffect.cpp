/*
 * Turns a move with special pieces into a `MatchingGroup` of what it clears. One special goes off
 * as it is, together with the line its partner makes, while two are mixed into one combined blast
 * chosen by their kinds. The mixing paths share an order: settle which piece is main, mark both
 * with `Mix`, settle the carpet, and only then build the explosion, because that reads the cells
 * and the group as they stand. `CheckExploding` works without a move and handles the group's
 * current list of exploding specials.
 */
#include "match3/model/specials/MatchMatrixEffect.h"

#include "app/util/LogHelp.h"
#include "match3/model/PuzzleHelper.h"
#include "match3/model/matching/MatchMatrix.h"
#include "match3/model/matching/MatrixPoint.h"
#include "match3/model/specials/RainbowSweep.h"
#include "match3/view/board/TilePageLayer.h"

namespace Game {
namespace {

using namespace AnimationConstant;

/// How long the partner of a plane keeps its cell.
constexpr float kPlanePartnerDelay = 0.3f;

bool IsSpecial(const Ref<ElementNode>& node) {
    return node && !node->IsEmpty() && node->Data().IsEffect();
}

ExplodeData ExplosionOf(const Ref<ElementNode>& node, const MatchingGroup& group, const ClearController& clearing) {
    // The carpet question is asked with the group as it is now, so carpet tiles must be added to
    // the group before this is called.
    return {.Cell = node->Cell(), .SpreadCarpet = clearing.CarriesCarpet(node->Cell(), &group)};
}

void ExplodeBomb(MatchingGroup& group, ClearController& clearing, const Ref<ElementNode>& bomb) {
    ExplodeData explosion = ExplosionOf(bomb, group, clearing);
    // Bombs made by a rainbow keep a match type of their own, in their first blast as well as in
    // `CheckSecondExploding`.
    explosion.Type = bomb->Data().IsRainbowCreate ? MatchType::RainbowBomb : MatchType::Effect;
    explosion.DelayTime = TimeExplodeBombPrepare;
    explosion.ClearDelayTime = TimeExplodeBombClearDelay;
    explosion.IsBombExplode = true;
    clearing.CheckExplodeBombElements(group, explosion);
}

void ExplodeRocket(MatchingGroup& group, ClearController& clearing, const Ref<ElementNode>& rocket) {
    ExplodeData explosion = ExplosionOf(rocket, group, clearing);
    explosion.DelayTime = TimeExplodeRowColPrepare;
    explosion.ClearDelayTime = TimeExplodeRowColClearDelay;
    if (rocket->Data().IsEffectRow()) {
        clearing.CheckExplodeRowElements(group, explosion);
    } else {
        clearing.CheckExplodeColElements(group, explosion);
    }
}

/// The gust of a plane's take-off: its cell, the walls around that, and the four neighbours.
void ExplodePlus(MatchingGroup& group, TilePageLayer& board, const ExplodeData& explosion) {
    for (const TileDirection side : MatrixPoint::RoundingDirections) {
        board.Clearing().CheckExplodeTileWall(explosion.Cell, side, explosion.DelayTime, MatchType::Effect, group);
    }
    for (const TilePos offset : MatrixPoint::RoundingOffset2) {
        if (const TilePos cell = explosion.Cell + offset; board.Page().IsTileActive(cell)) {
            board.Clearing().CheckExplodeCell(cell, explosion.DelayTime, group, explosion, explosion.SpreadCarpet);
        }
    }
}

void CheckExplodingSingle(MatchingGroup& group, TilePageLayer& board, const Ref<ElementNode>& plane) {
    constexpr float kGustDelay = 0.15f;
    ExplodeData explosion = ExplosionOf(plane, group, board.Clearing());
    // The gust comes on top of the plane's own delay: a plane that waits 0.3 seconds blows at
    // 0.45.
    explosion.DelayTime = plane->Match().MatchDelayTime + kGustDelay;
    // Kept on the plane as well, since `explosion` is gone when this function returns.
    plane->Match().SpreadCarpet = explosion.SpreadCarpet;
    // A plane made by a rainbow clears just its own cell. The neighbours and walls are left alone.
    if (plane->Data().IsRainbowCreate) {
        board.Clearing().CheckExplodeCell(plane->Cell(), explosion.DelayTime, group, explosion, explosion.SpreadCarpet);
    } else {
        ExplodePlus(group, board, explosion);
    }
}

}  // namespace

MatchMatrixEffect::MatchMatrixEffect(TilePageLayer& board, Mover first, Mover second)
    : _board(board), _clearing(board.Clearing()), _first(std::move(first)), _second(std::move(second)) {}

MatchingGroup MatchMatrixEffect::CheckMatching() {
    // True when exactly one piece is special, which includes a tap, where the second node is null.
    // With no special at all, neither branch runs and the group stays empty.
    if (IsSpecial(_first.Node) != IsSpecial(_second.Node)) {
        CheckMatchingEffectNormal();
    } else if (IsSpecial(_first.Node)) {
        const auto count = [this](EffectType effect) {
            return Main()->Data().IsEffect(effect) + Other()->Data().IsEffect(effect);
        };
        using enum EffectType;
        // The order ranks the kinds, so a mixed pair falls to the higher one: a plane with a bomb
        // is handled as a plane that carries the bomb. The last branch is left with two rockets.
        if (count(Rainbow) > 0) {
            count(Rainbow) == 2 ? CheckMatchingRainbowRainbow() : CheckMatchingRainbowEffect();
        } else if (count(Single) > 0) {
            count(Single) == 2 ? CheckMatchingSingleSingle() : CheckMatchingSingleEffect();
        } else if (count(Bomb) > 0) {
            count(Bomb) == 2 ? CheckMatchingBombBomb() : CheckMatchingRowColBomb();
        } else {
            CheckMatchingRowCol();
        }
    }
    // Moves the group out, so an object is good for one call.
    return std::move(_group);
}

void MatchMatrixEffect::CheckMatchingEffectNormal() {
    const Ref<ElementNode>& special = IsSpecial(_first.Node) ? _first.Node : _second.Node;
    const Mover& partner = IsSpecial(_first.Node) ? _second : _first;
    const bool isRainbow = special->Data().IsEffectRainbow();
    // A rainbow with no normal element to sweep makes no move, and the empty group says so.
    if (isRainbow && !_board.Elements().HasNormalElement()) {
        return;
    }
    _group.AddMatchingElement(special, MatchType::Normal, true);
    if (partner.Node) {
        TakeCarpetFrom(partner.Node, special);
    }
    // The colour must be set before `CheckExploding` at the end, where `RainbowSweep` reads it to
    // choose its pieces. A tap has no partner, so no colour is set here.
    if (partner.Node && isRainbow) {
        // The sweep takes the partner's line anyway, but the special piece that the line makes is not to be lost.
        special->Match().ExplodeColor = partner.Node->Data().Color;
        partner.Node->Match().CombineEffectType =
            MatchMatrix::CheckCombineEffect(_board, partner.Node, partner.Direction);
    } else if (partner.Node) {
        // The partner's match is told whether the special's cell has carpet, so that its line can
        // take that into account.
        const bool isOnCarpet = _board.Page().IsCoveredCarpet(special->Cell());
        _group.AddMatchingGroup(MatchMatrix::CheckMatching(_board, partner.Node, partner.Direction, isOnCarpet));
    }
    // Comes last because it copies the list of exploding specials as it stands at the call.
    CheckExploding(_group, _board);
}

void MatchMatrixEffect::CheckMatchingRainbowRainbow() {
    Mix(MatchType::SuperRainbow, TimeExplodeSuperRainbow);
    TakeCarpetFrom(Other(), Main());
    ExplodeData explosion = MainExplosion(TimeExplodeSuperRainbowPrepare, TimeExplodeSuperRainbowClearDelay);
    explosion.Type = MatchType::SuperRainbow;
    explosion.ExplodeElement = Main()->SharedData();
    _clearing.CheckExplodeRainbowWave(_group, explosion);
}

// The rainbow has to be the main piece, since the sweep is built on `Main()` and tints for
// `Other()`. `Mix` sets both clear delays to 0, so it must come before `Tint`, which writes the
// real ones.
void MatchMatrixEffect::CheckMatchingRainbowEffect() {
    BringToTarget(EffectType::Rainbow);
    Mix(MatchType::Normal);
    _clearing.CheckSpreadCarpet({Main(), Other()}, _group);
    LogHelp::Debug(fmt::format("CheckMatchingRainbowEffect: {}", PuzzleHelper::IsSuperLightBall()));
    RainbowSweep(_board, _group, Main()).Tint(Other());
}

void MatchMatrixEffect::CheckMatchingRowColBomb() {
    constexpr float kSecondsPerRow = 0.05f;
    // Both pieces stay longer the higher the row number of the dragged one: row 8 adds 8 * 0.05 =
    // 0.4 seconds.
    Mix(MatchType::Normal, TimeElementClear + kSecondsPerRow * static_cast<float>(Other()->Cell().Row));
    TakeCarpetFrom(Other(), Main());
    ExplodeData explosion = MainExplosion(TimeExplodeSuperCrossPrepare, TimeExplodeSuperCrossClearDelay);
    // Three columns and then three rows around the main piece. Only the cell changes between the
    // blasts, so all six share the carpet flag and the delays worked out for the main cell.
    for (const int col : {-1, 0, 1}) {
        explosion.Cell = Main()->Cell() + TilePos{0, col};
        _clearing.CheckExplodeColElements(_group, explosion);
    }
    for (const int row : {-1, 0, 1}) {
        explosion.Cell = Main()->Cell() + TilePos{row, 0};
        _clearing.CheckExplodeRowElements(_group, explosion);
    }
}

// Clears a row and a column whichever way the rockets point, so two row rockets make a cross too.
void MatchMatrixEffect::CheckMatchingRowCol() {
    Mix(MatchType::Normal, TimeExplodeCross);
    TakeCarpetFrom(Other(), Main());
    const ExplodeData explosion = MainExplosion(TimeExplodeCrossPrepare, TimeExplodeCrossClearDelay);
    _clearing.CheckExplodeRowElements(_group, explosion);
    _clearing.CheckExplodeColElements(_group, explosion);
    HapticHelper::QueueVibrate(HapticHelper::TripleParmas);
}

void MatchMatrixEffect::CheckMatchingSingleSingle() {
    Other()->Match().MatchDelayTime = kPlanePartnerDelay;
    Mix(MatchType::Normal);
    _clearing.CheckSpreadCarpet({Main(), Other()}, _group);
    for (const Ref<ElementNode>& plane : {Main(), Other()}) {
        // Asked for each plane at its own cell, and after `CheckSpreadCarpet` has had its chance
        // to add to the group.
        plane->Match().SpreadCarpet = _clearing.CarriesCarpet(plane->Cell(), &_group);
    }
    const ExplodeData explosion = MainExplosion();
    for (const TilePos offset : MatrixPoint::RoundingOffset2) {
        const TilePos cell = explosion.Cell + offset;
        if (!_board.Page().IsTileActive(cell)) {
            continue;
        }
        _clearing.CheckExplodeCell(cell, 0, _group, explosion, explosion.SpreadCarpet);
        for (const TileDirection side : {TileDirection::Up, TileDirection::Left}) {
            // Leaves out the outer wall of two arms: the top side of the cell above the centre and
            // the left side of the cell to its left. The walls right of and below the centre are
            // still hit, as the left side of the right cell and the top side of the lower one.
            if (cell != explosion.Cell.Step(side)) {
                _clearing.CheckExplodeTileWall(cell, side, 0, MatchType::Effect, _group);
            }
        }
    }
}

void MatchMatrixEffect::CheckMatchingSingleEffect() {
    BringToTarget(EffectType::Single);
    // Has to follow `BringToTarget`, which may change the piece that `Other()` names. The one that
    // waits must be the partner, not the plane.
    Other()->Match().MatchDelayTime = kPlanePartnerDelay;
    Mix(MatchType::Normal);
    _clearing.CheckSpreadCarpet({Main(), Other()}, _group);
    const ExplodeData explosion = MainExplosion();
    // Hands the partner's effect to the plane to carry. The partner makes no blast of its own
    // here.
    Main()->Match().AttachedEffect = Other()->Data().Effect;
    Main()->Match().SpreadCarpet = explosion.SpreadCarpet;
    ExplodePlus(_group, _board, explosion);
}

void MatchMatrixEffect::CheckMatchingBombBomb() {
    Mix(MatchType::Normal, TimeExplodeSuperBomb);
    TakeCarpetFrom(Other(), Main());
    // `Rounds::DoubleEffectRound` builds the length of its round on the same prepare time, so the
    // two must stay in step.
    _clearing.CheckExplodeSuperBombElements(_group,
                                            MainExplosion(GetSuperBombPrepareTime(), TimeExplodeSuperBombClearDelay));
}

/// Makes the piece of that kind the main one, by trading cells if it is the one that was dragged.
void MatchMatrixEffect::BringToTarget(EffectType main) {
    if (Other()->Data().IsEffect(main)) {
        // The cells are traded before the swap, because afterwards `Other()` and `Main()` name the
        // opposite pieces. The main piece thus still stands on the target cell.
        _board.ExchangeCells(Other(), Main()->SharedData());
        std::swap(_first, _second);
    }
}

/// Both join the group as matched, not as exploding: the combination takes the place of their own explosions.
void MatchMatrixEffect::Mix(MatchType type, float clearDelay) {
    // `Rounds::DoubleEffectRound` reads this flag to pick the piece whose explosion it waits for.
    Main()->Match().IsMainMixedEffect = true;
    for (const auto& [piece, partner] : {std::pair(Main(), Other()), std::pair(Other(), Main())}) {
        // Each piece records the other's effect and cell. The cell is copied here, so any trade of
        // cells must be over.
        piece->Match().MixedEffect = MixedPartner{partner->Data().Effect, partner->Cell()};
        piece->Match().ClearDelayTime = clearDelay;
        _group.AddMatchedElement(piece, type);
    }
}

void MatchMatrixEffect::TakeCarpetFrom(const Ref<ElementNode>& source, const Ref<ElementNode>& receiver) {
    // Does nothing when the receiver's cell has carpet already, or the source has none to give.
    if (_board.Page().IsCoveredCarpet(source->Cell()) && !_board.Page().IsCoveredCarpet(receiver->Cell())) {
        _group.AddSpreadCarpetTile(receiver->Cell(), 0);
    }
}

ExplodeData MatchMatrixEffect::MainExplosion(float delay, float clearDelay) const {
    ExplodeData explosion = ExplosionOf(Main(), _group, _clearing);
    explosion.DelayTime = delay;
    explosion.ClearDelayTime = clearDelay;
    return explosion;
}

void MatchMatrixEffect::CheckExploding(MatchingGroup& group, TilePageLayer& board) {
    // A copy, because the blasts can add the specials they reach to the group's own list. Adding
    // during the loop could invalidate it, and the new ones are not to go off in this pass.
    const std::vector<Ref<ElementNode>> specials = group.ExplodingElements;
    for (const Ref<ElementNode>& node : specials) {
        switch (node->Data().Effect) {
            case EffectType::Rainbow: RainbowSweep(board, group, node).Clear(); break;
            case EffectType::Bomb: ExplodeBomb(group, board.Clearing(), node); break;
            case EffectType::Row:
            case EffectType::Col: ExplodeRocket(group, board.Clearing(), node); break;
            case EffectType::Single: CheckExplodingSingle(group, board, node); break;
            case EffectType::None: break;
        }
    }
    // Gets the copy too, so it reports just the specials handled above and not those reached by
    // them.
    group.DidExplodeElements(specials);
}

MatchingGroup MatchMatrixEffect::CheckSecondExploding(TilePageLayer& board,
                                                      const std::vector<Ref<ElementNode>>& bombs) {
    MatchingGroup group;
    for (const Ref<ElementNode>& bomb : bombs) {
        // The list may hold empty entries or pieces that are no longer bombs. Both are skipped.
        if (bomb && bomb->Data().IsEffectBomb()) {
            ExplodeBomb(group, board.Clearing(), bomb);
        }
    }
    return group;
}

}  // namespace Game
