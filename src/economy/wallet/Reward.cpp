/*
 * Turns the "type:count" text of tables into rewards, describes them in words and resolves random
 * ones into concrete boosters. The table of kinds drives both of the latter: it holds a type's
 * name, its unit and, for a random type, the function that draws it. GenerateRewards looks up each
 * kind and either passes the reward through or draws in its place.
 */
#include "economy/wallet/Reward.h"

#include <algorithm>

#include "framework/util/ZDRandom.h"

namespace Game {

namespace {

using enum RewardType;

struct RewardKind {
    RewardType Type{};
    const char* Name{};
    bool InMinutes = false;
    // Null for a fixed reward, which is how GenerateRewards tells it from a random one.
    RewardType (*Draw)() = nullptr;
};

constexpr RewardKind kUnknownKind{None, "未知奖励"};
constexpr RewardKind kKinds[] = {
    {Coins, "金币"},
    {Life, "生命"},
    {UnlimitedLives, "无限生命", true},
    {Booster_1, "局外道具1(横消+竖消)"},
    {Booster_2, "局外道具2(炸弹)"},
    {Booster_3, "局外道具3(五彩)"},
    {Booster_11, "局内道具1(小锤子)"},
    {Booster_12, "局内道具2(十字锤)"},
    {Booster_13, "局内道具3(重排)"},
    {Add_5_Moves, "+5步数"},
    {Add_3_Moves, "+3步数"},
    {UnlimitedBooster_1, "限时局外道具1(横消+竖消)", true},
    {UnlimitedBooster_2, "限时局外道具2(炸弹)", true},
    {UnlimitedBooster_3, "限时局外道具3(五彩)", true},
    {Star, "星星"},
    {RandomBooster, "随机道具", false, Reward::RandomBoosterType},
    {RandomPreBooster, "随机局外道具", false, Reward::RandomPreBoosterType},
    {RandomGameBooster, "随机局内道具", false, Reward::RandomGameBoosterType},
};

// A type without a row gets the unknown kind, so it still has a name, and GenerateRewards passes
// it through unchanged.
const RewardKind& KindOf(RewardType type) {
    const auto* kind = std::ranges::find(kKinds, type, &RewardKind::Type);
    return kind == std::end(kKinds) ? kUnknownKind : *kind;
}

// Draws over plain numbers, so the types between the two must have no gaps, as in 31 to 33 and 34
// to 36.
RewardType DrawBetween(RewardType first, RewardType last) {
    return static_cast<RewardType>(ZDRandom::RandomIntBetween(static_cast<int>(first), static_cast<int>(last)));
}

RewardType DrawUnlike(const RewardKind& kind, const std::vector<Reward>& taken) {
    constexpr int kMostDraws = 10;
    RewardType type = kind.Draw();
    // The limit ends the search when every candidate is already taken; the tenth draw is then
    // kept, repeat or not.
    for (int draws = 1; draws < kMostDraws && std::ranges::count(taken, type, &Reward::Type) > 0; ++draws) {
        type = kind.Draw();
    }
    return type;
}

}  // namespace

Reward::Reward(std::string_view cfg) {
    std::vector<int> parts = Strings::SplitInts(cfg, ':');
    // Pads a missing count with 0 and drops extra parts, so both indexes below exist.
    parts.resize(2);
    Type = static_cast<RewardType>(parts[0]);
    Count = parts[1];
}

std::string Reward::GetRewardCfg() const {
    return Strings::Format("{0}:{1}", Type, Count);
}

void Reward::AddCount(int count) {
    Count = SaturatingAdd(Count, count);
}

std::string Reward::GetRewardInfo() const {
    constexpr int kHour = 60;
    const RewardKind& kind = KindOf(Type);
    // 120 minutes are shown as 2 hours, while 45 stay minutes.
    if (kind.InMinutes && Count >= kHour) {
        return Strings::Format("{0}x{1}小时", kind.Name, Count / kHour);
    }
    return Strings::Format("{0}x{1}{2}", kind.Name, Count, kind.InMinutes ? "分钟" : "");
}

std::string Reward::GetRewardName(RewardType type) {
    return KindOf(type).Name;
}

RewardType Reward::RandomBoosterType() {
    constexpr int kPreBoosterPercent = 79;
    return ZDRandom::RandomIntBetween(1, 100) <= kPreBoosterPercent ? RandomPreBoosterType() : RandomGameBoosterType();
}

RewardType Reward::RandomPreBoosterType() {
    return DrawBetween(Booster_1, Booster_3);
}

RewardType Reward::RandomGameBoosterType() {
    return DrawBetween(Booster_11, Booster_13);
}

std::vector<Reward> Reward::GenerateRewards(std::vector<Reward> rewardsCfg) {
    // Random types have the highest numbers, so fixed rewards come first and the draws can avoid
    // them too.
    std::ranges::stable_sort(rewardsCfg, {}, &Reward::Type);
    std::vector<Reward> rewards;
    for (const Reward& reward : rewardsCfg) {
        const RewardKind& kind = KindOf(reward.Type);
        if (!kind.Draw) {
            rewards.push_back(reward);
            continue;
        }
        // A random reward of count 3 becomes three rewards of one each; a count of zero or less
        // gives none.
        for (int i = 0; i < reward.Count; ++i) {
            rewards.emplace_back(DrawUnlike(kind, rewards), 1);
        }
    }
    return rewards;
}

}  // namespace Game
