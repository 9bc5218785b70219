/*
 * Builds an order, answers questions about it, and writes it to and reads it from a save. Which
 * extras an order may carry follows from its Type, while whether it is finished is left to
 * MergeData, which knows the player's items. Encoding and decoding have to pair the same key with
 * the same field.
 */
#include "merge/orders/OrderData.h"

#include "app/time/SeasonWindow.h"
#include "framework/Prelude.h"
#include "framework/coding/Coding.h"
#include "merge/config/ChessIds.h"
#include "merge/config/Lists.h"
#include "merge/state/MergeData.h"

namespace Game {
namespace {

// These strings are the save format. Renumbering one, or giving it to another field, would make
// existing saves load into the wrong place; a new field needs a number not used here.
constexpr const char* CoderKeyRoleId = "1";
constexpr const char* CoderKeyRequirements = "2";
constexpr const char* CoderKeyRewards = "3";
constexpr const char* CoderKeyOrderType = "4";
constexpr const char* CoderKeyBatch = "5";
constexpr const char* CoderKeyOrderId = "6";
constexpr const char* CoderKeyOrderDifficulty = "7";
constexpr const char* CoderKeyOrderLevel = "8";
constexpr const char* CoderKeyOrderRewardType = "9";
constexpr const char* CoderKeyLimitRewards = "10";
constexpr const char* CoderKeyLimitEndTime = "11";
constexpr const char* CoderKeyCardPackReward = "12";
constexpr const char* CoderKeyHairyRewards = "13";

std::vector<int> WithoutActivityPairs(const std::vector<int>& rewards) {
    std::vector<int> kept;
    for (size_t i = 0; i < rewards.size(); ++i) {
        // i - i % 2 is the index of the pair's id, so an id and its count are kept or dropped
        // together: both i = 2 and i = 3 look at rewards[2].
        if (rewards[i - i % 2] <= ChessIds::kFirstActivityItem) {
            kept.push_back(rewards[i]);
        }
    }
    return kept;
}

}  // namespace

OrderData::OrderData(OrderType type, std::vector<int> requirements, std::vector<int> rewards, int roleId)
    : RoleId(roleId > 0 ? roleId : MergeData::Current().RandomOrderRoleId()),
      Requirements(std::move(requirements)),
      Rewards(std::move(rewards)),
      Type(type) {}

// The assignment replaces the whole order, putting fields such as Batch and HairyRewards back to
// their defaults. The end time must therefore be set after it.
void OrderData::InitHairyOrderData(std::vector<int> rewards, int64_t limitEndTime) {
    constexpr int kRoles[] = {1, 6, 24};
    *this = OrderData(OrderType::Hairy, {ChessIds::kTopHairy}, std::move(rewards), Random::Rules().Pick(kRoles));
    LimitEndTime = limitEndTime;
}

bool OrderData::IsFinish() const {
    return MergeData::Current().IsAllFinishThisOrder(*this);
}

int64_t OrderData::LimitShownLeft(int64_t now) const {
    return SeasonWindow::Left(LimitEndTime, LimitOpenSeconds, now);
}

bool OrderData::Requires(int chessId) const {
    return Lists::Has(Requirements, chessId);
}

bool OrderData::CouldAddHairyReward() const {
    return Lists::IsAnyOf(Type, {OrderType::Beginner, OrderType::Normal, OrderType::Daily});
}

bool OrderData::CouldAddActivityReward() const {
    return Lists::IsAnyOf(Type, {OrderType::Normal, OrderType::Limit, OrderType::Daily, OrderType::Expired});
}

// If filtering changes the list, at least one activity pair was in it. The dessert and hamburger
// counts are kept outside Rewards and need their own test.
bool OrderData::HaveActivityReward() const {
    return WithoutActivityPairs(Rewards) != Rewards || DessertRewardNum > 0 || HamburgerRewardNum > 0;
}

void OrderData::DeleteActivityMergeRewards() {
    // Orders of other types, such as Beginner or Recycle, keep their rewards untouched.
    if (CouldAddActivityReward()) {
        Rewards = WithoutActivityPairs(Rewards);
    }
}

void OrderData::EncodeWithCoder(ZDEncoder& coder) const {
    coder.Encode(CoderKeyRoleId, RoleId);
    coder.Encode(CoderKeyRequirements, Requirements);
    coder.Encode(CoderKeyRewards, Rewards);
    coder.Encode(CoderKeyOrderType, Type);
    coder.Encode(CoderKeyBatch, Batch);
    coder.Encode(CoderKeyOrderId, OrderId);
    coder.Encode(CoderKeyOrderDifficulty, Difficulty);
    coder.Encode(CoderKeyOrderLevel, Level);
    coder.Encode(CoderKeyOrderRewardType, RewardType);
    coder.Encode(CoderKeyLimitRewards, LimitRewards);
    coder.Encode(CoderKeyLimitEndTime, LimitEndTime);
    coder.Encode(CoderKeyCardPackReward, CardPackRewardChessId);
    coder.Encode(CoderKeyHairyRewards, HairyRewards);
}

void OrderData::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode(CoderKeyRoleId, RoleId);
    decoder.Decode(CoderKeyRequirements, Requirements);
    decoder.Decode(CoderKeyRewards, Rewards);
    decoder.Decode(CoderKeyOrderType, Type);
    decoder.Decode(CoderKeyBatch, Batch);
    decoder.Decode(CoderKeyOrderId, OrderId);
    decoder.Decode(CoderKeyOrderDifficulty, Difficulty);
    decoder.Decode(CoderKeyOrderLevel, Level);
    decoder.Decode(CoderKeyOrderRewardType, RewardType);
    decoder.Decode(CoderKeyLimitRewards, LimitRewards);
    decoder.Decode(CoderKeyLimitEndTime, LimitEndTime);
    decoder.Decode(CoderKeyCardPackReward, CardPackRewardChessId);
    decoder.Decode(CoderKeyHairyRewards, HairyRewards);
}

}  // namespace Game
