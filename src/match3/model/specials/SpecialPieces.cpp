/*
 * Plays out effect pieces that go off, as series of calls scheduled with After. Init registers
 * ClearEffect, which passes a piece on by whether it is half of a pair and by its kind. Rockets,
 * bombs and their pairs are taken up at once, start their blast after MatchDelayTime and give up
 * their cell later still. The pieces they hit are worked out apart from this, by MatchMatrixEffect
 * in the event methods, so the delays here must keep the show in step with a result that is
 * already settled.
 */
#include "match3/model/specials/SpecialPieces.h"

#include "app/data/DataConstant.h"
#include "assets/Device.h"
#include "framework/runtime/ZDEventCenter.h"
#include "match3/model/PuzzleHelper.h"
#include "match3/model/flights/FlyingEffects.h"
#include "match3/model/rounds/Rounds.h"
#include "match3/model/specials/BombAdjacentChecker.h"
#include "match3/model/specials/MatchMatrixEffect.h"
#include "match3/view/board/TilePageLayer.h"
#include "match3/view/elements/ElementPools.h"
#include "match3/view/specials/ElementPlaneNode.h"

namespace Game {
namespace {

using namespace AnimationConstant;

/// Between the two blasts of a bomb that a super rainbow made.
constexpr float kSecondBlastDelay = 0.75f;
/// When the bomb's counter of a bomb crossed with a rocket shows, after its blast starts.
constexpr float kSuperCrossCounterDelay = 0.70000005f;

void FeelBomb(TilePageLayer& board) {
    BoardFeedback::Pulse();
    BoardFeedback::Play(SoundEffect::EffectBomb);
    board.RunShakeAction(TilePageLayerShake::Strong);
}

}  // namespace

void SpecialPieces::Init() {
    Handle(ElementType::Effect, &SpecialPieces::ClearEffect);
}

// Assigns the outcome of the swap over the group, so whatever the caller had in it is replaced.
// OnExploding instead hands the caller's group on to be worked on in place.
void SpecialPieces::OnSpecialPlayed(MatchingGroup& group, const Ref<ElementNode>& node, const Ref<ElementNode>& partner,
                                    TileDirection direction, TileDirection partnerDirection) {
    group = MatchMatrixEffect(Board(), {node, direction}, {partner, partnerDirection}).CheckMatching();
}

void SpecialPieces::OnExploding(MatchingGroup& group) {
    MatchMatrixEffect::CheckExploding(group, Board());
}

void SpecialPieces::OnRainbowBombs(const std::vector<Ref<ElementNode>>& bombs) {
    // A copy of its own, because CheckAdjacentBombs gets a list it may change and the delayed call
    // below needs one that outlives the caller's. The capture comes after the check, so the second
    // blast works with the list as the check left it.
    std::vector<Ref<ElementNode>> batch = bombs;
    BombAdjacentChecker::CheckAdjacentBombs(batch);
    if (PuzzleHelper::IsSuperLightBall()) {
        // Works out the hits only when the second blast is due, so it meets the board as it is by
        // then. BlastBomb uses the same delay for the look of that blast; change both together.
        After(kSecondBlastDelay, [this, batch] {
            MatchingGroup group = MatchMatrixEffect::CheckSecondExploding(Board(), batch);
            Clearing().ClearMatchingGroup(group);
        });
    }
}

void SpecialPieces::ClearEffect(const Ref<ElementEffectNode>& node) {
    // The pair test has to come first: a rainbow in a pair is still a rainbow and would otherwise
    // go off as if alone.
    if (node->Match().IsMixedEffect()) {
        ClearMixEffect(node);
    } else if (node->Data().IsEffectRainbow()) {
        const Ref<ElementRainbowNode> rainbow = node.As<ElementRainbowNode>();
        PuzzleHelper::IsSuperLightBall() ? ClearEffectSuperRainbow(rainbow) : ClearEffectRainbow(rainbow);
    } else if (node->Data().IsEffectSingle()) {
        Board().Family<FlyingEffects>().ClearEffectSingle(node.As<ElementPlaneNode>());
    } else {
        ClearEffectRowColBomb(node);
    }
}

// The piece is taken up and a bomb's points are counted right away; only the blast waits for
// MatchDelayTime.
void SpecialPieces::ClearEffectRowColBomb(const Ref<ElementEffectNode>& node) {
    Clearing().TakeUp(node, MatchStatus::Clearing);
    if (node->Data().IsEffectBomb()) {
        Clearing().AddCollectCount(MatchCollectType::Bomb, LevelConstant::CollectBombCount);
        Animations().PlayAnimationCollectBomb(node->Cell(), LevelConstant::CollectBombCount, 0);
    }
    After(node->Match().MatchDelayTime,
          [this, node] { node->Data().IsEffectBomb() ? BlastBomb(node) : BlastRocket(node); });
}

void SpecialPieces::BlastRocket(const Ref<ElementEffectNode>& rocket) {
    constexpr float kSmokeSeconds = 1.2f;
    Animations().AddNodeInLayer(rocket->Node(), AnimationOrder::Effect_RowCol);
    HapticHelper::QueueVibrate(HapticHelper::TripleParmas);
    BoardFeedback::Play(SoundEffect::EffectRow);
    Board().RunShakeAction(TilePageLayerShake::Normal);
    rocket->Explode();
    // The cell is freed after TimeExplodeRowCol, and the view is handed back for recycling with a
    // further 1.2 seconds for its smoke.
    LeaveBoard(rocket, TimeExplodeRowCol, kSmokeSeconds);
}

void SpecialPieces::BlastBomb(const Ref<ElementEffectNode>& node) {
    constexpr float kSmokeSeconds = 0.5f;
    constexpr float kSecondBlastSeconds = 0.2f;
    constexpr float kSecondSmokeSeconds = 1.15f;
    const Ref<ElementBombNode> bomb = node.As<ElementBombNode>();
    Animations().AddNodeInLayer(bomb->Node(), AnimationOrder::Effect_Bomb);
    FeelBomb(Board());
    // The flag travels with the bomb from its making by a rainbow, so the choice between one blast
    // and two doesn't depend on the current state of the super rainbow feature.
    if (!bomb->Data().IsSuperRainbowCreate) {
        bomb->Explode();
        LeaveBoard(bomb, TimeExplodeBomb, kSmokeSeconds);
        return;
    }
    bomb->IsDumbBomb() ? bomb->PlayDumb() : bomb->PlayDoubleExplode();
    // Keeps the cell by value, so the second blast needs nothing from the bomb node.
    After(kSecondBlastDelay, [this, cell = bomb->Cell()] {
        FeelBomb(Board());
        Animations().PlayAnimationCollectBomb(cell, LevelConstant::CollectBombCount, 0);
    });
    // The bomb holds its cell through both blasts: 0.75 + 0.2 = 0.95 seconds from the start of the
    // first. Its view then gets 1.15 seconds more.
    LeaveBoard(bomb, kSecondBlastDelay + kSecondBlastSeconds, kSecondSmokeSeconds);
}

/// Frees the piece's cell, while its view goes on showing the explosion for a while.
void SpecialPieces::LeaveBoard(const Ref<ElementNode>& node, float delay, float recycleDelay) {
    After(delay, [=, this] {
        // Uses the node's cell, so it runs before the node is retired. Recycling comes last, since
        // the view must outlive the piece's place on the board.
        Board().Family<Rounds>().RemoveRainbowEffect(node->Cell());
        Clearing().RetireElement(node);
        ElementPools::Instance().DelayRecycle(node, recycleDelay);
    });
}

void SpecialPieces::ClearMixEffect(const Ref<ElementEffectNode>& node) {
    const MatchInfo& match = node->Match();
    Clearing().TakeUp(node, MatchStatus::Clearing);
    // Only the main half plays the pair's blast. The other is hidden at once and merely waits to
    // be cleared, so that the effect isn't played twice.
    if (!match.IsMainMixedEffect) {
        node->SetActive(false);
        After(match.MatchDelayTime + match.ClearDelayTime + TimeElementClear,
              [this, node] { Clearing().DidClearElement(node); });
        return;
    }
    using enum EffectType;
    // The branches below look for a rainbow or a plane in the main half only, so the pair must
    // arrive with that piece as its main one. For a bomb and a rocket either order will do.
    const EffectType main = node->Data().Effect;
    const EffectType partner = match.MixedEffect->Effect;
    // A rainbow with any partner counts as a combo, and so do two bombs; a bomb with a rocket
    // doesn't.
    if (main == Rainbow || (main == Bomb && partner == Bomb)) {
        ZDEventCenter::Instance().PostEvent(DataConstant::GameEvent_ComboSkill);
    }
    const bool isSuper = PuzzleHelper::IsSuperLightBall();
    if (main == Rainbow && partner == Rainbow) {
        isSuper ? ClearSuperRainbowWithRainbow(node) : ClearMixEffectRainbowWithRainbow(node);
    } else if (main == Rainbow) {
        const Ref<ElementRainbowNode> rainbow = node.As<ElementRainbowNode>();
        isSuper ? ClearMixSuperRainbowWithEffect(rainbow) : ClearMixEffectRainbowWithEffect(rainbow);
    } else if (main == Single) {
        Board().Family<FlyingEffects>().ClearMixEffectSingleWithEffect(node.As<ElementPlaneNode>());
    } else if (main == Bomb || partner == Bomb) {
        // A main rainbow or plane has been dealt with above, so equal kinds here mean two bombs.
        // The points are counted now, while both routines show their counter later.
        main == partner ? ClearMixEffectBombWithBomb(node) : ClearMixEffectRombWithRowCol(node);
        Clearing().AddCollectCount(MatchCollectType::Bomb, LevelConstant::CollectSuperBombCount);
    } else {
        // With no rainbow or plane as main and no bomb on either side, what is left is a pair of
        // rockets.
        ClearMixEffectRowWithCol(node);
    }
}

void SpecialPieces::ClearMixEffectRowWithCol(const Ref<ElementNode>& node) {
    const MatchInfo& match = node->Match();
    node->SetActive(false);
    After(match.MatchDelayTime, [this, cell = node->Cell()] {
        BoardFeedback::Play(SoundEffect::EffectRow);
        Board().RunShakeAction(TilePageLayerShake::Strong);
        Animations().PlayAnimationExplodeCross(cell);
    });
    // ClearDelayTime runs on from the start of the blast. The round node goes first, while the
    // element is still there to name it.
    After(match.MatchDelayTime + match.ClearDelayTime, [this, node] {
        Board().Family<Rounds>().RemoveRoundNode(node);
        Clearing().DidClearElement(node);
    });
}

void SpecialPieces::ClearMixEffectRombWithRowCol(const Ref<ElementNode>& node) {
    const MatchInfo& match = node->Match();
    node->SetActive(false);
    // Both positions are copied now, so the delayed call doesn't have to look the partner up
    // through the match.
    After(match.MatchDelayTime, [this, cell = node->Cell(), partner = match.MixedEffect->Pos] {
        HapticHelper::QueueVibrate(HapticHelper::SuperCrossParmas);
        BoardFeedback::Play(SoundEffect::EffectMix);
        BoardFeedback::Play(SoundEffect::EffectBomb, TimeExplodeSuperCrossPrepare);
        BoardFeedback::Play(SoundEffect::EffectRow, TimeExplodeSuperCrossPrepare);
        Board().RunShakeAction(TilePageLayerShake::Strong, TimeExplodeSuperCrossPrepare);
        // The flag tells how the two lay: cells in row 4, columns 2 and 3, give true, and cells in
        // rows 4 and 5 of one column give false.
        Animations().PlayAnimationExplodeSuperCross(cell, cell.Row == partner.Row);
        Animations().PlayAnimationCollectBomb(cell, LevelConstant::CollectSuperBombCount, kSuperCrossCounterDelay);
    });
    // Here ClearDelayTime counts from the end of the round, not from the start of the blast, so
    // the piece keeps its cell for TimeSuperCrossRoundEnd longer than in a rocket pair.
    const float roundEnd = match.MatchDelayTime + TimeSuperCrossRoundEnd;
    After(roundEnd, [this, node] { Board().Family<Rounds>().RemoveRoundNode(node); });
    After(roundEnd + match.ClearDelayTime, [this, node] { Clearing().DidClearElement(node); });
}

void SpecialPieces::ClearMixEffectBombWithBomb(const Ref<ElementNode>& node) {
    const MatchInfo& match = node->Match();
    // Unlike the other pairs here, the main bomb stays in view through MatchDelayTime and is
    // hidden only once the joint blast has been started in its cell.
    After(match.MatchDelayTime, [this, node] {
        Animations().AddNodeInLayer(node->Node(), AnimationOrder::Effect_Bomb);
        HapticHelper::QueueVibrate(HapticHelper::SuperBombParmas);
        BoardFeedback::Play(SoundEffect::EffectSuperBombReady);
        BoardFeedback::Play(SoundEffect::EffectSuperBomb, GetSuperBombPrepareTime());
        Board().RunShakeAction(TilePageLayerShake::Violent, GetSuperBombPrepareTime());
        Animations().PlayAnimationExplodeSuperBomb(node->Cell());
        Animations().PlayAnimationCollectBomb(node->Cell(), LevelConstant::CollectSuperBombCount,
                                              Device::IsLowEffect() ? 1.3666668f : 2.f);
        node->SetActive(false);
    });
    // The same sum that ClearMixEffect uses for the other half, so halves with equal delays are
    // cleared together.
    After(match.MatchDelayTime + match.ClearDelayTime + TimeElementClear,
          [this, node] { Clearing().DidClearElement(node); });
}

}  // namespace Game
