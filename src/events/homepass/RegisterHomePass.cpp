/*
 * Connects the home pass to the rest of the game: its saved record, its button on the home screen,
 * its product, its shop row and its place in the continue offer. RegisterHomePass fills the shared
 * registries with lambdas, and the game calls these later. A purchase then runs in two steps:
 * PassIAPProduct::Unlock pays into the bag, marks the claims and saves, and FollowUp shows what
 * was paid. Whoever is handed a done or closed callback here must call it on every path, since the
 * caller waits for it to go on.
 */
#include "events/homepass/RegisterHomePass.h"

#include "app/data/DataConstant.h"
#include "app/data/DataHooks.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/util/Cache.h"
#include "app/views/AlertManager.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "economy/purchases/FeatureIAPProduct.h"
#include "economy/purchases/IAPManager.h"
#include "economy/purchases/OfferRegistry.h"
#include "economy/purchases/ShopConfig.h"
#include "economy/shop/BuyFlows.h"
#include "economy/shop/ShopView.h"
#include "economy/shop/rows/ShopRow.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/EventRewards.h"
#include "economy/wallet/WalletHooks.h"
#include "engine/scene/ComponentRegistry.h"
#include "events/homepass/HomePassHelper.h"
#include "events/homepass/HomePassMedals.h"
#include "events/homepass/HomePassTasks.h"
#include "events/homepass/PassButton.h"
#include "events/homepass/PassData.h"
#include "events/homepass/PassMainView.h"
#include "events/homepass/PassViews.h"
#include "framework/runtime/ZDEventCenter.h"
#include "home/hotbuttons/HotButtonController.h"
#include "home/hotbuttons/RightColumnOrder.h"
#include "home/screen/HomeHooks.h"
#include "home/screen/HomeView.h"
#include "match3/model/board/GameData.h"
#include "match3/popups/PlayOnView.h"
#include "match3/scene/LevelHooks.h"
#include "services/analytics/TAManager.h"

namespace Game {
namespace {

// The rank with which the pass joins the hook and offer lists below. The home button takes its
// rank from RightColumnOrder instead.
constexpr int kOrder = 0;
constexpr ProductRange kPassProducts{IAPProductID::HomePass, 1};

PassData& Pass() {
    return PassData::Current();
}

// Stops at the first gold pair, so it suits a list that holds gold once: {Gold, 300, other, 2}
// reports 300. A count below 1 reports nothing.
void ReportCoins(const std::vector<int>& pairs) {
    for (size_t at = 0; at + 1 < pairs.size(); at += 2) {
        if (pairs[at] == static_cast<int>(PropID::Gold)) {
            if (pairs[at + 1] >= 1) {
                TAManager::CoinsChanged(TAEventCoins(TACoinBonus::Pass, pairs[at + 1]));
            }
            return;
        }
    }
}

/// The paid track: during a season level 0's rewards at once, after it everything the season still owed.
class PassIAPProduct final : public FeatureIAPProduct {
public:
    using FeatureIAPProduct::FeatureIAPProduct;

protected:
    std::string Name() const override { return "PassIAPProduct"; }
    bool Unlock() override {
        PassData& pass = Pass();
        BagData& bag = DataManager::CurrentUser().GetBagData();
        // Without a pass the purchase is refused before anything has changed.
        if (pass.IsNoPass()) {
            return false;
        }
        // This has to come before the amounts are read: in PassRound the remainder includes the
        // paid rewards, and the bank pays, only once the pass is bought.
        pass.BuyPass();
        if (pass.PassIsOpenAndActive()) {
            const std::vector<int> special = pass.GetSpecialRewardsList();
            Cache::Instance().IsShowFrameRewards = PassHelper::IsHaveFrameInRewards(special, PassHelper::PassFrameType);
            // The list was taken before the claim, and its props reach the bag only if the claim
            // answers true. A level 0 reward that cannot be claimed is therefore not paid.
            if (pass.CliamSpecialPaidReward()) {
                bag.Add(special, 1, false);
                PassPaid::Note(PassPaid::Pass::Home, special);
            }
            ZDEventCenter::Instance().PostEvent("Event_SplashPassSpecialRewardBtn");
        } else {
            // Settling runs before the remainder is read, so that whatever it changes is already
            // counted in what is paid below.
            pass.SettleWithLedger();
            const std::vector<int> remain = pass.GetAllRemainRewards();
            Cache::Instance().IsShowFrameRewards = PassHelper::IsHaveFrameInRewards(remain, PassHelper::PassFrameType);
            bag.Add(remain, 1, false);
            PassPaid::Note(PassPaid::Pass::Home, remain);
            ReportCoins(remain);
            // The bank is paid and reported apart from the remainder, so gold in both gives two
            // reports: 300 among the rewards and 500 in the bank are sent as 300 and 500. Both
            // amounts are read before ClaimAllRewards, after which they no longer count as owed.
            if (pass.CouldGetBonusBankCoin()) {
                const int coins = pass.GetFinalBonusBankCoinNum();
                bag.Add(PropID::Gold, coins, false);
                PassPaid::Note(PassPaid::Pass::Home, static_cast<int>(PropID::Gold), coins);
                if (coins > 0) {
                    TAManager::CoinsChanged(TAEventCoins(TACoinBonus::Pass, coins));
                }
            }
            // Paid at once and marked, so that nothing is paid twice.
            pass.ClaimAllRewards();
        }
        // Saved before the events go out, so the listeners react to a purchase that is already
        // stored.
        DataManager::SaveUserData();
        ZDEventCenter::Instance().PostEvent("Event_BuyPassSuccess");
        ZDEventCenter::Instance().PostEvent("Pass_Button_Splash_Tip");
        return true;
    }
};

/// What follows the purchase's own presentation: the special rewards' show during the season, or after it what the
/// season's end still paid together with the free rewards that were parked for the offer.
void FollowUp(IAPProductID, const Action<>& done) {
    // Every path ends in done: at once when there is no popup or nothing to show, and otherwise
    // when the popup or the flight has finished. Nothing is added to the bag here.
    PassData& pass = Pass();
    if (pass.PassIsOpenAndActive()) {
        const auto view = AlertManager::Instance().PopView<PassSpecialRewardView>(AlertType::PassSpecialRewardView);
        if (!view) {
            done();
            return;
        }
        view->Init(pass.GetDisplaySpecialRewardsList());
        view->SetCallBack(done);
        return;
    }
    // The exchange empties the cache, so the parked rewards are shown once and do not turn up
    // again at a later purchase.
    std::vector<int> shown = std::exchange(Cache::Instance().ShowPassRewardsList, {});
    const std::vector<int> bought = pass.GetDisplayAllRewardsInEndTime();
    shown.insert(shown.end(), bought.begin(), bought.end());
    // Adds up equal ids, so that each prop is shown once with its total: parked {A, 1, B, 2} and
    // bought {A, 3} give A 4 and B 2. The sums are then laid out flat again, as the sorting takes
    // the same id and count pairs.
    const std::vector<int> sorted = PassHelper::SortPassRewardsList([&] {
        OrderedMap<int, int> sums;
        for (size_t at = 0; at + 1 < shown.size(); at += 2) {
            sums[shown[at]] += shown[at + 1];
        }
        std::vector<int> flat;
        for (const auto& [id, count] : sums) {
            flat.insert(flat.end(), {id, count});
        }
        return flat;
    }());
    if (sorted.empty()) {
        done();
        return;
    }
    RewardsEffect::Instance().SetRoot(EffectMgr::GetTopTransform());
    RewardsEffect::Instance().PlayPassEndRewards(sorted, pass.UIType,
                                                 SelfContained([done] { EventRewards::ShowCardPacks(done); }));
}

// Both the shop row and the continue offer come through here. The origin tells them apart, and
// BuyPassView::Init uses its scene to decide whether to show the tip about continuing. The result
// is null if the popup did not open.
Ref<BuyPassView> OpenBuyPass(const PayOrigin& origin) {
    Log::Info("OpenBuyPass!!!");
    const auto buy = AlertManager::Instance().PopView<BuyPassView>(HomePassHelper::GetPassBuyAlertType(Pass().UIType));
    if (buy) {
        buy->Init(origin);
        buy->OnPurchaseCompleted +=
            [](const IAPTransactionPtr& transaction) { BuyFlows::PurchaseCompleted(transaction); };
    }
    return buy;
}

// The shop and the continue offer both ask this one test, so they start and stop selling the pass
// together.
bool IsPassOnSale() {
    return Pass().PassIsOpenAndActive() && !Pass().IsBuyPass() && !IAPManager::IsLimitedPurchase();
}

/// The shop's row of the pass: a tap opens its buy popup.
class ShopPassItem final : public ShopRow {
protected:
    void Init() override {
        if (const Ref<ZDButton> buy = Find<ZDButton>("BuyBtn")) {
            buy->OnClickedEvent += Bind(this, [] { OpenBuyPass({TAPayScene::MainCoinStore}); });
        }
        if (const Ref<Text> title = Find<Text>("Name")) {
            title->SetText(HomePassHelper::GetPassTitle(Pass().UIType));
        }
        const bool christmas = Pass().UIType == PassUIType::Christmas;
        Stagecraft::Show(Node(), "Looknormal", !christmas);
        Stagecraft::Show(Node(), "Lookchristmas", christmas);
        // A player who already owns the season's avatar frame is shown the chest that replaces it.
        Stagecraft::Show(Node(), PassHelper::IsGetSpecialFrame() ? "Reward2" : "Reward3");
    }

public:
    // Shows the full price text, without the trimming and sizing that the buy popup applies. While
    // the product is unknown the label keeps what it had.
    void UpdatePrice() override {
        if (const IAPProductPtr product = IAPManager::Instance().GetProduct(HomePassHelper::GetPassProductID())) {
            if (const Ref<Text> price = Find<Text>("PriceBg/Price")) {
                price->SetText(product->Price());
            }
        }
    }
};

void RegisterRecord() {
    UserData::Records().Add<PassData>(PassData::CoderKey);
    WalletHooks& wallet = WalletHooks::Instance();
    // These lambdas look the pass up each time they run and capture nothing, because at
    // registration its record type has only just been announced.
    wallet.HasPassMaxLives = [] { return PassData::Current().IsGetPassMaxLives; };
    // The count and the flag are ignored: receiving this prop, in whatever number, just turns the
    // benefit on.
    wallet.Receivers[PropID::PassMaxLives] = [](int, bool) { PassData::Current().GetPassMaxLives(); };
    LevelHooks::Instance().OnWon.Add(kOrder, [](GameData& level) { AddLevelMedals(level); });
    // Runs for saves from before 1.30.0: one from 1.29.9 is reset, one from 1.30.0 is not.
    DataHooks::Instance().Migrating.Add(kOrder, [](DataManager&, const ZDVersion& from) {
        // Older versions kept the Christmas look past its season.
        if (from.IsSmallerThan(ZDVersion(1, 30, 0))) {
            Pass().ResetPassUIType();
        }
    });
    // The order around || matters. With save on the left, a save already asked for would skip
    // TakeBackItsOwnEnd altogether; this way it runs each time, and a request made by another hook
    // is kept.
    DataHooks::Instance().Settled.Add(kOrder, [](bool& save) { save = Pass().TakeBackItsOwnEnd() || save; });
}

// The button's caller learns through closed that the pass is done with: at once if the view did
// not open, otherwise when it is dismissed.
void OpenMain(const Action<>& closed) {
    Log::Info("PassHotButton OnClick");
    const auto main =
        AlertManager::Instance().PopView<PassMainView>(HomePassHelper::GetPassMainAlertType(Pass().UIType));
    if (!main) {
        closed();
        return;
    }
    main->Init(HomeView::Instance(), TAPayScene::HomePass);
    main->OnAlertDidDismiss += SelfContained([closed](BaseView*) { closed(); });
    if (const Ref<HomeView> home = HomeView::Instance()) {
        home->RemoveGuideView();
    }
}

/// Where the medals pop up, from the pass button.
constexpr Vec3 kMedalsStart{-2, 0, 0};

void RegisterButton() {
    HotButtonController::Registry().Add(RightColumnOrder(HomeButtonType::Pass),
                                        {.Type = HomeButtonType::Pass,
                                         .Side = HotButton::Column::Right,
                                         .IsEnable = [] { return Pass().PassIsOpenAndActive(); },
                                         .AddressableKey =
                                             [] {
                                                 // The look is chosen when the key is asked for, not
                                                 // at registration, so it follows the season's
                                                 // UIType.
                                                 return Pass().UIType == PassUIType::Christmas
                                                            ? "Common/Button/PassButton_Christmas"
                                                            : "Common/Button/PassButton";
                                             },
                                         .OnClick = OpenMain,
                                         .FinishEvent = DataConstant::Event_PassEnd});
    // Medals of a won level pop up beside the button, on its left, and jump into it; then it fills.
    HomeHooks::Instance().GameBacks.Add(
        kOrder, {.IsDue = [] { return Pass().PassIsOpenAndActive() && Pass().ButtonDisplayPassDataNoSyn(); },
                 .Play =
                     [](const Action<>& done) {
                         const Ref<HomeView> home = HomeView::Instance();
                         const Ref<GameObject> button = home && home->HasHotButtons()
                                                            ? home->HotButtons().GetHotButtonTF(HomeButtonType::Pass)
                                                            : nullptr;
                         // Without a home screen or a pass button there is nowhere for the medals
                         // to fly, so the step hands over at once and leaves the button's figures
                         // as they were.
                         if (!button) {
                             done();
                             return;
                         }
                         // The gain since the button was last brought up to date: 120 real medals
                         // against 95 shown on the button let 25 fly.
                         const int medals = Pass().GetRealPassMedalNum() - Pass().GetDisplayPassMedalNumInButton();
                         RewardsEffect::Instance().SetRoot(EffectMgr::GetTopTransform());
                         RewardsEffect::Instance().PlayGetPassIcon(
                             Pass().UIType, button->Position() + kMedalsStart, button, medals, SelfContained([done] {
                                 // The event goes out when the medals have landed and not when
                                 // they start, and before done, so the button is told to update
                                 // before the next step on the home screen begins.
                                 ZDEventCenter::Instance().PostEvent("Pass_Progress_Update");
                                 done();
                             }),
                             true);
                     }});
}

void RegisterProduct() {
    // ShopProduct is asked anew each time, so the row's product turns to None as soon as the pass
    // is bought or its season closes.
    OfferRegistry::Instance().Add(
        kOrder, {.Products = kPassProducts,
                 .NewProduct = [](const ShopCfgItem& row) { return std::make_shared<PassIAPProduct>(row); },
                 .ShopProduct = [] { return IsPassOnSale() ? IAPProductID::HomePass : IAPProductID::None; },
                 .ShopRowName = "ShopPassItem",
                 .FollowUp = FollowUp,
                 .GrantsContinue = true});
    // Refresh has nothing to do, because the panel picks its look and picture itself in
    // PlayOnPassUp::Start. Buy hands on the offer's own scene, by which the buy popup knows that
    // it was opened from a continue offer.
    Global<PlayOnPacks>().Add(
        kOrder, {.Name = "PlayOnPassUp",
                 .IsOnSale = [] { return IsPassOnSale(); },
                 .Refresh = [](GameObject&) {},
                 .Buy = [](PlayOnView& offer) { OpenBuyPass({offer.PayScene(), *GameData::ForCurrentLevel()}); }});
}

}  // namespace

// The registrations in this file only hand over lambdas that look up the pass when they run, so
// they need no loaded season. A new view or shop row of the pass has to be added to the component
// list as well.
void RegisterHomePass() {
    RegisterComponents<PassStartView, PassEndView, HelpPassView, BuyPassView, BuyPassInEndView, PassBonusBankView,
                       PassSpecialRewardView, PlayOnPassUp, PassMainView, PassRewardItem, PassLevelRewardItem,
                       PassBonusBank, PassButton, ShopPassItem>();
    RegisterRecord();
    RegisterHomePassTasks();
    RegisterButton();
    RegisterProduct();
}

}  // namespace Game
