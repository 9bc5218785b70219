#pragma once

#include "economy/purchases/IAPProduct.h"
#include "framework/coding/IZDCoding.h"
#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"

namespace Game {

/// What is left of the first winter sale, one paid pack and one free pack in four tiers: its record is still saved and
/// read with the pay record, and its products still mark it bought. Nothing opens it any more; the winter sale of the
/// festival table is a pack of its own.
class WinterSaleData final : public IZDCoding {
public:
    static constexpr auto CoderKeyWinterSaleLevel = "1", CoderKeyIsBuyGift1 = "2", CoderKeyIsGetGift2 = "3",
                          CoderKeyBeginDate = "4", CoderKeyEndDate = "5", CoderKeyNextPopTime = "6",
                          CoderKeyIsInWinterSale = "7", CoderIsJoin = "8";
    static constexpr int64_t kSaleSeconds = 604800;

    /// The current player's.
    static WinterSaleData& Current();

    int WinterSaleLevel = 1;
    bool IsBuyGift1 = false;
    bool IsGetGift2 = false;
    int64_t BeginDate = 0;
    int64_t EndDate = 0;
    int64_t NextPopTime = 0;
    bool IsInWinterSale = false;
    bool IsJoin = false;

    void OpenWinterSaleGift();
    /// The first of 801 to 804 that costs more than the most paid at once, counted from 1; 4 when none does.
    int ReturnHallowLevelByPurchase() const;
    /// Ends the sale unless the free pack is still owed.
    void FinishWinterSaleGift();
    void SetNextPopTime();
    void JudgeFinish();
    void BuyWinterSaleGift1();
    void GetWinterSaleGift2();
    IAPProductID GetBuyProductId() const;

    // Developer hooks.
    void SubNextPopTimeCD() {}
    void CloseWinterSaleIn15s() {}
    void ClearAllData() {}
    void GmSetWinterSaleLevel(int /*specialLevel*/) {}
    void ResetJoin() {}

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;

private:
    /// Every field under its key, in the order of the save format.
    static void Coded(auto& self, auto visit) {
        visit(CoderKeyWinterSaleLevel, self.WinterSaleLevel);
        visit(CoderKeyIsBuyGift1, self.IsBuyGift1);
        visit(CoderKeyIsGetGift2, self.IsGetGift2);
        visit(CoderKeyBeginDate, self.BeginDate);
        visit(CoderKeyEndDate, self.EndDate);
        visit(CoderKeyNextPopTime, self.NextPopTime);
        visit(CoderKeyIsInWinterSale, self.IsInWinterSale);
        visit(CoderIsJoin, self.IsJoin);
    }
};

/// A purchase of 801 to 804 marks the old sale's paid pack bought.
class WinterSaleIAPProduct final : public IAPProduct {
public:
    using IAPProduct::IAPProduct;

    void OnCliamReward() override;
};

/// Nests the record in the pay record under "f" and lets the product table make the products.
void RegisterOldWinterSale();

}  // namespace Game
