#include "economy/purchases/IAPObserver.h"

#include "app/data/AppData.h"
#include "app/data/AppInfo.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "economy/purchases/AppPurchase.h"
#include "economy/purchases/CoinRaise.h"
#include "economy/purchases/IAPHelper.h"
#include "economy/purchases/IAPManager.h"
#include "economy/purchases/PayData.h"
#include "economy/purchases/PayOrigin.h"
#include "economy/wallet/BagData.h"
#include "engine/ports/Ports.h"
#include "services/analytics/TAManager.h"

namespace Game {

namespace {

/// Which shared SKUs an order bound back to the pack pressed, so that the current tiers are bound again after it.
struct Rebinding {
    bool Holiday = false;
    bool Weekend = false;
};

/// The pack that the player pressed, when the SKU has passed to another one since.
IAPProductPtr PressedProduct(const std::string& sku, Rebinding& rebinding) {
    IAPManager& store = IAPManager::Instance();
    const IAPProductID bound = store.GetProductLocal(sku)->ID;
    const IAPProductID pressed = DataManager::SharedAppPurchase().SettlePress(bound);
    if (pressed != bound) {
        Log::Info("Find Old Product: {} -> {}", sku, ToInt(pressed));
        store.UpdateProducts({pressed});
        (IAPProductFactory::IsHolidayProduct(bound) ? rebinding.Holiday : rebinding.Weekend) = true;
    }
    return store.GetProductLocal(sku);
}

void ReportEvents(const IAPTransaction& transaction) {
    TAManager::Pay(transaction.EventPay);
    // The coins granted, any raise included.
    if (transaction.Coins > 0) {
        TAManager::CoinsChanged({TACoinBonus::Pay, transaction.Coins});
    }
}

}  // namespace

void IAPObserver::OnRequestPricesCompleted() {
    IsUpdatingPrices = false;
    IsPricesUpdated = true;
    Callback.CallEvent(IAPListenerType::OnRequestPricesCompleted);
}

void IAPObserver::OnRequestPricesFailed() {
    IsUpdatingPrices = false;
    Callback.CallEvent(IAPListenerType::OnRequestPricesFailed);
}

bool IAPObserver::OnPurchaseCompleted(const ZDIAPTransaction& order) {
    std::vector<IAPTransactionPtr> grants;
    grants.reserve(order.ProductIDs.size());
    Rebinding rebinding;
    for (const std::string& sku : order.ProductIDs) {
        grants.push_back(GrantTransaction(order, PressedProduct(sku, rebinding)));
    }
    AppPurchase& ledger = DataManager::SharedAppPurchase();
    ledger.AddPurchased(*grants.front());
    // Any purchase ends the interstitials for good.
    DataManager::SharedAppInfo().SetIsAdRemoved();
    // The goods and the ledger that knows them granted reach the disk in one commit, whole or not at all: a kill leaves
    // the order granted, or to be delivered again and granted then, never both. Where the disk refuses the commit, the
    // two wait in memory together, and an order delivered again once the disk is back is known as granted.
    const bool isGoodsSaved = DataManager::CurrentUser().Save();
    DataManager::SharedAppData().Save();
    const bool isSaved = Ports::Files().Sync() && isGoodsSaved;

    for (const IAPTransactionPtr& grant : grants) {
        ledger.AddPendingTransaction(grant);
        ReportEvents(*grant);
        Callback.CallEventOnPurchaseCompleted(grant);
    }
    if (rebinding.Holiday) {
        IAPHelper::UpdateHolidayConfig();
    }
    if (rebinding.Weekend) {
        IAPHelper::UpdateWeekendConfig();
    }
    return isSaved;
}

IAPTransactionPtr IAPObserver::GrantTransaction(const ZDIAPTransaction& order, const IAPProductPtr& bought) const {
    Log::Info("GrantTransaction: {}", ToInt(bought->ID));
    UserData& user = DataManager::CurrentUser();
    // A running coin raise pays its bonus on this purchase, and its own product records that it was used.
    const CoinRaise& raise = CoinRaise::Instance();
    const int offered = raise.PercentOf(bought->ID);
    const IAPProductPtr product = offered > 0 && raise.Raise ? raise.Raise(bought) : bought;
    // A raise that its feature refused at the grant pays no bonus.
    const int percent = product != bought ? offered : 0;
    auto grant =
        std::make_shared<IAPTransaction>(order.TransactionID, product->ID, product->ProductIdentifier, order.Quantity);
    grant->SetProduct(product);
    grant->Coins = RaisedCoins(SaturatingMul(product->CoinsCount(), order.Quantity), percent);

    TAEventPay& report = grant->EventPay =
        EventPay.IsSameProduct(product.get()) ? EventPay : PayOrigin().EventPay(*product);
    report.IsFirstPay = !user.GetPayData().IsPaid();
    report.UserCoins = user.CurrentCoins();
    report.UserLevel = user.UnlockedLevelID;
    report.Quantity = order.Quantity;
    report.Discount = percent;

    user.GetPayData().CompleteTransaction(*grant);
    // The bars catch up as the goods are flown to them.
    user.GetBagData().Add(PropID::Gold, grant->Coins, false);
    user.GetBagData().Add(product->Rewards(), order.Quantity, false);
    product->OnCliamReward();
    return grant;
}

void IAPObserver::OnPurchaseFailed(const std::string& sku, ZDIAPErrorCode errorCode) {
    Callback.CallEventOnPurchaseFailed(IAPManager::Instance().GetProductLocal(sku), errorCode);
}

void IAPObserver::OnPurchasePending(const std::string& sku) {
    Callback.CallEventOnPurchasePending(IAPManager::Instance().GetProductLocal(sku));
}

}  // namespace Game
