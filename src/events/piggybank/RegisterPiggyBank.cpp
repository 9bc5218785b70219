/*
 * Connects the piggy bank to the rest of the game by adding hooks, tasks, a home button and offers
 * to shared registries. Won levels pay coins into the bank, tasks open its page at the unlock and
 * as a reminder, and the shop and the play-on panel sell it once it is full. A purchase pays the
 * coins that StartOrder kept, breaks the bank and posts PiggyBankLevelUp so that the views
 * repaint. Registering does not read the bank: the callbacks ask for it when they run.
 */
#include "events/piggybank/RegisterPiggyBank.h"

#include "app/config/ConfigManager.h"
#include "app/config/GlobalConfig.h"
#include "app/data/DataConstant.h"
#include "app/data/DataHooks.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/util/Cache.h"
#include "app/util/CommonUtil.h"
#include "app/views/AlertManager.h"
#include "app/views/EventSystemHelper.h"
#include "assets/ResManager.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/purchases/IAPManager.h"
#include "economy/purchases/OfferRegistry.h"
#include "economy/purchases/PayData.h"
#include "economy/shop/BuyFlows.h"
#include "engine/scene/ComponentRegistry.h"
#include "events/piggybank/PiggyBankConf.h"
#include "events/piggybank/PiggyBankData.h"
#include "events/piggybank/PiggyViews.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/util/ZDVersion.h"
#include "framework/widgets/text/ZDLocalizedText.h"
#include "home/hotbuttons/HotButtonController.h"
#include "home/hotbuttons/RightColumnOrder.h"
#include "home/scene/Popups.h"
#include "home/tasks/EventPopups.h"
#include "home/tasks/MainTaskFactory.h"
#include "match3/model/board/GameData.h"
#include "match3/popups/PlayOnView.h"
#include "match3/scene/LevelHooks.h"

namespace Game {

namespace {

/// The shop features a full bank after the passes.
constexpr int kOrder = 40;

// The single bank that the hooks, tasks and offers here share, fetched anew at each use.
PiggyBankData& Bank() {
    return PiggyBankData::Current();
}

/// A product of the bank: it pays what the order kept of the bank, empties it and moves it up a level.
class PiggyIAPProduct final : public IAPProduct {
public:
    using IAPProduct::IAPProduct;

    // The amount comes from the order while there is one. Once the reward is claimed and the order
    // reads 0, the remembered amount answers: an order of 5000 is still presented as 5000 after
    // the bank is empty.
    int CoinsCount() const override {
        const int coins = Bank().OrderCoins();
        return coins != 0 ? coins : _showCoins;
    }

    void OnCliamReward() override {
        // Must be read before Break, which empties the bank; afterwards the presentation would
        // have no amount to show.
        _showCoins = Bank().OrderCoins();
        Bank().Break();
        // Posted after Break, since the listeners read level, coins and price straight from the
        // bank and should find the next one.
        ZDEventCenter::Instance().PostEvent(DataConstant::PiggyBankLevelUp);
    }

private:
    /// The coins of the bank that the last purchase emptied, for the presentation that follows it.
    int _showCoins = 0;
};

bool IsShown() {
    return Bank().IsPiggy && !IAPManager::IsLimitedPurchase();
}

bool IsFullOnSale() {
    // Stricter than the page, which also sells a bank that has reached its threshold but is not
    // full. The shop's row and the play-on pack both use this test.
    return IsShown() && Bank().IsMax;
}

int OpenLevel() {
    return ConfigManager::GetGlobalConfigInt(GlobalConfig::PiggyOpenLevel);
}

/// The multiplier of a won level: 1 on a coin level, else the bank level's.
int Multiplier(const GameData& level) {
    // The multiplier belongs to the bank's level at the time of the call, so it must be asked
    // before anything moves the bank up.
    return level.Goals.IsCoinLevel ? 1 : PiggyBankData::PiggyBankConfig().GetMultiplier(Bank().PiggyLevel);
}

/// What the coin view shows as saved by this level.
int SavedBy(const GameData& level) {
    // A treasure challenge saves a fixed amount by bank level. Otherwise 30 coins at a multiplier
    // of 2 show as 60, the same sum that the settling hook passes on; Moves are not counted here.
    return level.GetLevelType() == LevelType::TreasureChallenge
               ? PiggyBankData::PiggyBankConfig().GetTreasureCoins(Bank().PiggyLevel)
               : level.Coins() * Multiplier(level);
}

void RegisterSaving() {
    LevelHooks& hooks = LevelHooks::Instance();
    hooks.OnWon.Add(kOrder, [](GameData& level) {
        // A bank that has not been unlocked saves nothing, so levels won before the first opening
        // do not count.
        if (!Bank().IsPiggy) {
            return;
        }
        if (level.GetLevelType() == LevelType::TreasureChallenge) {
            // A treasure challenge passes 0 in place of a level ID.
            Bank().SaveCoinInBank(PiggyBankData::PiggyBankConfig().GetTreasureCoins(Bank().PiggyLevel), 0);
        } else {
            // Moves are added before multiplying: 20 coins and 5 Moves at a multiplier of 2 pass
            // on (20 + 5) * 2 = 50.
            Bank().SaveCoinInBank((level.Coins() + level.Moves) * Multiplier(level), level.LevelID());
        }
    });
    // A main level comes to SaveCoinInBank a second time, with the same level ID and the coins it
    // has by now, without Moves. Keep the ID equal in both hooks, as it is what ties the two calls
    // to one level.
    hooks.OnSettled.Add(kOrder, [](GameData& level) {
        if (Bank().IsPiggy && level.IsMainLevel()) {
            Bank().SaveCoinInBank(level.Coins() * Multiplier(level), level.LevelID());
        }
    });
    // The locked bank is ruled out first. `done` goes to the popup, so the success flow goes on
    // when the coin view has closed.
    hooks.BeforeSuccess.Add(kOrder, {.IsDue = [](GameData&) { return Bank().IsPiggy && Bank().IsGoldViewDue(); },
                                     .Show =
                                         [](GameData& level, const Action<>& done) {
                                             const Ref<PiggyGoldView> view =
                                                 PopThen<PiggyGoldView>(AlertType::PiggyGoldView, done);
                                             if (view) {
                                                 view->UpdatePigType(SavedBy(level));
                                             }
                                         }});
    DataHooks::Instance().Migrating.Add(kOrder, [](DataManager&, const ZDVersion& from) {
        // The comparison is strict: a save from 1.7.9 goes through this step, one from 1.8.0 does
        // not.
        if (from.IsSmallerThan(ZDVersion(1, 8, 0))) {
            Bank().SplashIsMax();
        }
    });
    // The call stands on the left of || on purpose: the other way round it would be skipped
    // whenever an earlier hook had already asked for a save. A `save` that is already true stays
    // true.
    DataHooks::Instance().Settled.Add(kOrder, [](bool& save) { save = Bank().CutWaitsToTheNextMidnight() || save; });
}

/// The start: from the unlock level on, a new bank at level 1 is shown once, and the page's opening unlocks it.
bool IsStartDue() {
    // The unlock level itself is enough: with an open level of 30, a player at 30 passes and one
    // at 29 does not. IsPiggy ends the start for good once the page has been opened.
    if (IAPManager::IsLimitedPurchase() || DataManager::CurrentUser().CurrentLevelID() < OpenLevel() ||
        Bank().IsPiggy) {
        return false;
    }
    // Asking has an effect: each true answer sets up the bank's values again and saves them. Do
    // not call this as a mere query.
    Bank().InitPiggyBankValue();
    DataManager::SaveUserData();
    return true;
}

/// The reminder: once when the bank becomes buyable, once when it becomes full, then once a day after a won level
/// while it stays full.
bool IsReminderDue() {
    // Answers and uses up the reminder in one go, so a caller that gets true must show the page.
    // One call gives at most one reminder: if the bank is both newly buyable and newly full, the
    // buyable notice goes first and the full one is left for a later call.
    PiggyBankData& bank = Bank();
    if (IAPManager::IsLimitedPurchase() || !bank.IsPiggy) {
        return false;
    }
    if (bank.IsFirstPurchase) {
        Log::Info("IsFirstPurchase!!!!");
        bank.FirstPurchaseCallBack();
    } else if (bank.IsFirstMax) {
        Log::Info("IsFirstMax!!!!");
        bank.FirstMaxCallBack();
    } else if (Cache::Instance().IsWinGameBack && bank.IsMax && bank.IsPopDue()) {
        bank.SetNextPiggyPopTime();
    } else {
        return false;
    }
    // Reached by the three branches that changed the bank; without a reminder there is nothing to
    // save.
    DataManager::SaveUserData();
    return true;
}

// Shared by both tasks: brings up the icon's button, opens the page and completes the task when
// the page, or what its purchase showed, has gone. Once keeps `complete` from running twice, as
// both ways of closing carry the callback. The dismiss text is copied into a string because the
// callback outlives this call's view of it.
void RunTask(std::string_view run, std::string_view dismiss, Action<> complete) {
    Log::Info("{}", run);
    EventSystemHelper::SetTouchEnable(true, 30);
    EventPopups::ShowButton(HomeButtonType::PiggyBank);
    OpenBuyPiggyBank(TAPayScene::PiggyBank,
                     EventPopups::Once(SelfContained([dismiss = std::string(dismiss), complete = std::move(complete)] {
                         Log::Info("{}", dismiss);
                         complete();
                     })));
}

/// A bank of this many coins at level 1, as the tasks find it.
void StageBank(int coins, bool unlocked) {
    PiggyBankData& bank = Bank();
    // Assigned in place, so everything that refers to the current bank sees the fresh one. Coins,
    // level and flags from before are gone.
    bank = PiggyBankData();
    bank.IsPiggy = unlocked;
    if (unlocked) {
        bank.SaveCoinInBank(coins, 0);
    }
    // Taking the larger of the two raises progress to the unlock level where needed but never
    // lowers it.
    DataManager::CurrentUser().UnlockedLevelID = std::max(DataManager::CurrentUser().UnlockedLevelID, OpenLevel());
    DataManager::SaveUserData();
}

void RegisterTasks() {
    // Its stage leaves the bank locked and empty, because IsStartDue refuses one that is already
    // unlocked.
    MainTaskFactory::Register({.TaskType = EMainTaskType::PiggyBankStart,
                               .IsEnable = IsStartDue,
                               .Run =
                                   [](Action<> complete) {
                                       RunTask("MainTaskPiggyBankStart Run!!!", "MainTaskPiggyBankStart OnDismiss!!!",
                                               std::move(complete));
                                   },
                               .IsForce = true,
                               .Stage = [](TaskStage) { StageBank(0, false); }});
    // Its stage fills an unlocked bank with exactly the purchase threshold of level 1, the point
    // at which the first reminder is meant to come.
    MainTaskFactory::Register(
        {.TaskType = EMainTaskType::PiggyBank,
         .IsEnable = IsReminderDue,
         .Run =
             [](Action<> complete) {
                 RunTask("MainTaskPiggyBank Run!!!", "MainTaskPiggyBank OnDismiss!!!", std::move(complete));
             },
         .IsForce = true,
         .Stage = [](TaskStage) { StageBank(PiggyBankData::PiggyBankConfig().GetPurchaseCoin(1), true); }});
}

void RegisterButton() {
    // The column asks IsShown for itself, while JudgeShowPiggyIcon adds or removes the button when
    // the state changes during play.
    HotButtonController::Registry().Add(
        RightColumnOrder(HomeButtonType::PiggyBank),
        {.Type = HomeButtonType::PiggyBank,
         .Side = HotButton::Column::Right,
         .IsEnable = IsShown,
         .AddressableKey = [] { return std::string("Common/Button/PiggyButton"); },
         .OnClick = [](const Action<>& closed) { OpenBuyPiggyBank(TAPayScene::PiggyBank, closed); }});
}

void RegisterProducts() {
    // Every bank product is made as a PiggyIAPProduct, so its coins come from the order and not
    // from the shop's row. While the bank is not full, None keeps it out of the shop.
    OfferRegistry::Instance().Add(
        kOrder, {.Products = kPiggyProducts,
                 .NewProduct = [](const ShopCfgItem& row) { return std::make_shared<PiggyIAPProduct>(row); },
                 .ShopProduct = [] { return IsFullOnSale() ? Bank().CurrentProduct() : IAPProductID::None; },
                 .ShopRowName = "PiggyShopItem",
                 // At home the page opens again, on the next level's bank.
                 .FollowUp =
                     [](IAPProductID, const Action<>& done) {
                         // By now the claimed purchase has moved the bank on, so the page opens on
                         // the new one. Elsewhere `done` must be called directly, or the purchase
                         // flow would wait for a page that does not open.
                         if (BuyFlows::IsAtHome() && IsShown()) {
                             OpenBuyPiggyBank(TAPayScene::PiggyBank, done);
                         } else {
                             done();
                         }
                     }});
    Global<PlayOnPacks>().Add(
        kOrder, {.Name = "PlayOnPiggyUp",
                 .IsOnSale = [] { return IsFullOnSale(); },
                 .Refresh =
                     [](GameObject& panel) {
                         // Without a known product the panel keeps its price text; the pig, name,
                         // coins and discount are still brought up to date.
                         if (const IAPProductPtr product = IAPManager::Instance().GetProduct(Bank().CurrentProduct())) {
                             Stagecraft::Write(panel, "BuyBtn/Text", product->Price());
                         }
                         const int level = Bank().PiggyLevel;
                         // The pig and its name are those of the bank's level.
                         if (const SpritePtr pig =
                                 ResManager::GetWebpSprite(fmt::format("PiggyBank/Piggy_bg0{}.bytes", level))) {
                             Stagecraft::Paint(panel, "Icon", pig);
                         }
                         if (const Ref<ZDLocalizedText> name = panel.Find<ZDLocalizedText>("Name")) {
                             name->SetLocalized(PiggyBankData::LevelTitleKey(level), LocalizedFileTag::PiggyBank);
                         }
                         Stagecraft::Write(panel, "Coins", CommonUtil::NumberFormatting(Bank().CurBankCoin));
                         Stagecraft::Write(panel, "Discount/Text",
                                           fmt::format("{}%", PiggyBankData::PiggyBankConfig().GetDiscount(level)));
                     },
                 .Buy =
                     [](PlayOnView& offer) {
                         // The same order as on the page: keep the bank's amount, save it, then go
                         // to the store. Buying first could let the payment arrive before there is
                         // an order to pay.
                         Bank().StartOrder();
                         DataManager::SaveUserData();
                         offer.Buy(Bank().CurrentProduct());
                     }});
}

}  // namespace

void RegisterPiggyBank() {
    RegisterComponents<PiggyPageView, PiggyGoldView, HelpPiggyView, PiggyBankButton, PBBuyTip, PBMainButton,
                       PiggyShopItem>();
    // Records the bank under its own key in the pay data, beside the hooks that change it.
    PayData::Records().Add<PiggyBankData>(PiggyBankData::CoderKey);
    // The shop's row, after the special pack's.
    constexpr int kPrefetchOrder = 20;
    ResManager::Instance().OnListPrefetch.Add(kPrefetchOrder, [](ResManager::Prefetch& prefetch) {
        // Asked at each prefetch. The row's template is loaded ahead for a full bank alone, since
        // the shop does not feature one that is still filling.
        if (PiggyBankData::Current().IsMax) {
            prefetch.Templates.emplace_back("ShopItems/PiggyShopItem");
        }
    });
    RegisterSaving();
    RegisterTasks();
    RegisterButton();
    RegisterProducts();
}

}  // namespace Game
