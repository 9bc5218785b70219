/*
 * Shows one reward as an icon with a count, or with a time and its unit. Reload sets the parts
 * anew, so a node can be reused for another reward, and ends in LayOutTime, which centres number
 * and unit as a pair. While enabled, the node repeats that layout when the language changes, since
 * the unit's width may change with it.
 */
#include "economy/presentation/records/RewardNode.h"

#include "app/data/DataConstant.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/runtime/ZDEventCenter.h"

namespace Game {

namespace {

constexpr int kMinutesPerHour = 60;

// Relies on the unlimited boosters standing together and in order in RewardType.
bool IsUnlimitedBooster(RewardType type) {
    return type >= RewardType::UnlimitedBooster_1 && type <= RewardType::UnlimitedBooster_3;
}

bool IsTimed(RewardType type) {
    return type == RewardType::UnlimitedLives || IsUnlimitedBooster(type);
}

// Timed counts are in minutes: 45 gives "45" and 90 gives "1", in whole hours. An empty text makes
// Reload hide the count.
std::string CountText(const Reward& reward) {
    using enum RewardType;
    if (IsTimed(reward.Type)) {
        return std::to_string(reward.Count < kMinutesPerHour ? reward.Count : reward.Count / kMinutesPerHour);
    }
    if (reward.Type == Life || (reward.Type >= Booster_1 && reward.Type <= Booster_13)) {
        return fmt::format("x{}", reward.Count);
    }
    return reward.Type == Coins ? std::to_string(reward.Count) : "";
}

}  // namespace

Ref<RewardNode> RewardNode::Make(std::string_view key, Reward reward) {
    const auto node = Instantiate<RewardNode>(key);
    node->Reload(reward);
    return node;
}

void RewardNode::Reload(Reward reward) {
    _reward = reward;
    const std::string count = CountText(reward);
    // The type's numeric value is part of the file name, so renumbering RewardType changes which
    // icon is loaded.
    Child<Image>("Icon")->SetSprite(Sprite::Load(fmt::format("{}{}.bytes", IconPrefixString, ToInt(reward.Type))));
    Child("Unlimited")->SetActive(IsUnlimitedBooster(reward.Type));
    Child("Hour")->SetActive(IsTimed(reward.Type) && reward.Count >= kMinutesPerHour);
    Child("Minute")->SetActive(IsTimed(reward.Type) && reward.Count < kMinutesPerHour);
    Child("Count")->SetActive(!count.empty());
    // Undoes the shift left by an earlier timed reward, as LayOutTime returns early for other
    // types.
    Child("Count")->SetLocalX(0);
    Child<Text>("Count")->SetText(count);
    LayOutTime();
}

void RewardNode::LayOutTime() {
    if (!IsTimed(_reward.Type)) {
        return;
    }
    const auto count = Child<Text>("Count");
    const auto unit = Child<Text>(_reward.Count < kMinutesPerHour ? "Minute" : "Hour");
    // A count 40 wide, an offset of 10 and a unit 30 wide make 80. The count's middle goes to -20
    // and the unit's to 25, which keeps the gap of 10 and centres the pair on 0.
    const float width = count->PreferredWidth() + CountOffset + unit->PreferredWidth();
    count->Node().SetLocalX((count->PreferredWidth() - width) / 2);
    unit->Node().SetLocalX((width - unit->PreferredWidth()) / 2);
}

void RewardNode::HiddenCountAction() {
    constexpr float kSeconds = 0.2f;
    for (const std::string_view label : {"Count", "Hour", "Minute"}) {
        Tween::Fade(Child(label), 0, kSeconds).Ease(Ease::OutSine);
    }
}

void RewardNode::Expose(Fields& fields) {
    ZDNode::Expose(fields);
    fields("iconPrefix", IconPrefixString);
    fields("countOffset", CountOffset);
}

void RewardNode::OnEnable() {
    ZDEventCenter::Instance().AddListener(DataConstant::CustomEvent_UpdatedLanguage,
                                          Bind(this, &RewardNode::LayOutTime));
}

// Drops what OnEnable added, so that enabling the node again does not pile up listeners.
void RewardNode::OnDisable() {
    ZDEventCenter::Instance().RemoveListeners(*this);
}

}  // namespace Game
