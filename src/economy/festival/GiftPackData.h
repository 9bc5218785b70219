#pragma once

#include <array>
#include <map>

#include "app/config/ConfigBase.h"
#include "app/time/WindowLedger.h"
#include "economy/festival/Festival.h"
#include "framework/Prelude.h"
#include "framework/coding/IZDCoding.h"
#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"

namespace Game {

/// A festival's pack for one player: opened once inside the festival's window, then on sale for seven days. One record
/// serves every template: which of its packs are in, and the rest that all share. Each template saves the fields that
/// it has under keys of its own (`RecordShape`).
class FestivalGiftData final : public IZDCoding {
public:
    static constexpr int64_t kSaleSeconds = 604800;
    static constexpr int kMostPacks = 4;

    explicit FestivalGiftData(const Festival& festival) : Row(festival) {}
    ~FestivalGiftData() override = default;

    const Festival& Row;
    /// The price tier chosen when the pack opened, from 1.
    int GiftLevel = 1;
    /// Pack 1 to 4 is in: a paid pack bought, a free one claimed. The buy-all template keeps one, for any purchase.
    std::array<bool, kMostPacks> Packs{};
    int64_t BeginDate = 0;
    int64_t EndDate = 0;
    /// The next local midnight after `SetNextPopTime`, for the festivals whose popup shows once a day.
    int64_t NextPopTime = 0;
    /// The pack is open: from its opening until it finishes.
    bool IsInGiftTime = false;
    /// The pack has been opened in this record's life.
    bool IsJoin = false;
    /// Which set of products the festival sells (July's two); 1 unless a save says otherwise.
    int GiftType = 1;
    /// The festival's window once opened, and the packs paid in it, bought or free: no clock opens the window twice or
    /// pays a free pack twice. Saved under a key of its own beside the template's.
    WindowLedger Ledger;
    static constexpr const char* CoderKeyLedger = "l";

    /// The window that the pack opens in: its festival's, named by its begin.
    int64_t Window() const { return Row.Window.Begin; }

    /// Starts the seven days at the player's tier, and binds the festival's products to their store SKUs.
    void OpenFestivalGift();
    /// The tier that the player is offered, from the most paid at once.
    int ReturnGiftLevelByPurchase() const;
    bool IsOverTime() const;
    /// A sale whose end an earlier version moved short of its week, on a clock set back, takes its own end back;
    /// answers whether it did. Nothing else moves an end.
    bool TakeOwnEndBack();
    /// Whether a sale that shows daily may show again: its day's wait is over.
    bool IsPopDue() const;
    void SetNextPopTime();

    /// Everything that is sold has been bought: the paid pack (1-plus), any product (buy-all), each pack (buy-each).
    bool IsBought() const;
    /// Some purchase has been made.
    bool IsAnyBought() const { return Packs[0] || (Row.PaidPacks() > 1 && Packs[1]); }
    /// Whether paid pack `pack` (from 1) of a buy-each festival has been bought.
    bool IsPackBought(int pack) const { return pack >= 1 && pack <= Row.PaidPacks() && Packs[pack - 1]; }
    /// Marks the purchase of `id`, the pack of its place in its tier, and finishes the offer when nothing is owed.
    void MarkBought(IAPProductID id);
    /// Marks every paid pack bought, as a purchase of each would.
    void MarkBought();
    /// Whether free pack `pack` (2 to 4) has been claimed; false for one that the template does not have.
    bool IsFreeClaimed(int pack) const {
        return IsFreePack(pack) && (Packs[pack - 1] || Ledger.HasPaid(Window(), pack));
    }
    /// Marks free pack `pack` claimed and judges the finish; the caller has paid it.
    void ClaimFree(int pack);
    /// Bought, with a free pack still to claim.
    bool HaveRemainFreeRewards() const;
    /// Every free pack claimed, and the finish judged.
    void GetRemainRewards();

    /// Finishes and posts the finish event once everything has been bought and claimed.
    void JudgeFinish();
    /// Ends the pack unless free packs are still owed. Posts nothing.
    void FinishFestivalGift();
    void PostEventGiftFinish() const;
    /// A closed record as new, so that it may open again, its ledger too; the tier and type stay as they were.
    void ResetFestivalData();

    // Products. The 1-plus packs sell one at the record's tier, the buy-all and buy-each ones several.
    std::vector<IAPProductID> GetAllProductIds() const;
    IAPProductID GetBuyProductId() const;
    /// Pack 1 to 3 of the tier, or 4 for the bundle of all three; pack 1 or 2 of a buy-each tier.
    IAPProductID GetBuyGiftProductId(int pack) const;
    /// The product that the shop's row and the continue offer's panel stand for.
    IAPProductID ShopProductId() const;
    /// The ids that are to hold their store SKUs while the pack is open.
    std::vector<IAPProductID> CurrentTier() const;

    // What the free packs hold, each as (prop id, count) pairs; nothing for one that is claimed or not yet earned.
    int GetRemainFreeCoins() const;
    std::vector<int> GetRemainFreeRewards() const;
    int FreeCoins(int pack) const;
    std::vector<int> FreeRewards(int pack) const;

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;

private:
    bool IsFreePack(int pack) const { return pack >= 2 && pack <= Row.FreePacks() + 1; }
    bool IsAllClaimed() const;
    /// Every field that the template saves, with its key, in the order of the save format.
    template <class Self, class Visit>
    static void Coded(Self& self, Visit visit);
};

/// What a template saves of the record: the tier, then its packs, the dates, the daily popup's time if it has one,
/// the open and joined flags, and the gift type if it has one, under the keys "1", "2", ... in that order.
struct RecordShape {
    int Packs = 1;
    bool HasNextPopTime = true;
    bool HasGiftType = false;

    static const RecordShape& Of(GiftTemplate kind);
};

/// The free packs of the buy-one-claim-three festivals, by the id of the paid pack.
class GiftAdd3Conf final : public ConfigBase {
public:
    struct GiftAdd3Item {
        int ID = 0;
        std::vector<int> Rewards1;
        std::vector<int> Rewards2;
        std::vector<int> Rewards3;
    };

    static const GiftAdd3Conf& Get();

    std::string GetFilePath() const override { return "Configs/Game/GiftAdd3Conf.json"; }
    void Parse(const JsonData& json) override;

    const std::map<int, GiftAdd3Item>& DicItems() const { return _dicItems; }
    const GiftAdd3Item* GetGiftAdd3Item(int id) const;
    /// Pack 2, 3 or 4 of the paid pack `id`; empty where there is no row.
    std::vector<int> GetRewards(int id, int pack) const;

private:
    std::vector<GiftAdd3Item> _listItems;
    std::map<int, GiftAdd3Item> _dicItems;
};

/// The calendar of the seasonal packs: fixed windows of the device's clock.
struct FestiveGiftHelper {
    static bool IsInWindow(const Festival& festival);
    /// True while any festival pack, or one of the older seasonal packs, is open for the player.
    static bool IsHaveFestiveGift();
    /// Where the older seasonal packs say whether one of theirs is open.
    static std::vector<std::function<bool()>>& OtherPacks() { return Global<std::vector<std::function<bool()>>>(); }

    // The older packs' windows, which their own popup tasks ask.
    static constexpr FestivalWindow Halloween{1729900800, 1731024001};
    static constexpr FestivalWindow Christmas24{1733443200, 1734307201};
    static constexpr FestivalWindow GoldChristmas{1765843200, 1767139201};
    static constexpr FestivalWindow NewYear{1767139200, 1768867201};
    static bool IsInHalloween();
    static bool IsInChristmas24();
    static bool IsInGoldChristmas();
    static bool IsInNewYear();
};

}  // namespace Game
