#pragma once

#include <memory>
#include <vector>

#include "events/activity/ActivityConfigs.h"
#include "framework/coding/IZDCoding.h"
#include "merge/config/MergeEnums.h"

namespace Game {

/// The saved record of one item of an activity board. Its chain and what it gives come from the table of its
/// event; the board's map, the item's view and its cell share one record.
class ActivityChessBaseData : public Zendal3D::IZDCoding {
public:
    static constexpr const char* CoderKeyId = "1";
    static constexpr const char* CoderKeyLevel = "2";
    static constexpr const char* CoderKeyType = "3";
    static constexpr const char* CoderKeyStatus = "4";
    static constexpr const char* CoderKeyAutoPopRewards = "5";
    static constexpr const char* CoderKeyProductChess = "6";
    static constexpr const char* CoderKeyAutoPopRewardsState = "7";

    ActivityChessBaseData() = default;
    /// Takes the chain, the level and the products from the table of that number.
    ActivityChessBaseData(int chessId, ConfigID activityChessConfId);

    int Id = 0;
    int Level = 0;
    int Type = 0;
    ChessItemStatus Status = ChessItemStatus::Normal;
    /// Items still to pop out around this one, and the status each gets.
    std::vector<int> AutoPopRewards;
    std::vector<int> AutoPopRewardsState;
    /// What this producer still has to give, front first.
    std::vector<int> ProductChess;

    /// Take the first `num` entries off a list and answer them; nothing for `num` of 0 or less.
    std::vector<int> DeleteAutoPopRewards(int num) { return TakeFront(AutoPopRewards, num); }
    std::vector<int> DeleteAutoPopRewardsState(int num) { return TakeFront(AutoPopRewardsState, num); }
    std::vector<int> DeleteProductChess(int num) { return TakeFront(ProductChess, num); }
    bool HaveAutoPopRewards() const { return !AutoPopRewards.empty(); }
    bool HaveProductChess() const { return !ProductChess.empty(); }

    bool IsNormal() const { return Status == ChessItemStatus::Normal; }
    void SetChessStatus(ChessItemStatus status) { Status = status; }
    /// A locked item becomes normal; a hidden one stays hidden.
    void ResuemNormalSatus();
    /// A hidden item becomes locked, and is entered as seen in its theme's gallery.
    void DischargeHideStatus();
    /// Becomes the next item of its chain, with what that item pops and gives, by the table of the open event.
    void MergeOnLevelUp();
    /// At the top of its chain in the table of the open event.
    bool IsMaxLevel() const;

    virtual void ConfInit() {}
    virtual void LevelUpUpdate() {}

    void EncodeWithCoder(Zendal3D::ZDEncoder& coder) const override;
    void InitWithCoder(const Zendal3D::ZDDecoder& decoder) override;

private:
    static std::vector<int> TakeFront(std::vector<int>& list, int num);
};

/// An item that pays when it is tapped. It is built from the base table, which holds what every theme pays.
class ActivityCollectItemData final : public ActivityChessBaseData {
public:
    ActivityCollectItemData() = default;
    explicit ActivityCollectItemData(int itemId) : ActivityChessBaseData(itemId, ConfigID::ActivityChess) {}

    /// Coins, build coins and energy merge; every other kind stands in a bubble and is only tapped.
    bool IsSpecialCollect() const;
};

using ActivityChessPtr = std::shared_ptr<ActivityChessBaseData>;

namespace ChessFactory {
/// The record of the item by its category in the given table; null for id 0.
ActivityChessPtr CreateActivityChessData(int chessId, ConfigID activityChessConfId);
}  // namespace ChessFactory

}  // namespace Game
