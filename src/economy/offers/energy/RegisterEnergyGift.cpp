/*
 * Plugs the energy gift into the home screen, the merge shop, the purchase system and the merge
 * game's hook for offering energy. RegisterEnergyGift hands out functions and factories that are
 * called later, so their conditions are read at the call and not at registration.
 * OpenBuyEnergyGift opens an offer or renews its reminder; the home button's OpenFromHome shows
 * the popup and leaves the record alone; a purchase ends the offer through EnergyGiftIAPProduct.
 * They share the current user's EnergyGiftData, which does not save itself, so code here that
 * changes it calls SaveUserData.
 */
#include "economy/offers/energy/RegisterEnergyGift.h"

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "economy/offers/energy/EnergyGiftButton.h"
#include "economy/offers/energy/EnergyGiftData.h"
#include "economy/offers/energy/MergeSpecialEnergyItem.h"
#include "economy/offers/energy/SpecialEnergyView.h"
#include "economy/purchases/IAPManager.h"
#include "economy/purchases/OfferRegistry.h"
#include "economy/purchases/PayData.h"
#include "economy/shop/BuyFlows.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/runtime/ZDEventCenter.h"
#include "home/scene/Popups.h"
#include "home/screen/HomeHooks.h"
#include "match3/model/board/GameData.h"
#include "merge/state/MergeHooks.h"

namespace Game {
namespace {

/// Buying any pack ends the offer.
class EnergyGiftIAPProduct final : public IAPProduct {
public:
    using IAPProduct::IAPProduct;

    // The offer is ended before the event goes out, so that a listener reading the record finds it
    // over; the save then keeps the ledger's entry and the end together.
    void OnCliamReward() override {
        EnergyGiftData::Current().OnPurchased();
        ZDEventCenter::Instance().PostEvent(DataConstant::EnergyGiftFinish);
        DataManager::SaveUserData();
    }
};

bool IsOpenEnergyGift() {
    return !IAPManager::IsLimitedPurchase();
}

/// From its button on the home screen.
void OpenFromHome(const Action<>& closed) {
    if (const auto view = PopThen<SpecialEnergyView>(AlertType::MergeEnergyGiftView, closed)) {
        view->Init({TAPayScene::MergeEnergyGift, *GameData::ForCurrentLevel()});
        // A purchase ends the gift, and the popup goes without calling back.
        view->OnPurchaseCompleted +=
            [](const IAPTransactionPtr& transaction) { BuyFlows::PurchaseCompleted(transaction); };
    }
}

// An offer opened at T may pop up again after T + 300: a request at T + 120 answers false and
// changes nothing, while one at T + 301 shows the popup and moves the next to T + 601.
bool OpenBuyEnergyGift(const Action<>& onDeclined) {
    EnergyGiftData& gift = EnergyGiftData::Current();
    if (!IsOpenEnergyGift() || !gift.IsCanPopEnergyGiftView()) {
        return false;
    }
    // Comes before the popup, whose countdown reads the EndDate that an opening sets here.
    gift.PopEnergyGiftView();
    DataManager::SaveUserData();
    if (const auto view = PopThen<SpecialEnergyView>(AlertType::MergeEnergyGiftView, onDeclined)) {
        view->Init(TAPayScene::MergeEnergyGift);
        view->OnPurchaseCompleted +=
            [](const IAPTransactionPtr& transaction) { BuyFlows::PurchaseCompleted(transaction); };
    }
    return true;
}

}  // namespace

void RegisterEnergyGift() {
    // Nothing competes for the place: the gift is never featured among the coins, and heads the merge list.
    constexpr int kOrder = 0;
    RegisterComponents<SpecialEnergyView, MergeSpecialEnergyItem, EnergyGiftPanel, EnergyGiftButton>();
    HomeHooks::Instance().OfferButtons.push_back({.Type = HomeButtonType::EnergyGift,
                                                  .Path = "Viewport/Content/EnergyGiftBtn",
                                                  .IsShown = &EnergyGiftButton::IsShown,
                                                  .Open = &OpenFromHome,
                                                  .FinishEvent = DataConstant::EnergyGiftFinish});
    PayData::Records().Add<EnergyGiftData>("e");
    // Products of this range are made as EnergyGiftIAPProduct, so that claiming one ends the
    // offer.
    OfferRegistry::Instance().Add(kOrder, {.Products = kEnergyGiftProducts, .NewProduct = [](const ShopCfgItem& row) {
                                               return std::make_shared<EnergyGiftIAPProduct>(row);
                                           }});
    ShopView::MergeSections().Add(kOrder, {"MergeSpecialEnergyItem", [] {
                                               return IsOpenEnergyGift() && EnergyGiftData::Current().IsInEnergyGift();
                                           }});
    MergeHooks::Instance().OfferEnergy = &OpenBuyEnergyGift;
}

}  // namespace Game
