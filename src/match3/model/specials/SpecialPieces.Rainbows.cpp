// The rainbow: alone, with another special piece, and with a second rainbow.

#include "match3/model/specials/SpecialPieces.h"
#include "app/util/LogHelp.h"
#include "match3/model/rounds/Rounds.h"
#include "match3/view/board/TilePageLayer.h"
#include "match3/view/elements/ElementNormalNode.h"
#include "match3/view/elements/ElementPools.h"
#include "match3/view/specials/ElementEffectNode.h"

namespace Game {

using namespace AnimationConstant;

/// Launches a rainbow and its beams, with touches blocked. Answers with the time at which the last beam is out.
float SpecialPieces::SendBeams(const Ref<ElementRainbowNode>& rainbow, bool isSuper, const BeamStep& step) {
    Clearing().TakeUp(rainbow, MatchStatus::Clearing);
    Clearing().DisableTouch();
    Animations().AddNodeInLayer(rainbow->Node(), AnimationOrder::Top);
    rainbow->Launch();
    BoardFeedback::Play(SoundEffect::EffectRainbowLight);

    float time = RainbowEffectLaunchTime;
    const auto sendWave = [&](const std::vector<ElementPtr>& pieces) {
        for (const ElementPtr& piece : pieces) {
            const Ref<ElementNode> node = Elements().GetElementNodeAt(piece->Pos);
            if (!node) {
                continue;
            }
            After(time, [this, rainbow, node] {
                Animations().PlayRainbowLightAnimation(rainbow->WorldPosition(), node->WorldPosition(),
                                                       ElementColor::None);
            });
            time += step(node, time) ? RainbowEffectLightDelay : 0;
        }
    };
    sendWave(rainbow->Match().ExplodedElements);
    if (isSuper) {
        After(time, [rainbow] { rainbow->PlaySecondExplode(); });
        time += SuperRainbowSecondDelay;
        sendWave(rainbow->Match().ExplodedElements2);
    }
    return time;
}

void SpecialPieces::BurstRainbow(const Ref<ElementRainbowNode>& rainbow) {
    rainbow->Explode();
    Animations().PlayAnimationExplodeRainbow(rainbow->Cell());
    BoardFeedback::Play(SoundEffect::EffectRainbow);
}

void SpecialPieces::ClearEffectRainbow(const Ref<ElementRainbowNode>& rainbow) {
    ClearRainbowAlone(rainbow, false);
}

/// A super rainbow sends a second wave of beams, to the pieces of a second colour.
void SpecialPieces::ClearEffectSuperRainbow(const Ref<ElementRainbowNode>& rainbow) {
    ClearRainbowAlone(rainbow, true);
}

/// Each piece that a rainbow's beams reach, in both waves of a super rainbow, is worth this much to the collect event.
constexpr int kRainbowPointsAPiece = 5;
/// A rainbow that turns the pieces it reaches into special pieces.
constexpr int kTintPointsAPiece = 10;

int SpecialPieces::ReachedPieces(const ElementRainbowNode& rainbow, bool isSuper) {
    const MatchInfo& match = rainbow.Match();
    return static_cast<int>(match.ExplodedElements.size() + (isSuper ? match.ExplodedElements2.size() : 0));
}

void SpecialPieces::ClearRainbowAlone(const Ref<ElementRainbowNode>& rainbow, bool isSuper) {
    const float burstTime = rainbow->Match().ClearDelayTime;
    const int reached = ReachedPieces(*rainbow, isSuper);
    Clearing().AddCollectCount(MatchCollectType::Rainbow, kRainbowPointsAPiece * reached);
    if (reached > 0) {
        Animations().PlayAnimationCollectRainbow(rainbow->Cell(), kRainbowPointsAPiece * reached, 3 * reached + 15, 0);
    }
    const float beamsOut = SendBeams(rainbow, isSuper, [&](const Ref<ElementNode>& node, float time) {
        After(time, [=, this] {
            if (const Ref<ElementNormalNode> piece = node.As<ElementNormalNode>(); piece && !piece->Data().IsLocked()) {
                piece->WaitingExplode();
            }
            Animations().PlayWaitExplodeAnimation(node->Cell(), burstTime - time);
        });
        return true;
    });
    BoardFeedback::Pulse();
    After(beamsOut, [this] { Clearing().EnableTouch(); });
    After(burstTime, [this, rainbow] { BurstRainbow(rainbow); });
    After(burstTime + TimeElementClear, [this, rainbow] { Clearing().DidClearElement(rainbow); });
}

void SpecialPieces::ClearMixEffectRainbowWithEffect(const Ref<ElementRainbowNode>& rainbow) {
    ClearRainbowWithEffect(rainbow, false);
}

/// The special pieces that it makes are marked as a super rainbow's, and go off with a stronger look.
void SpecialPieces::ClearMixSuperRainbowWithEffect(const Ref<ElementRainbowNode>& rainbow) {
    ClearRainbowWithEffect(rainbow, true);
}

void SpecialPieces::ClearRainbowWithEffect(const Ref<ElementRainbowNode>& rainbow, bool isSuper) {
    const float burstTime = rainbow->Match().ClearDelayTime;
    const int reached = ReachedPieces(*rainbow, isSuper);
    Clearing().AddCollectCount(MatchCollectType::Rainbow, kTintPointsAPiece * reached);
    if (reached > 0) {
        Animations().PlayAnimationCollectRainbow(rainbow->Cell(), kTintPointsAPiece * reached, 3 * reached + 15, 0);
    }
    const float beamsOut = SendBeams(rainbow, isSuper, [&](const Ref<ElementNode>& node, float time) {
        // The group breaks the lock of a locked piece, and that is all that happens to it.
        if (node->Data().IsLocked()) {
            return false;
        }
        Board().Family<Rounds>().AddEffectByRainbow(node->Cell());
        Clearing().TakeUp(node, MatchStatus::Evolving);
        const float tintTime = time + RainbowEffectLightTime;
        After(tintTime, [=, this] {
            Animations().PlayAnimationTintEffect(node->Cell());
            DidClearTintEffect(node, burstTime + RainbowEffectExplodeDelay - tintTime);
        });
        return true;
    });
    After(burstTime, [this, rainbow, isSuper] {
        BurstRainbow(rainbow);
        MatchInfo& match = rainbow->Match();
        match.IsRainbowCreate = true;
        match.IsSuperRainbowCreate = isSuper;
        match.TintEffect = match.MixedEffect->Effect;
        Page().RemvoeSpecialElement(rainbow->Data());
        DidClearTintEffect(rainbow, RainbowEffectExplodeDelay);
    });
    After(burstTime + beamsOut, [this] { Clearing().EnableTouch(); });
}

/// Counts a tinted piece and puts its special piece in its place, which joins the queue of explosions after `fuse`.
void SpecialPieces::DidClearTintEffect(const Ref<ElementNode>& node, float fuse) {
    constexpr float kShrinkSeconds = 0.16f;
    if (Goal::GetGoalType(node->Data()) == GoalType::Normal_1) {
        Animations().PlayAnimationCollectRed(node->Cell(), 1, 0);
    }
    Clearing().FlyClaim(Clearing().ClaimPiece(node->Data()), node->WorldPosition());
    Board().RemoveMovingElementNode(node);
    Clearing().RemoveActioningElements(node);
    Clearing().CheckRefly(node, true);
    Tween::Scale(node, 0.f, kShrinkSeconds).Ease(Ease::OutSine);
    ElementPools::Instance().DelayRecycle(node, kShrinkSeconds);

    const Ref<ElementNode> special = Clearing().ReplaceWithEffect(node, node->Match().TintEffect);
    ElementData& element = special->Data();
    element.IsRainbowCreate = element.Match.IsRainbowCreate;
    element.IsSuperRainbowCreate = element.Match.IsSuperRainbowCreate;
    if (element.Motion != MoveStatus::None) {
        special->SetPosition2D(node->Position2D());
        Elements().ReorderMoving(special);
        Board().AddMovingElementNode(special);
    }
    Clearing().TakeUp(special, MatchStatus::Actioning);
    special.As<ElementEffectNode>()->Appear();
    Page().AddSpecialElement(element);
    After(fuse, [this, special] {
        // Another explosion may have set it off meanwhile.
        if (special && special->Status() == MatchStatus::Actioning && special->Data().IsTintEffect()) {
            Clearing().RemoveActioningElements(special);
            special->SetStatus(MatchStatus::DelayExplode);
            Board().AddDelayExplodeElement(special);
        }
    });
}

void SpecialPieces::ClearMixEffectRainbowWithRainbow(const Ref<ElementNode>& node) {
    LogHelp::Debug(fmt::format("ClearMixEffectRainbowWithRainbow: {}", Page().TileCount()));
    ClearRainbowWithRainbow(node, false);
}

/// Two super rainbows: a longer blast, and a second sweep of the whole board after it.
void SpecialPieces::ClearSuperRainbowWithRainbow(const Ref<ElementNode>& node) {
    ClearRainbowWithRainbow(node, true);
}

void SpecialPieces::ClearRainbowWithRainbow(const Ref<ElementNode>& node, bool isSuper) {
    constexpr float kSecondWaveTime = 169 / 60.f;
    const MatchInfo& match = node->Match();
    const TilePos cell = node->Cell();
    node->SetActive(false);
    // Two rainbows are worth every tile of the page, twice over for super rainbows.
    constexpr float kCounterRaise = 0.38666666f;
    const int points = (isSuper ? 10 : 5) * Page().TileCount();
    Clearing().AddCollectCount(MatchCollectType::Rainbow, points);
    After(match.MatchDelayTime, [=, this] {
        isSuper ? HapticHelper::LoopVibrate(DoubleSuperLightBallVibrateFrame)
                : HapticHelper::QueueVibrate(HapticHelper::SuperLightBallParmas);
        BoardFeedback::Play(SoundEffect::EffectSuperRainbowReady);
        BoardFeedback::Play(SoundEffect::EffectSuperRainbow, TimeExplodeSuperRainbowPrepare);
        Board().RunShakeAction(TilePageLayerShake::Strong, TimeExplodeSuperRainbowPrepare);
        isSuper ? Animations().PlayExplodeDoubleSuperRainbow(cell)
                : Animations().PlayAnimationExplodeSuperRainbow(cell);
        Animations().PlayAnimationCollectRainbow(cell, points, isSuper ? 150 : 100, kCounterRaise);
    });
    After(match.MatchDelayTime + match.ClearDelayTime, [this, node] { Clearing().DidClearElement(node); });
    if (isSuper) {
        After(match.MatchDelayTime + kSecondWaveTime, [this, cell] { ExplodeSecondDoubleSuperRainbow(cell); });
    }
}

void SpecialPieces::ExplodeSecondDoubleSuperRainbow(TilePos cell) {
    MatchingGroup group;
    BoardFeedback::Play(SoundEffect::EffectSuperRainbow);
    Clearing().CheckExplode2AllElements(
        group, {.Cell = cell, .Type = MatchType::SuperRainbow, .SpreadCarpet = Page().IsCoveredCarpet(cell)});
    Clearing().ClearMatchingGroup(group);
    Board().RunShakeAction(TilePageLayerShake::Violent);
}

}  // namespace Game
