/*
 * Puts the weekend deal on sale in the shop, on the home screen and under the continue offer, and
 * moves it from opening to purchase. The Settled hook first tidies the saved deal, before the home
 * screen builds its buttons. At home IsTaskDue closes a finished deal, opens a new one or finds
 * the running one due again, and RunTask shows it and sets the next popup time. A purchase of the
 * current product ends the deal and posts WeekendGiftFinish. The callbacks share the
 * WeekendGiftData record, and the special pack's open flag keeps the two offers apart.
 */
#include "economy/offers/weekend/RegisterWeekendGift.h"

#include "app/config/ConfigManager.h"
#include "app/config/GlobalConf.h"
#include "app/config/GlobalConfig.h"
#include "app/data/DataConstant.h"
#include "app/data/DataHooks.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/util/GameConstant.h"
#include "app/views/EventSystemHelper.h"
#include "assets/ResManager.h"
#include "assets/pictures/TexturePoolManager.h"
#include "economy/offers/special/SpecialOfferData.h"
#include "economy/offers/weekend/WeekendGiftData.h"
#include "economy/offers/weekend/WeekendGiftViews.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/purchases/IAPManager.h"
#include "economy/purchases/OfferRegistry.h"
#include "economy/purchases/PayData.h"
#include "economy/shop/BuyFlows.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/runtime/ZDEventCenter.h"
#include "home/hotbuttons/HotButtonController.h"
#include "home/hotbuttons/RightColumnOrder.h"
#include "home/tasks/EventPopups.h"
#include "home/tasks/MainTaskFactory.h"
#include "match3/model/board/GameData.h"
#include "match3/popups/PlayOnView.h"

namespace Game {

namespace {

/// A pack of a few days is featured in the shop over the year-long passes, after a festival's pack (never open
/// together with the special pack or the weekend deal).
constexpr int kOfferOrder = -1;
// The special pack's panel has the same number.
constexpr int kPanelOrder = -50;
// One row name for the three product ranges, which the shop treats as one offer.
constexpr const char* kShopRow = "ShopWeekendGiftItem";

/// Every weekend product records its purchase; only the current one ends the deal.
class WeekendGiftIAPProduct final : public IAPProduct {
public:
    using IAPProduct::IAPProduct;

    // The bought product is compared with the current one before BuyWeekendGift touches the deal.
    // A late purchase from a normal set posts no finish event, because the deal now running stays
    // on sale. A late low-price purchase matches neither branch and leaves the deal's record as it
    // is.
    void OnCliamReward() override {
        WeekendGiftData& deal = WeekendGiftData::Current();
        if (ID == deal.GetWeekendGiftProductID()) {
            deal.BuyWeekendGift();
            ZDEventCenter::Instance().PostEvent(DataConstant::WeekendGiftFinish);
            DataManager::SaveUserData();
        } else if (kWeekendNormalSet1.Contains(ID) || kWeekendNormalSet2.Contains(ID)) {
            // A purchase that completed after its deal had changed: the next normal deal climbs.
            deal.DelayBuyWeekendGift();
            DataManager::SaveUserData();
        }
    }
};

// Like the special pack's check, this reads the open flag and not the clock; CheckClose is what
// takes an ended deal off sale.
bool IsOnSale() {
    return !IAPManager::IsLimitedPurchase() && WeekendGiftData::Current().IsOpen;
}

// A sale without a theme has no button to show it.
bool HasButton() {
    // The theme's number is part of the button's asset key, so None has to be ruled out before the
    // key is built.
    return IsOnSale() && WeekendGiftData::Current().WeekendGiftUIType != WeekendGiftUIType::None;
}

// The enum's number is part of the asset name: theme 2 gives WeedendDeal/weedenddeal2_bg1.bytes.
// Renumbering the themes or correcting the spelling here would miss the assets.
std::string BackgroundKey(WeekendGiftUIType theme) {
    return fmt::format("WeedendDeal/weedenddeal{}_bg1.bytes", static_cast<int>(theme));
}

Ref<SellingView> OpenBuyWeekendGift(TAPayScene scene, const Action<>& closed) {
    Log::Info("OpenBuyWeekendGift!!!");
    return BuyFlows::OpenOffer(AlertType::WeekendGiftView, {scene, *GameData::ForCurrentLevel()}, closed);
}

// True in two cases: a running deal is due to pop up again, or a new deal has just been opened.
// The answer changes the record, so this is not a plain query.
bool IsTaskDue() {
    if (IAPManager::IsLimitedPurchase()) {
        return false;
    }
    const int openLevel = ConfigManager::GetConfig<GlobalConf>().GetInt(GlobalConfig::WeenkendGiftOpenLevel);
    // With an open level of 30, a player at 29 gets no deal and one at 30 does. The special pack's
    // task makes the opposite check, so whichever of the two is asked first and opens its offer
    // keeps the other out.
    if (DataManager::CurrentUser().CurrentLevelID() < openLevel || SpecialOfferData::Current().IsOpenCakePack) {
        return false;
    }
    WeekendGiftData& deal = WeekendGiftData::Current();
    // Done before IsOpen is read, so that a finished deal does not pass for a running one and a
    // new deal can open on the same visit. It is saved here because the returns below may leave
    // without saving.
    if (deal.CheckClose()) {
        DataManager::SaveUserData();
    }
    // A running deal is not opened again; it only waits for its next popup time.
    if (deal.IsOpen) {
        return deal.IsPopDue();
    }
    if (!deal.IsAbleToOpen()) {
        return false;
    }
    deal.OpenWeekendGift();
    // Posted after the deal is open, so listeners read the new deal.
    ZDEventCenter::Instance().PostEvent(DataConstant::WeekendGiftUpdate);
    DataManager::SaveUserData();
    return true;
}

void RunTask(Action<> complete) {
    Log::Info("MainTaskWeekendGiftBag Run!!!");
    EventSystemHelper::SetTouchEnable(true, 30);
    // The home screen built its buttons before the task opened the deal.
    EventPopups::ShowButton(HomeButtonType::WeekendGift);
    // A purchase in the popup drops the rest of the queue; the task completes as the goods have been shown.
    OpenBuyWeekendGift(TAPayScene::WeekendGift, EventPopups::Once(SelfContained([complete = std::move(complete)] {
                           Log::Info("MainTaskWeekendGiftBag OnDismiss!!!");
                           complete();
                       })));
    // Set as soon as the popup has been requested, not in the dismissal callback, so leaving the
    // game with the popup open still counts as a showing.
    WeekendGiftData::Current().SetNextPopTime();
    DataManager::SaveUserData();
}

/// A deal opened now, as a Friday's first visit home would find it.
void StageTask(TaskStage /*stage*/) {
    WeekendGiftData& deal = WeekendGiftData::Current();
    // An open special pack would make IsTaskDue answer false.
    SpecialOfferData::Current().IsOpenCakePack = false;
    deal.IsOpen = false;
    deal.OpenWeekendGift();
    // The staged deal is already open when IsTaskDue looks at it, so the answer comes from
    // IsPopDue. The zero is written after OpenWeekendGift so that it overrides whatever time the
    // opening set.
    deal.NextPopTime = 0;
    DataManager::SaveUserData();
}

void RegisterTask() {
    MainTaskFactory::Register({.TaskType = EMainTaskType::WeekendGiftBag,
                               .IsEnable = &IsTaskDue,
                               .Run = &RunTask,
                               .IsForce = true,
                               .Prepare =
                                   [] {
                                       TexturePoolManager::Instance().PrepareTexture(Vec2i(GameConstant::GiftBgSize),
                                                                                     1);
                                       // The background depends on the theme the deal has when the
                                       // task is prepared; None has no background to load.
                                       if (const WeekendGiftUIType theme = WeekendGiftData::Current().WeekendGiftUIType;
                                           theme != WeekendGiftUIType::None) {
                                           ResManager::Instance().TextAssetGroup.TryPrepare(BackgroundKey(theme));
                                       }
                                   },
                               .Stage = &StageTask});
}

void RegisterProducts() {
    // The three ranges share one product class, so OnCliamReward also hears of a purchase from a
    // set that is no longer the current one.
    const auto newProduct = [](const ShopCfgItem& row) { return std::make_shared<WeekendGiftIAPProduct>(row); };
    // The three ranges are one offer to the shop: the first holds the shop's row and the tier's SKUs.
    OfferRegistry::Instance().Add(
        kOfferOrder,
        {.Products = kWeekendNormalSet1,
         .NewProduct = newProduct,
         .CurrentTier = [] { return WeekendGiftData::Current().CurrentTier(); },
         .ShopProduct =
             [] { return IsOnSale() ? WeekendGiftData::Current().GetWeekendGiftProductID() : IAPProductID::None; },
         .ShopRowName = kShopRow});
    // These ranges name no tier or shop product of their own: the first entry already answers with
    // the current product, even when it belongs to one of these two. Repeating the callback here
    // would offer the same product three times.
    for (const ProductRange& range : {kWeekendNormalSet2, kWeekendLowPrice}) {
        OfferRegistry::Instance().Add(kOfferOrder,
                                      {.Products = range, .NewProduct = newProduct, .ShopRowName = kShopRow});
    }
}

// The key is built when it is asked for, because another deal may bring another theme: theme 3
// gives Common/Button/WeekendGiftButton3. Hence HasButton as the condition here, where the shop
// and the panel use IsOnSale.
void RegisterButton() {
    HotButtonController::Registry().Add(RightColumnOrder(HomeButtonType::WeekendGift),
                                        {.Type = HomeButtonType::WeekendGift,
                                         .Side = HotButton::Column::Right,
                                         .IsEnable = &HasButton,
                                         .AddressableKey =
                                             [] {
                                                 return fmt::format(
                                                     "Common/Button/WeekendGiftButton{}",
                                                     static_cast<int>(WeekendGiftData::Current().WeekendGiftUIType));
                                             },
                                         .OnClick =
                                             [](const Action<>& closed) {
                                                 Log::Info("OnClickWeekendGiftBtn!!!");
                                                 OpenBuyWeekendGift(TAPayScene::WeekendGift, closed);
                                             },
                                         .FinishEvent = DataConstant::WeekendGiftFinish});
}

// Only the price is written here, and without a store product the button's text stays as it was.
// Refresh and Buy each look up the current product, so a press buys the product of the deal as it
// stands then.
void RegisterPanel() {
    Global<PlayOnPacks>().Add(kPanelOrder, {.Name = "PlayOnWeekendGiftIUp",
                                            .IsOnSale = SelfContained(&IsOnSale),
                                            .Refresh = SelfContained([](GameObject& panel) {
                                                if (const IAPProductPtr product = IAPManager::Instance().GetProduct(
                                                        WeekendGiftData::Current().GetWeekendGiftProductID())) {
                                                    Stagecraft::Write(panel, "BuyBtn/Text", product->Price());
                                                }
                                            }),
                                            .Buy = SelfContained([](PlayOnView& offer) {
                                                offer.Buy(WeekendGiftData::Current().GetWeekendGiftProductID());
                                            })});
}

}  // namespace

void RegisterWeekendGift() {
    RegisterComponents<WeekendGiftView, ShopWeekendGiftItem, PlayOnWeekendGiftIUp, WeekendGiftButton>();
    PayData::Records().Add<WeekendGiftData>("l");
    constexpr int kSettleOrder = 0;
    DataHooks::Instance().Settled.Add(kSettleOrder, [](bool& save) {
        WeekendGiftData& deal = WeekendGiftData::Current();
        // The call stands left of `||` so that it runs even when an earlier step has already asked
        // for a save; `save || call` would skip the repair. Each line also keeps a true that came
        // in, so one change among several is enough to save. In the last line CheckClose runs only
        // for a deal of a later weekend; other ended deals are left to IsTaskDue.
        save = deal.TakeOwnEndBack() || save;
        save = deal.CutPopWaitToTheNextMidnight() || save;
        // Before the home screen builds its button for it.
        save = (deal.IsOfALaterWeekend() && deal.CheckClose()) || save;
    });
    RegisterTask();
    RegisterProducts();
    RegisterButton();
    RegisterPanel();
}

}  // namespace Game
