#pragma once

#include <map>

#include "app/config/ConfigBase.h"
#include "economy/festival/Festival.h"
#include "framework/Prelude.h"
#include "framework/coding/IZDCoding.h"
#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"

namespace Game {

/// A festival's pack for one player: opened once inside the festival's window, then on sale for seven days. What the
/// four templates share; each template below holds its own flags under the keys of its save format.
class FestivalGiftData : public IZDCoding {
public:
    static constexpr int64_t kSaleSeconds = 604800;

    explicit FestivalGiftData(const Festival& festival) : Row(festival) {}
    ~FestivalGiftData() override = default;

    const Festival& Row;
    /// The price tier chosen when the pack opened, from 1.
    int GiftLevel = 1;
    int64_t BeginDate = 0;
    int64_t EndDate = 0;
    /// The next local midnight after `SetNextPopTime`; no festival sets it.
    int64_t NextPopTime = 0;
    /// The pack is open: from its opening until it finishes.
    bool IsInGiftTime = false;
    /// The pack has been opened in this record's life.
    bool IsJoin = false;

    /// Starts the seven days at the player's tier, and binds the festival's products to their store SKUs.
    void OpenFestivalGift();
    /// The tier that the player is offered, from the most paid at once.
    virtual int ReturnGiftLevelByPurchase() const;
    bool IsOverTime() const;
    void SetNextPopTime();

    /// The paid pack (1-plus), or any of the four products (buy-all), has been bought.
    virtual bool IsBought() const = 0;
    /// Marks the purchase, and finishes the pack when nothing is owed any more.
    virtual void MarkBought() = 0;
    /// Whether free pack `pack` (2 to 4) has been claimed; false for one that the template does not have.
    virtual bool IsFreeClaimed(int /*pack*/) const { return false; }
    /// Marks free pack `pack` claimed and judges the finish; the caller has paid it.
    virtual void ClaimFree(int /*pack*/) {}
    /// Bought, with a free pack still to claim.
    bool HaveRemainFreeRewards() const;
    /// Every free pack claimed, and the finish judged.
    void GetRemainRewards();

    /// Finishes and posts the finish event once everything has been bought and claimed.
    void JudgeFinish();
    /// Ends the pack unless free packs are still owed. Posts nothing.
    virtual void FinishFestivalGift();
    void PostEventGiftFinish() const;
    /// A closed record as new, so that it may open again; the tier and type stay as they were.
    virtual void ResetFestivalData();

    // Products. The 1-plus packs sell one at the record's tier, the buy-all ones four.
    virtual std::vector<IAPProductID> GetAllProductIds() const { return Row.Tiers; }
    IAPProductID GetBuyProductId() const;
    /// Pack 1 to 3 of the tier, or 4 for the bundle of all three.
    IAPProductID GetBuyGiftProductId(int pack) const;
    /// The ids that are to hold their store SKUs while the pack is open.
    std::vector<IAPProductID> CurrentTier() const;

    // What the free packs hold, each as (prop id, count) pairs; nothing for one that is claimed or not yet earned.
    int GetRemainFreeCoins() const;
    std::vector<int> GetRemainFreeRewards() const;
    virtual int FreeCoins(int pack) const;
    virtual std::vector<int> FreeRewards(int pack) const;

protected:
    /// Writes a field, or reads it back over its constructed value.
    struct Encoding {
        ZDEncoder& Coder;
        void operator()(std::string_view key, const auto& field) const { Coder.Encode(key, field); }
    };
    struct Decoding {
        const ZDDecoder& Coder;
        void operator()(std::string_view key, auto& field) const { Coder.Decode(key, field); }
    };

    virtual bool IsAllClaimed() const { return true; }
    virtual void ClearFlags() = 0;
    virtual void InitGiftType() {}
};

/// One paid pack, then one free pack like it.
class Gift1Add1BaseData final : public FestivalGiftData {
public:
    static constexpr auto CoderKeyGiftLevel = "1", CoderKeyIsBuyGift = "2", CoderKeyIsGetGift = "3",
                          CoderKeyBeginDate = "4", CoderKeyEndDate = "5", CoderKeyNextPopTime = "6",
                          CoderKeyIsInGiftTime = "7", CoderIsJoin = "8", CoderKeyGiftType = "9";

    using FestivalGiftData::FestivalGiftData;

    bool IsBuyGift = false;
    bool IsGetGift = false;
    /// Which set of products the festival sells; 1 unless a save says otherwise.
    int GiftType = 1;

    bool IsBought() const override { return IsBuyGift; }
    void MarkBought() override;
    bool IsFreeClaimed(int pack) const override { return pack == 2 && IsGetGift; }
    void ClaimFree(int pack) override;
    int ReturnGiftLevelByPurchase() const override;
    std::vector<IAPProductID> GetAllProductIds() const override;

    void EncodeWithCoder(ZDEncoder& coder) const override { Coded(*this, Encoding{coder}); }
    void InitWithCoder(const ZDDecoder& decoder) override { Coded(*this, Decoding{decoder}); }

protected:
    bool IsAllClaimed() const override { return IsGetGift; }
    void ClearFlags() override { IsBuyGift = IsGetGift = false; }
    void InitGiftType() override;

private:
    /// Every field under its key, in the order of the save format.
    static void Coded(auto& self, auto visit) {
        visit(CoderKeyGiftLevel, self.GiftLevel);
        visit(CoderKeyIsBuyGift, self.IsBuyGift);
        visit(CoderKeyIsGetGift, self.IsGetGift);
        visit(CoderKeyBeginDate, self.BeginDate);
        visit(CoderKeyEndDate, self.EndDate);
        visit(CoderKeyNextPopTime, self.NextPopTime);
        visit(CoderKeyIsInGiftTime, self.IsInGiftTime);
        visit(CoderIsJoin, self.IsJoin);
        visit(CoderKeyGiftType, self.GiftType);
    }
};

/// One paid pack, then two free packs like it, claimed one by one.
class Gift1Add2BaseData final : public FestivalGiftData {
public:
    static constexpr auto CoderKeyGiftLevel = "1", CoderKeyIsBuyGift1 = "2", CoderKeyIsGetGift2 = "3",
                          CoderKeyIsGetGift3 = "4", CoderKeyBeginDate = "5", CoderKeyEndDate = "6",
                          CoderKeyNextPopTime = "7", CoderKeyIsInGiftTime = "8", CoderIsJoin = "9";

    using FestivalGiftData::FestivalGiftData;

    bool IsBuyGift1 = false;
    bool IsGetGift2 = false;
    bool IsGetGift3 = false;

    bool IsBought() const override { return IsBuyGift1; }
    void MarkBought() override;
    bool IsFreeClaimed(int pack) const override;
    void ClaimFree(int pack) override;

    void EncodeWithCoder(ZDEncoder& coder) const override { Coded(*this, Encoding{coder}); }
    void InitWithCoder(const ZDDecoder& decoder) override { Coded(*this, Decoding{decoder}); }

protected:
    bool IsAllClaimed() const override { return IsGetGift2 && IsGetGift3; }
    void ClearFlags() override { IsBuyGift1 = IsGetGift2 = IsGetGift3 = false; }

private:
    /// Every field under its key, in the order of the save format.
    static void Coded(auto& self, auto visit) {
        visit(CoderKeyGiftLevel, self.GiftLevel);
        visit(CoderKeyIsBuyGift1, self.IsBuyGift1);
        visit(CoderKeyIsGetGift2, self.IsGetGift2);
        visit(CoderKeyIsGetGift3, self.IsGetGift3);
        visit(CoderKeyBeginDate, self.BeginDate);
        visit(CoderKeyEndDate, self.EndDate);
        visit(CoderKeyNextPopTime, self.NextPopTime);
        visit(CoderKeyIsInGiftTime, self.IsInGiftTime);
        visit(CoderIsJoin, self.IsJoin);
    }
};

/// One paid pack, then three free packs of their own, from `GiftAdd3Conf`.
class Gift1Add3DiffBaseData final : public FestivalGiftData {
public:
    static constexpr auto CoderKeyGiftLevel = "1", CoderKeyIsBuyGift1 = "2", CoderKeyIsGetGift2 = "3",
                          CoderKeyIsGetGift3 = "4", CoderKeyIsGetGift4 = "5", CoderKeyBeginDate = "6",
                          CoderKeyEndDate = "7", CoderKeyNextPopTime = "8", CoderKeyIsInGiftTime = "9",
                          CoderIsJoin = "10";

    using FestivalGiftData::FestivalGiftData;

    bool IsBuyGift1 = false;
    bool IsGetGift2 = false;
    bool IsGetGift3 = false;
    bool IsGetGift4 = false;

    bool IsBought() const override { return IsBuyGift1; }
    void MarkBought() override;
    bool IsFreeClaimed(int pack) const override;
    void ClaimFree(int pack) override;
    int FreeCoins(int /*pack*/) const override { return 0; }
    std::vector<int> FreeRewards(int pack) const override;

    void EncodeWithCoder(ZDEncoder& coder) const override { Coded(*this, Encoding{coder}); }
    void InitWithCoder(const ZDDecoder& decoder) override { Coded(*this, Decoding{decoder}); }

protected:
    bool IsAllClaimed() const override { return IsGetGift2 && IsGetGift3 && IsGetGift4; }
    void ClearFlags() override { IsBuyGift1 = IsGetGift2 = IsGetGift3 = IsGetGift4 = false; }

private:
    /// Every field under its key, in the order of the save format.
    static void Coded(auto& self, auto visit) {
        visit(CoderKeyGiftLevel, self.GiftLevel);
        visit(CoderKeyIsBuyGift1, self.IsBuyGift1);
        visit(CoderKeyIsGetGift2, self.IsGetGift2);
        visit(CoderKeyIsGetGift3, self.IsGetGift3);
        visit(CoderKeyIsGetGift4, self.IsGetGift4);
        visit(CoderKeyBeginDate, self.BeginDate);
        visit(CoderKeyEndDate, self.EndDate);
        visit(CoderKeyNextPopTime, self.NextPopTime);
        visit(CoderKeyIsInGiftTime, self.IsInGiftTime);
        visit(CoderIsJoin, self.IsJoin);
    }
};

/// Three discounted packs and their bundle, of one tier: any purchase ends the offer.
class GiftBuyAllBaseData final : public FestivalGiftData {
public:
    static constexpr auto CoderKeyGiftLevel = "1", CoderKeyIsPurchased = "2", CoderKeyBeginDate = "3",
                          CoderKeyEndDate = "4", CoderKeyIsInGiftTime = "5", CoderIsJoin = "6";

    using FestivalGiftData::FestivalGiftData;

    bool IsBuyGift = false;

    bool IsBought() const override { return IsBuyGift; }
    void MarkBought() override;
    void FinishFestivalGift() override;
    int ReturnGiftLevelByPurchase() const override;

    void EncodeWithCoder(ZDEncoder& coder) const override { Coded(*this, Encoding{coder}); }
    void InitWithCoder(const ZDDecoder& decoder) override { Coded(*this, Decoding{decoder}); }

protected:
    void ClearFlags() override { IsBuyGift = false; }

private:
    /// Every field under its key, in the order of the save format.
    static void Coded(auto& self, auto visit) {
        visit(CoderKeyGiftLevel, self.GiftLevel);
        visit(CoderKeyIsPurchased, self.IsBuyGift);
        visit(CoderKeyBeginDate, self.BeginDate);
        visit(CoderKeyEndDate, self.EndDate);
        visit(CoderKeyIsInGiftTime, self.IsInGiftTime);
        visit(CoderIsJoin, self.IsJoin);
    }
};

/// One paid pack alone: its purchase ends the offer.
class Gift1BaseData final : public FestivalGiftData {
public:
    static constexpr auto CoderKeyGiftLevel = "1", CoderKeyIsPurchased = "2", CoderKeyBeginDate = "3",
                          CoderKeyEndDate = "4", CoderKeyNextPopTime = "5", CoderKeyIsInGiftTime = "6",
                          CoderIsJoin = "7";

    using FestivalGiftData::FestivalGiftData;

    bool IsBuyGift = false;

    bool IsBought() const override { return IsBuyGift; }
    void MarkBought() override;

    void EncodeWithCoder(ZDEncoder& coder) const override { Coded(*this, Encoding{coder}); }
    void InitWithCoder(const ZDDecoder& decoder) override { Coded(*this, Decoding{decoder}); }

protected:
    void ClearFlags() override { IsBuyGift = false; }

private:
    /// Every field under its key, in the order of the save format.
    static void Coded(auto& self, auto visit) {
        visit(CoderKeyGiftLevel, self.GiftLevel);
        visit(CoderKeyIsPurchased, self.IsBuyGift);
        visit(CoderKeyBeginDate, self.BeginDate);
        visit(CoderKeyEndDate, self.EndDate);
        visit(CoderKeyNextPopTime, self.NextPopTime);
        visit(CoderKeyIsInGiftTime, self.IsInGiftTime);
        visit(CoderIsJoin, self.IsJoin);
    }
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
