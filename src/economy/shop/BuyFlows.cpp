/*
 * Opens the shop, the offers and the stores for lives and boosters, and takes a paid purchase
 * through its presentation. The openers that sell for money hand a purchase to PurchaseCompleted,
 * which shows a success popup and then FlyGoods; after the flight come the offer's follow-up, the
 * card packs and CheckPendingTransactions, which starts the same path for the next pending
 * purchase or runs the caller's continuation. Refills and boosters cost coins instead, and are
 * settled here against the bag. The global Stage lets a scene replace the default flight.
 */
#include "economy/shop/BuyFlows.h"

#include <utility>

#include "app/config/ConfigManager.h"
#include "app/config/GlobalConfig.h"
#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/startup/AppLifeCycle.h"
#include "app/views/AlertManager.h"
#include "app/views/EventSystemHelper.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "economy/purchases/AppPurchase.h"
#include "economy/purchases/OfferRegistry.h"
#include "economy/shop/BuyPropConfig.h"
#include "economy/shop/SellingView.h"
#include "economy/shop/ShopView.h"
#include "economy/shop/popups/BuyLifeView.h"
#include "economy/shop/popups/BuyPropView.h"
#include "economy/shop/popups/BuyResultViews.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/DisPlayLifeData.h"
#include "economy/wallet/EventRewards.h"
#include "economy/wallet/LivesData.h"
#include "engine/tween/Tween.h"
#include "framework/runtime/ZDEventCenter.h"
#include "home/scene/Popups.h"
#include "match3/model/Vocabulary.h"
#include "services/analytics/TAManager.h"

namespace Game {

namespace {

// An offer's own Goods function wins over the product table. Without one, coins come from the
// transaction and not from the table's row. Product() is dereferenced unchecked, so callers must
// have ruled out a null product, as PurchaseCompleted does.
PropClassify GoodsOf(const IAPTransaction& transaction) {
    if (const Offer* offer = OfferRegistry::Instance().Of(transaction.ProductID); offer && offer->Goods) {
        return PropClassify(offer->Goods(transaction));
    }
    PropClassify goods(transaction.Product()->Rewards(), transaction.Quantity);
    goods.SetCoins(transaction.Coins);
    return goods;
}

// Roots the shared reward layer again on each call, because a scene's BeforeFlight may have rooted
// it elsewhere since.
RewardsEffect& TopFlights() {
    RewardsEffect::Instance().SetRoot(EffectMgr::GetTopTransform());
    return RewardsEffect::Instance();
}

// The display data is updated before the event goes out, so that a bar which redraws on the event
// reads the new number.
void ShowRealLives() {
    DataManager::Instance().GetDisPlayLifeData().UpdateDisplayLife();
    ZDEventCenter::Instance().PostEvent(DataConstant::UpdateLifeBar);
}

void RefillLives(BuyLifeView& store) {
    constexpr float kClosingSeconds = 0.4f;
    const int price = ConfigManager::GetGlobalConfigInt(GlobalConfig::FullLifeCost);
    // The coins go first: if the bag refuses, the lives stay as they are and the store stays open.
    // Coins and lives then share one save.
    if (!DataManager::GetBagData().Sub(PropID::Gold, price)) {
        Log::Error("OnBuyRefillDid error! {0} {1}", "Gold", price);
        return;
    }
    DataManager::CurrentUser().GetLivesData().SetFullReal();
    DataManager::SaveUserData();
    TAManager::CoinsChanged({TACoinConsume::RefillLives, price});
    store.OnCloseClicked();
    if (BuyFlows::IsAtHome()) {
        // Bound to the top effects layer and not to the store, which is closing while the delay
        // runs.
        Tween::After(kClosingSeconds,
                     Bind(EffectMgr::GetTopTransform(), [] { RewardsEffect::Instance().FullLifeFly(&ShowRealLives); }));
    } else {
        ShowRealLives();
    }
}

// Only shows the life won by a video; nothing here grants it. In a level the bar is refreshed and
// the store closes. Elsewhere one life flies from the video button to the counter at the top, and
// the store stays open.
void ShowVideoLife(BuyLifeView& store) {
    if (BuyFlows::IsInLevel()) {
        ShowRealLives();
        store.OnCloseClicked();
        return;
    }
    TopFlights().GetEnergyFly(store.Child("Container/WatchAD/WatchBtn/LifeImg"),
                              store.Child("Top/TopNode/TopEnergy/Life"), 1, &ShowRealLives);
}

AlertType BoosterStoreFor(LevelDifficulty difficulty) {
    switch (difficulty) {
        case LevelDifficulty::Hard: return AlertType::BuyPropViewHard;
        case LevelDifficulty::SuperHard: return AlertType::BuyPropViewSuperHard;
        default: return AlertType::BuyPropView;
    }
}

// The analytics reason for the coins spent. A prop without a case is still sold, and is reported
// as Unknow.
TACoinConsume ConsumeOf(PropID booster) {
    switch (booster) {
        case PropID::RowCol: return TACoinConsume::BuyRocket;
        case PropID::Bomb: return TACoinConsume::BuyTNT;
        case PropID::Rainbow: return TACoinConsume::BuyLightBall;
        case PropID::Hammer: return TACoinConsume::BuyHammer;
        case PropID::Darts: return TACoinConsume::BuyDarts;
        case PropID::Magnet: return TACoinConsume::BuyMagnet;
        case PropID::Shuffle: return TACoinConsume::BuyShuffle;
        default: return TACoinConsume::Unknow;
    }
}

// The price covers the whole pack: a Hammer purchase takes 1800 coins once and adds 3 hammers.
// False means that the coins could not be taken and nothing has changed.
bool BuyBoosters(PropID booster) {
    BagData& bag = DataManager::GetBagData();
    const int price = BuyPropConfig::GetPropCost(booster);
    if (!bag.Sub(PropID::Gold, price)) {
        Log::Error("OnBuyBooster error! {0} {1}", EnumName(booster), price);
        return false;
    }
    bag.Add(booster, BuyFlows::kBoostersPerPack);
    DataManager::SaveUserData();
    TAManager::CoinsChanged({ConsumeOf(booster), price});
    return true;
}

/// Opens a view that sells, and runs one of the two when it has gone.
template <class View>
Ref<View> OpenStore(AlertType type, const PayOrigin& origin, const Action<>& onClosed, const Action<>& onPresented) {
    Ref<View> view = AlertManager::Instance().PopView<View>(type);
    if (!view) {
        // A view that fails to open counts as one that has closed, so the caller's chain of popups
        // does not stall.
        onClosed();
        return nullptr;
    }
    view->Init(origin);
    view->OnAlertDidDismiss += SelfContained(onClosed);
    // Only one of the two continuations runs with SellingView's default Present, which clears the
    // dismissal callbacks before it raises this event.
    view->OnPurchaseCompleted += Bind(view, [onPresented](const IAPTransactionPtr& transaction) {
        BuyFlows::PurchaseCompleted(transaction, onPresented);
    });
    return view;
}

}  // namespace

bool BuyFlows::IsAtHome() {
    return AppLifeCycle::Instance().CurScene == SceneType::Room;
}

bool BuyFlows::IsInLevel() {
    return AppLifeCycle::Instance().CurScene == SceneType::Puzzle;
}

// Hands `then` to PopThen for the popup's end, and again to PurchaseCompleted for a purchase. The
// result is null when the popup did not open.
Ref<SellingView> BuyFlows::OpenOffer(AlertType popup, const PayOrigin& origin, const Action<>& then) {
    const Ref<SellingView> view = PopThen<SellingView>(popup, then);
    if (view) {
        view->Init(origin);
        view->OnPurchaseCompleted += SelfContained(
            [then](const IAPTransactionPtr& transaction) { BuyFlows::PurchaseCompleted(transaction, then); });
    }
    return view;
}

Ref<ShopView> BuyFlows::OpenShop(const PayOrigin& origin, const Action<>& then, ShopType tab) {
    // Both ends get the same continuation, so `then` runs whether the player buys or just closes
    // the shop.
    const Ref<ShopView> shop = OpenStore<ShopView>(AlertType::ShopView, origin, then, then);
    if (shop) {
        shop->ShowShopListMove(tab);
    }
    return shop;
}

// `reopen` always serves as the closing continuation, but follows a purchase only if
// `isAfterPurchase`. From the life store at home the default is false, so after a purchase the
// store stays away; in a level it opens again once the goods have been shown.
void BuyFlows::Detour(const PayOrigin& origin, const Action<>& reopen, bool isAfterPurchase) {
    if (const auto shop =
            OpenStore<ShopView>(AlertType::ShopView, origin, reopen, isAfterPurchase ? reopen : Action<>())) {
        shop->ShowShopListMove(ShopType::Parlow);
    }
}

void BuyFlows::OpenBuyLife(const PayOrigin& origin, const Action<>& then, const Action<>& onPlay) {
    const Ref<BuyLifeView> store = OpenStore<BuyLifeView>(AlertType::BuyLifeView, origin, then, then);
    if (!store) {
        return;
    }
    store->PlayOnEvent += onPlay;
    store->OnBuyRefillDid += Bind(store, [store] { RefillLives(*store); });
    store->OnAdsRefillDid += Bind(store, [store] { ShowVideoLife(*store); });
    store->OnOpenShopAction += Bind(store, [=] {
        // The errand goes on in the shop, so this store's dismissal must no longer run `then`. The
        // reopened store gets the same `then` and takes over the duty to run it.
        store->ClearOnAlertDidDismiss();
        Detour(origin, SelfContained([=] { OpenBuyLife(origin, then, onPlay); }));
    });
}

void BuyFlows::ShowBuyBooster(LevelDifficulty difficulty, PropID booster, const PayOrigin& origin,
                              const Action<>& onBought, const Action<>& then, int count) {
    // Opened without OpenStore because this popup takes coins and has no store purchase to
    // present.
    const auto store = AlertManager::Instance().PopView<BuyPropView>(BoosterStoreFor(difficulty));
    if (!store) {
        then();
        return;
    }
    store->Init(booster, count);
    store->OnAlertDidDismiss += SelfContained(then);
    store->OnBuyPropAction += Bind(store, [=] {
        // `onBought` is skipped when the coins could not be taken. This handler does not close the
        // popup; `then` waits for its dismissal.
        if (BuyBoosters(booster)) {
            onBought();
        }
    });
    store->OnOpenShopAction += Bind(store, [=] {
        store->ClearOnAlertDidDismiss();
        Detour(origin, SelfContained([=] { ShowBuyBooster(difficulty, booster, origin, onBought, then, count); }),
               true);
    });
}

void BuyFlows::PurchaseCompleted(const IAPTransactionPtr& transaction, const Action<>& then) {
    Log::Info("PurchaseCompleted: transaction");
    // Nothing to show; whoever waits goes on.
    if (!transaction || !transaction->Product()) {
        if (then) {
            then();
        }
        return;
    }
    // The goods fly once; a second flight over the first would take a touch lock that nothing gives back.
    if (std::exchange(transaction->IsPresented, true)) {
        if (then) {
            then();
        }
        return;
    }
    // Comes after both guards, so the stage does not hear of an empty transaction, or twice of the
    // same one.
    Global<Stage>().OnPresenting(*transaction);
    if (const auto view = AlertManager::Instance().PopView<BuySuccessView>(AlertType::BuySuccessView)) {
        view->ShowRewards(GoodsOf(*transaction));
        // The flight waits until the player dismisses the popup. If the popup cannot open, the
        // flight starts at once, so the goods are shown and `then` is not lost.
        view->OnAlertDidDismiss += SelfContained([=] { FlyGoods(transaction, then); });
    } else {
        FlyGoods(transaction, then);
    }
}

void BuyFlows::FlyGoods(const IAPTransactionPtr& transaction, const Action<>& then) {
    const PropClassify goods = GoodsOf(*transaction);
    // A copy, which the callback below captures too: if SetStage is called during the flight, the
    // scene that prepared it still cleans up after it.
    const Stage stage = Global<Stage>();
    // BeforeFlight alone decides which pair is used, here and again after the flight. A stage that
    // sets only AfterFlight gets the default flight, and its AfterFlight is not called.
    stage.BeforeFlight ? stage.BeforeFlight(goods) : TopFlights().PrepareUI(goods);
    // Touches stay off until OnPlayFinished turns them on again, so each flight has to reach that
    // callback.
    EventSystemHelper::SetTouchEnable(false);
    RewardsEffect::Instance().PlayRewards(goods)->OnPlayFinished += SelfContained([=] {
        EventSystemHelper::SetTouchEnable(true);
        stage.BeforeFlight ? stage.AfterFlight(goods) : RewardsEffect::Instance().HiddenUI(goods);
        // Card packs among the goods were drawn when they were granted; they open before the next purchase shows.
        const Action<> next = SelfContained(
            [then] { EventRewards::ShowCardPacks(SelfContained([then] { CheckPendingTransactions(then); })); });
        const Offer* offer = OfferRegistry::Instance().Of(transaction->ProductID);
        // A follow-up receives `next` and must run it when done; otherwise the card packs, the
        // remaining purchases and `then` never get their turn.
        offer && offer->FollowUp ? offer->FollowUp(transaction->ProductID, next) : next();
    });
}

// Works through the list one presentation at a time. With purchases A and B pending, A is taken
// off and shown, the end of its flight calls this again for B, and the call after B finds the list
// empty and runs `then`.
void BuyFlows::CheckPendingTransactions(const Action<>& then) {
    auto& pending = DataManager::SharedAppPurchase().PendingTransactions;
    if (pending.empty()) {
        then();
        return;
    }
    // A copy of the pointer, since erasing the front entry would leave a reference to it pointing
    // at something else.
    const IAPTransactionPtr oldest = pending.front();
    Log::Info("HomeView PendingTransactions: {0}", oldest ? ToInt(oldest->ProductID) : 0);
    pending.erase(pending.begin());
    PurchaseCompleted(oldest, then);
}

}  // namespace Game
