/*
 * Puts the special pack on sale across the home screen, the shop and the continue offer, and
 * decides when it opens. A won level only leaves a request in SpecialOfferData; IsTaskDue turns it
 * into a round at home, and RunTask then shows the button and the popup. Row, button and panel
 * read the same record through IsOnSale and CurrentProduct, so they agree on the cake level. A
 * purchase closes the pack and posts SpecialOfferFinish, the event the home button is registered
 * with.
 */
#include "economy/offers/special/RegisterSpecialPack.h"

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/views/EventSystemHelper.h"
#include "assets/ResManager.h"
#include "economy/offers/special/SpecialOfferData.h"
#include "economy/offers/special/SpecialPackViews.h"
#include "economy/offers/weekend/WeekendGiftData.h"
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
#include "match3/scene/LevelHooks.h"

namespace Game {

namespace {

/// A pack of a few days is featured in the shop over the year-long passes, after a festival's pack (never open
/// together with the special pack or the weekend deal).
constexpr int kOfferOrder = -1;
// The weekend deal's panel is registered under the same number; the two offers keep each other
// closed.
constexpr int kPanelOrder = -50;

/// Any cake level's purchase ends the pack, whichever level it shows.
class SpecialPackIAPProduct final : public IAPProduct {
public:
    using IAPProduct::IAPProduct;

    // The pack is closed before the event goes out, so a listener that asks IsOnSale again gets
    // false. Saving comes last and takes in the ledger entry and the closed state.
    void OnCliamReward() override {
        SpecialOfferData::Current().OnBought();
        ZDEventCenter::Instance().PostEvent(DataConstant::SpecialOfferFinish);
        DataManager::SaveUserData();
    }
};

// Reads the open flag, not the clock: the flag falls when a purchase or a countdown's Finish runs
// CloseSpecialPack.
bool IsOnSale() {
    return !IAPManager::IsLimitedPurchase() && SpecialOfferData::Current().IsOpenCakePack;
}

// Answers even while no pack is open, so a caller that must offer nothing then has to ask IsOnSale
// first, as ShopProduct below does. Cake level 3 gives the third product; a level outside 2 to 5
// gives the first.
IAPProductID CurrentProduct() {
    return SpecialPackHelper::GetSpecialPackProductID(SpecialOfferData::Current().CakeLevel);
}

Ref<SellingView> OpenBuySpecialPack(TAPayScene scene, const Action<>& closed) {
    return BuyFlows::OpenOffer(AlertType::SpecialPackView, {scene, *GameData::ForCurrentLevel()}, closed);
}

// Asking has effects: a true answer has already opened or continued the pack. A second ask for the
// same request finds its round used up, drops the request and answers false.
bool IsTaskDue() {
    SpecialOfferData& pack = SpecialOfferData::Current();
    if (IAPManager::IsLimitedPurchase() || !pack.CanOpenActivity) {
        return false;
    }
    // The weekend deal and the pack are never on sale together: the request is dropped.
    if (WeekendGiftData::Current().IsOpen) {
        // Left set, the request would open the pack on the first visit after the weekend deal had
        // closed.
        pack.CanOpenActivity = false;
        DataManager::SaveUserData();
        return false;
    }
    const bool started = pack.StartRound();
    // Saved for both answers, since a refused round has cleared the request too.
    DataManager::SaveUserData();
    return started;
}

void RunTask(Action<> complete) {
    Log::Info("MainTaskSpecialPack Run!!!");
    EventSystemHelper::SetTouchEnable(true, 30);
    // IsTaskDue has opened the pack by now, so the button's own IsOnSale check holds.
    EventPopups::ShowButton(HomeButtonType::SpecialPack);
    OpenBuySpecialPack(TAPayScene::SpecialOffer, EventPopups::Once(SelfContained([complete = std::move(complete)] {
                           Log::Info("MainTaskSpecialPack OnDismiss!!!");
                           complete();
                       })));
}

/// A won level has asked for the pack, as winning level 50 would.
void StageTask(TaskStage /*stage*/) {
    // With the weekend deal open, IsTaskDue would drop the staged request. The pack is closed as
    // well, so that StartRound opens it afresh with a newly chosen cake level instead of
    // continuing it.
    WeekendGiftData::Current().IsOpen = false;
    SpecialOfferData& pack = SpecialOfferData::Current();
    pack.IsOpenCakePack = false;
    // A request number below zero that the ledger has not seen: after level 50 it is -1, and once
    // -1 has been asked for, the next is -2.
    pack.AskFor(pack.StagedRequest());
    DataManager::SaveUserData();
}

}  // namespace

void RegisterSpecialPack() {
    RegisterComponents<SpecialPackView, ShopSpecialPackItem, PlayOnSpecialPack, SpecialPackButton>();
    PayData::Records().Add<SpecialOfferData>("b");
    // The shop's row, after the home screen's own rows.
    constexpr int kPrefetchOrder = 10;
    ResManager::Instance().OnListPrefetch.Add(kPrefetchOrder, [](ResManager::Prefetch& prefetch) {
        if (SpecialOfferData::Current().IsOpenCakePack) {
            prefetch.Templates.emplace_back("ShopItems/SpecialPackShopItem");
        }
    });
    constexpr int kLevelOrder = 0;
    // Winning only asks; nothing opens during the level. With an open level of 21, winning level
    // 20 asks, and so do 50, 100 and so on. A later win before the home visit replaces the level
    // asked for.
    LevelHooks::Instance().OnWon.Add(kLevelOrder, [](GameData& level) {
        if (level.IsMainLevel() && SpecialPackHelper::IsSpecialPackOpenByLevel(level.LevelID())) {
            SpecialOfferData::Current().AskFor(level.LevelID());
        }
    });
    MainTaskFactory::Register({.TaskType = EMainTaskType::SpecialPack,
                               .IsEnable = &IsTaskDue,
                               .Run = &RunTask,
                               .IsForce = true,
                               .Stage = &StageTask});
    // The whole range is registered, not just the current level, so a purchase that completes
    // after the level has changed still closes the pack.
    OfferRegistry::Instance().Add(
        kOfferOrder, {.Products = kSpecialPackProducts,
                      .NewProduct = [](const ShopCfgItem& row) { return std::make_shared<SpecialPackIAPProduct>(row); },
                      .ShopProduct = [] { return IsOnSale() ? CurrentProduct() : IAPProductID::None; },
                      .ShopRowName = "SpecialPackShopItem"});
    HotButtonController::Registry().Add(
        RightColumnOrder(HomeButtonType::SpecialPack),
        {.Type = HomeButtonType::SpecialPack,
         .Side = HotButton::Column::Right,
         .IsEnable = &IsOnSale,
         .AddressableKey = [] { return std::string("Common/Button/SpecialPackButton"); },
         .OnClick = [](const Action<>& closed) { OpenBuySpecialPack(TAPayScene::SpecialOffer, closed); },
         .FinishEvent = DataConstant::SpecialOfferFinish});
    Global<PlayOnPacks>().Add(
        kPanelOrder, {.Name = "PlayOnSpecialPack",
                      .IsOnSale = SelfContained(&IsOnSale),
                      .Refresh = SelfContained([](GameObject& panel) {
                          // Goods and discount come from the shop config, the price from the store
                          // product. Each is looked up on its own, so if one is missing the other
                          // is still written.
                          if (const ShopCfgItem* row = ShopConfig::Get().GetItemConfig(CurrentProduct())) {
                              ShowSpecialPackGoods(panel, *row, "Goods/GoldNum", "Goods/NumTxt", "Goods/Icon");
                              Stagecraft::Write(panel, "Discount/Text", fmt::format("{}%", row->Discount));
                          }
                          if (const IAPProductPtr product = IAPManager::Instance().GetProduct(CurrentProduct())) {
                              Stagecraft::Write(panel, "BuyBtn/Text", product->Price());
                          }
                      }),
                      .Buy = SelfContained([](PlayOnView& offer) { offer.Buy(CurrentProduct()); })});
}

}  // namespace Game
