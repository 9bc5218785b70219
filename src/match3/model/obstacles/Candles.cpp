/*
 * Lights a candle that is hit, and collects the red or the yellow candles together. ClearCandle
 * plays the hit and EndHit closes it; the colour is checked there, and again whenever a candle
 * comes to rest. Once the check passes, Collect takes each candle of that colour off the board.
 */
#include "match3/model/obstacles/Candles.h"

#include "match3/view/board/TilePageLayer.h"

namespace Game {

bool Candles::OnElementAtRest(const Ref<ElementNode>& node) {
    return node->Data().Type == ElementType::Candle && CheckClearAllCandle(node->Data().Color);
}

void Candles::ClearCandle(const Ref<ElementCandleNode>& node) {
    constexpr float kLightSeconds = 0.5f;
    // A lit candle gains nothing from another hit, but the hit still ends properly and checks the
    // colour again.
    if (node->IsLit()) {
        EndHit(node);
        return;
    }
    Clearing().TakeUp(node, MatchStatus::Actioning);
    After(node->Match().MatchDelayTime, [node] { node->Explode(); })
        .AppendInterval(kLightSeconds)
        .AppendCallback(Bind(this, [this, node] { EndHit(node); }));
}

// A later hit may have ended first, and the candle be on its way out.
void Candles::EndHit(const Ref<ElementNode>& node) {
    if (node->Status() != MatchStatus::Clearing && node->Status() != MatchStatus::Cleared) {
        // The release comes before the check, because the check accepts only candles whose status
        // is None.
        Clearing().Release(node);
        CheckClearAllCandle(node->Data().Color);
        Clearing().RepairElementAt(node->Cell());
    }
}

bool Candles::CheckClearAllCandle(ElementColor color) {
    if (color != ElementColor::Red && color != ElementColor::Yellow) {
        return false;
    }
    std::vector<Ref<ElementNode>> candles = Elements().ElementNodes();
    std::erase_if(candles, [color](const auto& node) {
        return node->Data().Type != ElementType::Candle || node->Data().Color != color;
    });
    // One candle that is unlit, busy or covered holds back its whole colour.
    const auto isReady = [](const Ref<ElementNode>& node) {
        return node->Data().Level == ElementLevel::Lv2 && node->Status() == MatchStatus::None &&
               !node->Data().IsCovered();
    };
    if (!std::ranges::all_of(candles, isReady)) {
        return false;
    }
    for (const Ref<ElementNode>& candle : candles) {
        Collect(candle);
    }
    return true;
}

void Candles::Collect(const Ref<ElementNode>& node) {
    constexpr float kFlyOffSeconds = 0.5f;
    constexpr float kVanishSeconds = 0.2f;
    Clearing().TakeUp(node, MatchStatus::Clearing);
    // The goal is counted at once, the removal follows later: after 0.5 s when the candle flies to
    // the goal, after 0.2 s when it only vanishes.
    const bool isCounted = Clearing().CountGoal(GoalType::Candle);
    if (isCounted) {
        node->Hide();
        Board().Flights().PlayCollectGoalAnimation(GoalType::Candle, node->WorldPosition());
    }
    After(isCounted ? kFlyOffSeconds : kVanishSeconds, [this, node] { Clearing().DidClearElement(node); });
}

}  // namespace Game
