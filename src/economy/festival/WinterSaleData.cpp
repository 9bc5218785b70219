/*
 * Keeps the state of a sale with one bought pack and one claimed pack, stored inside the player's
 * pay record. Opening it sets the dates and picks a level from the highest payment so far. The
 * product's reward hook and the free claim each set a flag, and when both are set the sale ends
 * and an event is posted. Apart from the product's hook, the methods here change the record
 * without saving it.
 */
#include "economy/festival/WinterSaleData.h"

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/TimeUtil.h"
#include "economy/purchases/IAPHelper.h"
#include "economy/purchases/IAPManager.h"
#include "economy/purchases/OfferRegistry.h"
#include "economy/purchases/PayData.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/util/ZDMath.h"

namespace Game {

namespace {

// Indexes 0 to 3 of this range stand for levels 1 to 4 of the record, hence the + 1 and - 1 below.
constexpr ProductRange kProducts{IAPProductID::WinterSale1, 4};
constexpr auto kFinishEvent = "WinterSale_Finish";
constexpr auto kSplashEvent = "WinterSale_Button_Splash";

}  // namespace

WinterSaleData& WinterSaleData::Current() {
    return DataManager::CurrentUser().GetPayData().Get<WinterSaleData>();
}

void WinterSaleData::OpenWinterSaleGift() {
    Log::Info("OpenWinterSaleGift!!!");
    IsInWinterSale = true;
    BeginDate = TimeUtil::Now();
    EndDate = BeginDate + kSaleSeconds;
    WinterSaleLevel = ReturnHallowLevelByPurchase();
    IsJoin = true;
    IAPHelper::UpdateHolidayConfig();
}

// With prices of 5, 10, 20 and 40 and a highest payment of 10, the third row is the first dearer
// one, so the level is 3. A missing row counts as price 0 and is passed over.
int WinterSaleData::ReturnHallowLevelByPurchase() const {
    const float paid = DataManager::CurrentUser().GetPayData().GetMaxPaid();
    for (int at = 0; at < kProducts.Count; ++at) {
        const ShopCfgItem* row = ShopConfig::Get().GetItemConfig(kProducts[at]);
        const float price = row ? row->PriceUSD : 0;
        // The equality test comes first so that a rounding difference does not make the price
        // already paid look dearer.
        if (!ZDNumber::IsFloatEqual(price, paid) && price > paid) {
            return at + 1;
        }
    }
    return kProducts.Count;
}

void WinterSaleData::FinishWinterSaleGift() {
    if (IsBuyGift1 && !IsGetGift2) {
        return;
    }
    Log::Info("FinishWinterSaleGift!!!");
    NextPopTime = 0;
    IsInWinterSale = false;
}

void WinterSaleData::SetNextPopTime() {
    NextPopTime = TimeUtil::Tomorrow();
}

// Runs after either flag is set, so the two packs may be taken in any order.
void WinterSaleData::JudgeFinish() {
    if (IsBuyGift1 && IsGetGift2) {
        FinishWinterSaleGift();
        ZDEventCenter::Instance().PostEvent(kFinishEvent);
    }
}

void WinterSaleData::BuyWinterSaleGift1() {
    IsBuyGift1 = true;
    JudgeFinish();
}

void WinterSaleData::GetWinterSaleGift2() {
    IsGetGift2 = true;
    JudgeFinish();
}

// Level 3 gives the product at index 2; level 1 and any level out of range give the first product.
IAPProductID WinterSaleData::GetBuyProductId() const {
    return WinterSaleLevel >= 2 && WinterSaleLevel <= kProducts.Count ? kProducts[WinterSaleLevel - 1]
                                                                      : kProducts.First;
}

void WinterSaleData::EncodeWithCoder(ZDEncoder& coder) const {
    Coded(*this, [&coder](std::string_view key, const auto& field) { coder.Encode(key, field); });
}

void WinterSaleData::InitWithCoder(const ZDDecoder& decoder) {
    Coded(*this, [&decoder](std::string_view key, auto& field) { decoder.Decode(key, field); });
}

// The flag is set before the save so that the save holds it, and the event goes out last.
void WinterSaleIAPProduct::OnCliamReward() {
    WinterSaleData::Current().BuyWinterSaleGift1();
    DataManager::SaveUserData();
    ZDEventCenter::Instance().PostEvent(kSplashEvent);
}

void RegisterOldWinterSale() {
    // After the festivals: nothing features the old sale.
    constexpr int kOrder = 0;
    PayData::Records().Add<WinterSaleData>("f");
    OfferRegistry::Instance().Add(kOrder, {.Products = kProducts, .NewProduct = [](const ShopCfgItem& row) {
                                               return std::make_shared<WinterSaleIAPProduct>(row);
                                           }});
}

}  // namespace Game
