#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/coding/IZDCoding.h"
#include "merge/config/MergeEnums.h"

namespace Game {

/// One customer's order: who asks, for which items, and what it pays. Rewards are flat pairs of id and count.
class OrderData final : public Zendal3D::IZDCoding {
public:
    OrderData() = default;
    /// Without a role, a customer who is not waiting already is drawn.
    OrderData(OrderType type, std::vector<int> requirements, std::vector<int> rewards, int roleId = 0);

    int RoleId = 0;
    /// One entry for each item to hand over.
    std::vector<int> Requirements;
    std::vector<int> Rewards;
    OrderType Type = OrderType::Beginner;
    int Batch = 0;
    /// The row of a beginner or new-product order.
    int OrderId = 0;
    OrderDifficulty Difficulty = OrderDifficulty::None;
    /// A new-product order's place in its run.
    int Level = 0;
    OrderRewardType RewardType = OrderRewardType::None;
    std::vector<int> LimitRewards;
    int64_t LimitEndTime = 0;

    /// How long a limit order stays on the bar.
    static constexpr int64_t LimitOpenSeconds = int64_t{3} * 60 * 60;

    // Extras that live events attach.
    /// 0 while undecided, -1 for none.
    int CardPackRewardChessId = 0;
    int DessertRewardNum = 0;
    int HamburgerRewardNum = 0;
    std::vector<int> HairyRewards;

    void InitHairyOrderData(std::vector<int> rewards, int64_t limitEndTime);

    /// Whether the board and the storehouse hold a separate item for each requirement.
    bool IsFinish() const;
    bool Requires(int chessId) const;
    /// What a limit order's countdown shows at `now`: never more than its three hours, however far back the clock
    /// was set; below zero once it is over. The order keeps its end.
    int64_t LimitShownLeft(int64_t now) const;

    bool CouldAddHairyReward() const;
    bool CouldAddActivityReward() const;
    bool CouldAddCardPackReward() const { return Type == OrderType::Beginner || CouldAddActivityReward(); }
    bool HaveActivityReward() const;
    void DeleteActivityMergeRewards();

    void EncodeWithCoder(Zendal3D::ZDEncoder& coder) const override;
    void InitWithCoder(const Zendal3D::ZDDecoder& decoder) override;
};

using OrderPtr = std::shared_ptr<OrderData>;

}  // namespace Game
