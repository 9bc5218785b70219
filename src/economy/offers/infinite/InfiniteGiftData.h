#pragma once

#include <cstdint>
#include <vector>

#include "app/data/FileRecord.h"
#include "app/time/WindowLedger.h"
#include "app/views/AlertType.h"
#include "economy/presentation/layer/EventLooks.h"
#include "economy/purchases/IAPProductID.h"
#include "merge/config/RowTable.h"

namespace Game {

enum class InfiniteGiftUIType { None, Normal, Christmas };

/// The chain's products: six for the film week's paid levels and two for the donut's.
inline constexpr ProductRange kInfiniteGiftProducts{IAPProductID::InfiniteGift_1, 8};

/// One gift level of a chain's table.
struct InfiniteGiftItem {
    static constexpr int kPaidType = 2;

    int Level = 0;
    /// 2 a paid level, anything else a free one.
    int Type = 0;
    /// (prop, count) pairs.
    std::vector<int> Rewards;
    /// The product that buys a paid level.
    int ProductId = 0;

    void Read(const RowReader& read);
};

/// The gift levels of one look of the chain. Its top level is its number of rows.
class InfiniteGiftConf final : public RowTable<InfiniteGiftConf, &InfiniteGiftItem::Level> {
public:
    explicit InfiniteGiftConf(InfiniteGiftType infiniteGiftType = InfiniteGiftType::FilmWeek)
        : _infiniteGiftType(infiniteGiftType) {}

    std::string GetFilePath() const override;
    /// Empty without a row.
    std::vector<int> GetRewards(int level) const { return RowOrBlank(level).Rewards; }
    IAPProductID GetIAPProductID(int level) const;
    bool IsPayItem(int level) const {
        return ValueOr(level, &InfiniteGiftItem::Type, 0) == InfiniteGiftItem::kPaidType;
    }
    int GetMaxLevel() const { return static_cast<int>(ListItems().size()); }

protected:
    /// The levels run from 1 without a gap, each pays something, and a paid one, only a paid one, names a product of
    /// the chain that no other level names.
    void Init() override;

private:
    InfiniteGiftType _infiniteGiftType;
};

/// The infinite gift: a chain of gift levels, free and paid, taken strictly in order through one week, its look
/// alternating from run to run between the film week and the donut. In a file of its own; every change saves.
class InfiniteGiftData final : public FileRecord<InfiniteGiftData> {
public:
    static constexpr std::string_view FileStem = "infinitegiftdata";

    static constexpr const char* CoderKeyCurLevel = "1";
    static constexpr const char* CoderKeyCurType = "2";
    static constexpr const char* CoderKeyBeginDate = "3";
    static constexpr const char* CoderKeyEndDate = "4";
    static constexpr const char* CoderKeyIsOpen = "5";
    static constexpr const char* CoderKeyJoinNum = "6";
    static constexpr const char* CoderKeyClaimRewardLevelList = "7";
    static constexpr const char* CoderKeyIsPaid = "8";
    static constexpr const char* CoderKeyIsPopView = "9";
    static constexpr const char* CoderKeyUIType = "10";
    static constexpr const char* CoderKeyLedger = "11";

    /// The first level of the run not yet taken.
    int CurLevel = 1;
    InfiniteGiftType CurType = InfiniteGiftType::None;
    int64_t BeginDate = 0;
    int64_t EndDate = 0;
    bool IsOpen = false;
    int JoinNum = 0;
    /// The levels of this run that have been paid, in that order.
    std::vector<int> ClaimRewardLevelList;
    /// The player has bought a level of some run.
    bool IsPaid = false;
    /// This run's popup has been shown.
    bool IsPopView = false;
    InfiniteGiftUIType UIType = InfiniteGiftUIType::Normal;
    /// The weeks that have run and the free levels paid in each: no clock opens a week's run twice or pays one of
    /// its free levels twice. A bought level is entered, never refused.
    WindowLedger Ledger;

    /// The present that the gift's rules read: the servers' time once it is known, from their answer in this run or
    /// earlier in the same boot of the device, and the device's clock until then.
    static int64_t Now();
    /// The week of a run that ends at `end`, named by its Monday.
    static int64_t WeekOf(int64_t end);
    /// The end of a run that would open at `now`.
    static int64_t EndFor(int64_t now);

    bool CouldInfiniteGiftOpen() const;
    bool ThisWeekJoined() const;
    void OpenInfiniteGift();
    void InitUIType();
    void ResetUIType();
    void PopView();
    /// The current level is there, and free.
    bool HasRewardToClaim() const;
    bool IsClaimReward(int level) const;
    void AddClaimRewardLevelList(int level);
    /// Pays one level of the run once; it leaves `CurLevel` to the caller.
    void ClaimReward(int level, bool notify);
    void NextLevel();
    /// Records a purchase: the current level's product pays that level and moves on.
    void BuySuccess(IAPProductID productID);
    IAPProductID GetCurIAPProductID() const;
    /// Pays every free level from the current one up to the next paid one, and answers their rewards.
    std::vector<int> ClaimRemainReward();
    bool IsExpired() const;
    bool IsClaimAllReward() const;
    bool CouldInfiniteGiftClose() const;
    void CloseInfiniteGift();

    // Developer hooks of the developer panels.
    void GMResetAllData() {}
    void GMOpenInfiniteGift() {}
    void GMSetCurLevel(int /*level*/) {}
    void GMSetGiftType(InfiniteGiftType /*type*/) {}
    void GMCloseInfiniteGiftIn15s(int /*time*/) {}

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;

private:
    /// Puts a level's rewards in the bag and saves the user record, unless it has been paid or pays nothing.
    bool PayLevel(int level, bool notify) const;
};

/// The chain's static rules.
struct InfiniteGiftHelper {
    static constexpr int DonutItemCount = 3;
    /// The winter window of the Christmas look, both ends excluded.
    static constexpr int64_t ChristmasInfiniteGiftStartTime = 1764547200;
    static constexpr int64_t ChristmasInfiniteGiftEndTime = 1769904000;
    static constexpr int kOpenLevel = 80;

    static bool IsConfigOpen();
    static bool IsOpenInfiniteGift() { return true; }
    static const InfiniteGiftConf& GetInfiniteGiftConfig(InfiniteGiftType type);
    static std::string GetInfiniteGiftJsonName(InfiniteGiftType type);
    static int GetInfiniteGiftMaxLevel(InfiniteGiftType type);
    static bool IsPayItem(InfiniteGiftType type, int level);
    static bool IsInfiniteGiftIAP(IAPProductID productID) { return kInfiniteGiftProducts.Contains(productID); }
    static bool IsLastThreeDonutItem(int level);
    static bool IsLastSixFilmWeekItem(int level);
    static bool IsInChristmasInfiniteGift();
    static std::string GetDonutItemName();
    static AlertType GetInfiniteGiftAlertType(InfiniteGiftType type, InfiniteGiftUIType uiType);
    static std::string GetInfiniteGiftButtonName(InfiniteGiftType type, InfiniteGiftUIType uiType);
    /// The (prop, count) pairs with the counts of one prop added up, in the order each prop first came.
    static std::vector<int> SortInfiteRewardsList(const std::vector<int>& rewards);
};

}  // namespace Game
