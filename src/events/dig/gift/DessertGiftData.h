#pragma once

#include <vector>

#include "app/time/WindowLedger.h"
#include "economy/purchases/IAPProductID.h"
#include "framework/Prelude.h"
#include "framework/coding/IZDCoding.h"

namespace Game {

/// The three tiers of the dig's gift, dearer each.
constexpr ProductRange kDessertGiftProducts{IAPProductID::DessertGift_1, 3};

/// The dig's gift for one player: a paid pack of the week's dig, open for ten hours at a time at a price tier that
/// rises after a purchase and falls after a gift left unbought, and the free pack that the purchase unlocks. It lives
/// in the dig's record, which saves it; none of these rules saves by itself.
class DessertGiftData final : public IZDCoding {
public:
    static constexpr int64_t kGiftSeconds = 36000;
    /// How long after a gift's end the next may open, when that end falls on the next day.
    static constexpr int64_t kRestSeconds = 3600;
    static constexpr int kTopLevel = 3;

    /// 1 to 3; 0 before the week's first gift has chosen one.
    int GiftLevel = 0;
    bool IsBuyGift = false;
    bool IsGetGift = false;
    int64_t BeginDate = 0;
    int64_t EndDate = 0;
    /// The earliest moment at which a new gift may open.
    int64_t NextPopTime = 0;
    bool IsInGiftTime = false;
    /// The gifts opened, each named by its begin, and the packs paid in each: no clock pays a gift's free pack twice.
    /// A purchase is entered, never refused. It outlives the week's gift.
    WindowLedger Ledger;
    /// The ledger's numbers for the two packs.
    static constexpr int kBoughtPack = 1;
    static constexpr int kFreePack = 2;

    /// Purchases are open, no gift runs, its rest is over, and no free pack of a bought gift is waiting.
    bool CouldPopGift() const;
    bool HaveRemainFreeRewards() const { return IsBuyGift && !IsGetGift; }
    /// Opens a new gift now, a tier up from a bought one, a tier down from one left unbought.
    void OpenFestivalGift();
    void InitGiftLevel();
    void InitNextPopTime();
    /// Closes the gift, unless it was bought and its free pack still waits: that keeps it open until it is claimed.
    void FinishFestivalGift();
    static std::vector<IAPProductID> GetAllProductIds();
    static int ReturnGiftLevelByPurchase();
    void JudgeFinish();
    void BuyGift1();
    void GetGift2();
    /// Enters the free pack of the gift as paid, and answers whether it is due: false when the gift has paid it
    /// already, and then the caller pays nothing.
    bool PayFreePack();
    bool IsOverTime() const;
    IAPProductID GetBuyProductId() const;
    /// The packs of the gift's tier as (prop id, count) pairs; empty before a tier is chosen. The free pack is
    /// answered whether or not it has been claimed.
    std::vector<int> GetPayRewards() const;
    std::vector<int> GetRemainFreeRewards() const;

    void GMOpenGift() {}
    void GMResetNextPopTime() {}
    void GMCloseFestivalGiftIn15s(int /*time*/) {}
    void GMClearAllData() {}
    void GmSetGiftLevel(int /*level*/) {}

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;
};

}  // namespace Game
