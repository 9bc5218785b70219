/*
 * Shows one calendar day and plays its claiming. Init writes the label, binds the rewards to the
 * cell's two reward nodes and picks the collected or uncollected look, so Day has to be set before
 * it. ShowReward switches to the collected look, makes the bound nodes shine and, when animated,
 * bursts a copy of the day label before the collected mark springs up. HiddenRewardShine fades the
 * shine out.
 */
#include "economy/presentation/records/DailyCellNode.h"

#include "engine/animation/Skeleton.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "framework/language/ZDLanguageManager.h"
#include "framework/language/ZDLocalizedString.h"

namespace Game {

namespace {

/// Grows from nothing and wobbles to rest.
void SpringUp(GameObject& node, float size) {
    // Factors of size, with seconds, for the swings that follow the overshoot to 1.3. With the 0.4
    // s wait and the 0.16 s rise, the whole takes 1.15 s; a size of 1.1 peaks at 1.43. The last
    // factor has to be 1 for the node to rest at its size.
    constexpr std::pair<float, float> kSwings[] = {{0.9f, 0.14f}, {1.1f, 0.13f}, {0.95f, 0.16f}, {1, 0.16f}};
    node.SetLocalScale(0);
    const Tween spring =
        Tween::Sequence(node).AppendInterval(0.4f).Append(Tween::Scale(node, 1.3f * size, 0.16f).Ease(Ease::OutSine));
    for (const auto& [factor, seconds] : kSwings) {
        spring.Append(Tween::Scale(node, factor * size, seconds).Ease(Ease::InOutSine));
    }
}

void Rattle(GameObject& node) {
    constexpr float kStepSeconds = 0.03f;
    // Eleven steps of 0.03 s last a third of a second. The closing (0, 0) brings the node to rest
    // at its local origin.
    const Vec2 kPlaces[] = {{0, 3.3f},    {2.5f, 3.3f},  {2.5f, -0.8f}, {2.5f, 7.4f},  {-1.7f, 2.5f}, {-1.7f, -2.5f},
                            {0.8f, 1.7f}, {0.9f, -3.3f}, {-4.1f, 3.3f}, {-4.2f, 2.5f}, {0, 0}};
    const Tween rattle = Tween::Sequence(node);
    for (const Vec2& place : kPlaces) {
        rattle.Append(Tween::LocalMove(node, place, kStepSeconds).Ease(Ease::Linear));
    }
}

}  // namespace

void DailyRewardNode::ShowReward(bool animated) {
    constexpr float kClaimedScale = 1.1f;
    // Made on the first call and kept, so a repeated call adds no second shine. Being a child, it
    // scales along with the node.
    if (!_rewardShine) {
        _rewardShine = Instantiate("Alert/DailyBonusAlert/RewardShine", Node());
        _rewardShine->SetAsFirstSibling();
        _rewardShine->SetLocalY(-5);
    }
    animated ? SpringUp(Node(), kClaimedScale) : Node().SetLocalScale(kClaimedScale);
}

void DailyRewardNode::HiddenRewardShine() {
    if (_rewardShine) {
        Tween::Fade(_rewardShine, 0, 0.15f).Ease(Ease::Linear).Unscaled();
    }
}

void DailyCellNode::Init(int signedDays, const std::vector<Reward>& rewards) {
    constexpr int kItalianFontSize = 40;
    const auto label = Child<Text>("DayLabel");
    label->SetText(Strings::Format(ZDLocalizedString::Localized("DailyBonus.day", "GameText/GameText.xml"), Day));
    if (ZDLanguageManager::CurrentGameLanguage() == ZDLanguageType::Italian) {
        label->SetFontSize(kItalianFontSize);
    }
    RewardNodes.clear();
    for (const std::string_view name : {"RewardNode1", "RewardNode2"}) {
        const auto node = Child<DailyRewardNode>(name);
        // The size of RewardNodes is both the number bound so far and the index of the next
        // reward. One reward leaves RewardNode2 hidden, and a third would be ignored.
        const bool used = RewardNodes.size() < rewards.size();
        node->Node().SetActive(used);
        if (used) {
            node->Reload(rewards[RewardNodes.size()]);
            RewardNodes.push_back(node);
        }
    }
    // With signedDays at 3, days 1 to 3 show as collected and day 4 does not.
    ShowCollected(signedDays >= Day);
}

void DailyCellNode::ShowCollected(bool collected) {
    Child("DayLabel")->SetActive(!collected);
    Child("DayBg")->SetActive(!collected);
    Child("Collected")->SetActive(collected);
}

void DailyCellNode::ShowReward(bool animated) {
    ShowCollected(true);
    for (const Ref<DailyRewardNode>& node : RewardNodes) {
        node->ShowReward(animated);
    }
    if (animated) {
        // The burst's label has faded after 0.1 + 0.15 + 0.15 = 0.4 s, just when the collected
        // mark ends its wait and starts to grow.
        BurstDayLabel();
        SpringUp(*Child("Collected"), 1);
    }
}

void DailyCellNode::BurstDayLabel() {
    constexpr float kLifetime = 1.3f;
    constexpr float kStep = 0.15f;
    const Ref<GameObject> burst = Instantiate("Alert/DailyBonusAlert/DailyBonusReward", Node());
    burst->Get<Skeleton>()->SetAnimation(fmt::format("Show_{0}", Day), false);
    // Longer than the rattle and the label's tweens, which run on this object.
    burst->Destroy(kLifetime);
    Rattle(*burst);

    const auto label = burst->Child<Text>("DayLabel");
    // ShowCollected has already hidden the cell's own label, but it still holds the text that Init
    // formatted.
    label->SetText(Child<Text>("DayLabel")->GetText());
    Tween::Sequence(label)
        .AppendInterval(0.1f)
        .Append(Tween::Scale(label, 1.2f, kStep).Ease(Ease::OutSine))
        .Append(Tween::Scale(label, 0.5f, kStep).Ease(Ease::InOutSine))
        .Join(Tween::Fade(label->Node(), 0, kStep).Ease(Ease::InOutSine));
}

void DailyCellNode::HiddenRewardShine() {
    std::ranges::for_each(RewardNodes, &DailyRewardNode::HiddenRewardShine);
}

void DailyCellNode::Expose(Fields& fields) {
    ZDNode::Expose(fields);
    fields("day", Day);
}

}  // namespace Game
