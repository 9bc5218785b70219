/*
 * Keeps the chain's charm up to date with the goal's count and picture, and plays its hit and
 * break clips. Hits can come in quick succession, so the clip and the spark are each held back by
 * a time gap of their own.
 */
#include "match3/view/areas/CurtainChain.h"

#include "engine/animation/Animation.h"
#include "engine/render/Pictures.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextMesh.h"
#include "match3/view/effects/NodePoolManager.h"

namespace Game {

SpritePtr CurtainChain::GetJewelrSprite(GoalType goal) {
    // Relies on the six normal goals being consecutive in the enum. Any other goal falls back to
    // picture 1.
    const bool isColor = goal >= GoalType::Normal_1 && goal <= GoalType::Normal_6;
    return Pictures::Get(fmt::format("Curtain-4-{}", isColor ? ToInt(goal) : 1));
}

void CurtainChain::UpdateGoalNum(int count) {
    Child<TextMesh>("Charm/GoalNum")->SetText(std::to_string(count));
}

void CurtainChain::UpdateGoalColor(GoalType goal) {
    Jewel().Get<SpriteRenderer>()->SetSprite(GetJewelrSprite(goal));
}

void CurtainChain::PlayHit() {
    constexpr double kRestartGap = 0.1;
    constexpr double kSparkGap = 0.3;
    constexpr float kSparkSeconds = 1;
    const double now = Time::RealNow();
    // After a pause, hits at 0, 0.2 and 0.35 seconds start the clip three times, but the spark
    // only at 0 and 0.35.
    if (now - _hitPlayTime > kRestartGap) {
        _hitPlayTime = now;
        Get<Animation>()->Play(fmt::format("Ani_Curtain0{0}_hit", ID));
    }
    if (now - _hitSparkTime < kSparkGap) {
        return;
    }
    // Set before the pool is asked, so the gap also counts when no node comes back.
    _hitSparkTime = now;
    if (const Ref<GameObject> spark = NodePoolManager::Instance().GetNode(NodeType::CurtainChainHit)) {
        spark->SetParent(Jewel());
        spark->SetLocalPosition(Vec2(0));
        NodePoolManager::Instance().DelayRecycle(NodeType::CurtainChainHit, spark, kSparkSeconds);
    }
}

void CurtainChain::PlayBreak() {
    Get<Animation>()->Play(fmt::format("Ani_Curtain0{0}_Break", ID));
}

}  // namespace Game
