/*
 * Wires the pass into the rest of the game by handing callbacks to shared hooks and registries, so
 * most of the code here runs later, when those raise it. Merges, delivered orders and spent coins
 * flow through Progress into the task data, which may answer with a task to show over the order
 * bar. A purchase goes from the product's Unlock, which changes and saves the pass, to FollowUp,
 * which shows the result. After the season the two share a reward list in Cache: Unlock appends to
 * it and FollowUp empties it. The callbacks fetch the pass through Pass() when they run instead of
 * holding on to it, because a reset unloads it.
 */
#include "events/mergepass/RegisterMergePass.h"

#include "app/data/DataConstant.h"
#include "app/data/DataHooks.h"
#include "app/data/DataManager.h"
#include "app/util/Cache.h"
#include "app/views/AlertManager.h"
#include "app/views/EventSystemHelper.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "economy/purchases/FeatureIAPProduct.h"
#include "economy/purchases/OfferRegistry.h"
#include "economy/shop/BuyFlows.h"
#include "economy/wallet/EventRewards.h"
#include "economy/wallet/WalletHooks.h"
#include "engine/scene/ComponentRegistry.h"
#include "events/mergepass/MergePassButtons.h"
#include "events/mergepass/MergePassData.h"
#include "events/mergepass/MergePassMainView.h"
#include "events/mergepass/MergePassTaskData.h"
#include "events/mergepass/MergePassTasks.h"
#include "events/mergepass/MergePassViews.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/util/ZDVersion.h"
#include "home/hotbuttons/HotButtonController.h"
#include "home/hotbuttons/RightColumnOrder.h"
#include "merge/orderbar/OrderBarHooks.h"
#include "merge/scene/MergeScene.h"
#include "merge/state/MergeHooks.h"

namespace Game {
namespace {

constexpr int kOrder = 0;
/// The pass's item leads the order bar.
constexpr int kBarPlace = 0;
// These are the products that NewProduct in RegisterProducts tells apart; a change to the range
// needs a matching case there.
constexpr ProductRange kMergePassProducts{IAPProductID::MergePass_Vip, 3};

// Asks for the current record on each call. Don't keep the reference across a reset, which unloads
// the record behind it.
MergePassData& Pass() {
    return MergePassData::Current();
}

/// Feeds the tasks, and shows the task that moved over the order bar.
void Progress(MergePassTaskTarget target, int num) {
    // Amounts of zero or less are dropped, and so is anything done while the pass is not open and
    // active, so play outside the season never counts towards a task.
    if (num <= 0 || !Pass().PassIsOpenAndActive()) {
        return;
    }
    // A null result means there is no task to show, so the progress is counted without a tip.
    if (const MergePassTaskItemData* task = MergePassTaskData::Current().AddTaskProgress(target, num)) {
        ZDEventCenter::Instance().PostEvent(DataConstant::MergeEvent_ShowMergePassTaskTip, *task, 0);
    }
}

void RegisterRecords() {
    DataHooks& hooks = DataHooks::Instance();
    hooks.Saved.Add(kOrder, [](DataManager&) {
        MergePassData::SaveIfLoaded();
        MergePassTaskData::SaveIfLoaded();
    });
    // Both unloads must come before the saves. The saves then work on the records fetched after
    // the unload; saving first would write the progress from before the reset back.
    hooks.WasReset.Add(kOrder, [](DataManager&) {
        MergePassData::Unload();
        MergePassTaskData::Unload();
        Pass().Save();
        MergePassTaskData::Current().Save();
    });
    // Older versions kept the Christmas look past its season.
    hooks.Migrating.Add(kOrder, [](DataManager&, const ZDVersion& from) {
        // The comparison is strict: a player coming from 1.29.9 gets the look reset, one coming
        // from 1.30.0 keeps it.
        if (from.IsSmallerThan(ZDVersion(1, 30, 0))) {
            Pass().ResetMergePassUIType();
        }
    });
    hooks.Settled.Add(kOrder, [](bool&) {
        Pass().TakeBackItsOwnEnd();
        // Read at the start, while the data folder is known to be the player's, also before the pass first opens.
        MergePassTaskData::Current();
    });
    // The tasks take the servers' day only while the pass is running and could not yet end. A pass
    // that is due to end keeps the day it has.
    hooks.ServersAnswered.Add(kOrder, [](bool&) {
        if (Pass().PassIsOpenAndActive() && !Pass().CouldPassEnd()) {
            MergePassTaskData::Current().TakeTheServersDay();
        }
    });
    // Coins count by amount, merges and orders by occurrence: spending 250 coins adds 250 to the
    // coin tasks, while a merge or a delivery adds 1 whatever the hook's arguments are.
    WalletHooks::Instance().CoinsSpent.Add(kOrder, [](int coins) { Progress(MergePassTaskTarget::Coin, coins); });
    MergeHooks::Instance().Merged += [](int, int) { Progress(MergePassTaskTarget::Merge, 1); };
    OrderBarHooks::Instance().Delivered += [](const OrderData*) { Progress(MergePassTaskTarget::Order, 1); };
}

// Runs on a tap of the home button. The closed callback is called on both paths, at once when no
// view could be opened and otherwise on dismissal, so the caller hears back either way.
void OpenMain(const Action<>& closed) {
    Log::Info("PassHotButton OnClick");
    const auto main = AlertManager::Instance().PopView<MergePassMainView>(
        MergePassHelper::GetMergePassMainViewAlertType(Pass().UIType));
    if (!main) {
        closed();
        return;
    }
    main->Init(TAPayScene::MergePass);
    // The lambda holds its own copy of closed, since the parameter is only a reference and the
    // view is dismissed long after this function has returned.
    main->OnAlertDidDismiss += SelfContained([closed](BaseView*) { closed(); });
    // The main view only reports a finished purchase; handing it to the shared purchase flow is
    // done here.
    main->OnPurchaseCompleted += [](const IAPTransactionPtr& transaction) { BuyFlows::PurchaseCompleted(transaction); };
}

// Looks and conditions are given as lambdas, so a change of UIType or of the pass's state is
// picked up the next time they are asked. The two entries use different tests: the home button
// needs an open pass with a round, the order bar item needs the pass to be open and active.
void RegisterEntries() {
    HotButtonController::Registry().Add(
        RightColumnOrder(HomeButtonType::MergePass),
        {.Type = HomeButtonType::MergePass,
         .Side = HotButton::Column::Right,
         .IsEnable = [] { return Pass().IsOpen && Pass().Round.has_value(); },
         .AddressableKey = [] { return MergePassHelper::GetMergePassButtonAddressableKey(Pass().UIType); },
         .OnClick = OpenMain,
         .FinishEvent = DataConstant::Event_MergePassEnd});
    OrderBarHooks::Instance().TopItems.push_back(
        {.Place = kBarPlace,
         .RefreshEvent = DataConstant::Event_MergePassEnd,
         .TemplateKey =
             [] {
                 // The key is empty whenever the pass is not open and active; otherwise it follows
                 // the current look.
                 return Pass().PassIsOpenAndActive() ? MergePassHelper::GetMergePassTopItemAddressableKey(Pass().UIType)
                                                     : std::string();
             },
         .Init =
             [](GameObject& item) {
                 // A template without this component is left as it was spawned.
                 if (const Ref<TopMergePassItem> top = item.Get<TopMergePassItem>()) {
                     top->Init();
                 }
             }});
    // The tip layer is spawned on each entry to the merge scene, under the order bar's root,
    // because it belongs to that scene's node tree.
    MergeHooks::Instance().Entered.Add(kOrder, [] {
        const Ref<MergeScene>& scene = MergeScene::Current();
        const Ref<GameObject> bar = scene ? scene->Find("GameUI/GamePage/OrderRoot") : nullptr;
        // With no current scene, or no node at that path, the scene simply goes without task tips.
        if (!bar) {
            return;
        }
        const Ref<GameObject> layer = Stagecraft::Spawn("MergePass/MergePassTaskTipLayer", bar);
        layer->SetName("MergePassTaskTipLayer");
        if (const Ref<MergePassTaskTipLayer> tips = layer->Get<MergePassTaskTipLayer>()) {
            tips->Init();
        }
    });
}

/// The paid track. Bought after its season, from the last offer, it pays everything the season still owed at once.
class MergeVipPassIAPProduct final : public FeatureIAPProduct {
public:
    using FeatureIAPProduct::FeatureIAPProduct;

protected:
    std::string Name() const override { return "MergeVipPassIAPProduct"; }
    bool Unlock() override {
        MergePassData& pass = Pass();
        // With no pass there is nothing to unlock. Returning false here leaves the record
        // untouched, and neither the save nor the event below happens.
        if (pass.IsNoPass()) {
            return false;
        }
        pass.BuyVipPass();
        // During the season buying only opens the track, and the player claims the rewards later.
        // After it there is no later, so everything still owed is settled and paid within this
        // call.
        if (!pass.PassIsOpenAndActive()) {
            pass.SettleWithLedger();
            // The remaining rewards are listed before GetAllRewards and ClaimAllRewards run, while
            // the list still holds what they are about to pay. Listed afterwards, FollowUp would
            // have nothing to show for them.
            const std::vector<int> remain = pass.GetAllRemainRewards();
            std::vector<int>& shown = Cache::Instance().ShowMergePassRewardsList;
            // Appends instead of replacing, so rewards from an earlier purchase that have not been
            // shown yet are kept.
            shown.insert(shown.end(), remain.begin(), remain.end());
            pass.GetAllRewards();
            pass.ClaimAllRewards();
        }
        // Saved once the purchase and any payout are both in the record, and before listeners hear
        // of it.
        DataManager::SaveUserData();
        ZDEventCenter::Instance().PostEvent(DataConstant::MergePassButtonSplashTip);
        return true;
    }
};

/// The deluxe track: both tracks, the box pool and 1500 points.
class MergeDeluxePassIAPProduct : public FeatureIAPProduct {
public:
    // The public constructor always makes the direct purchase; only a subclass can ask for the
    // upgrade.
    explicit MergeDeluxePassIAPProduct(const ShopCfgItem& row) : MergeDeluxePassIAPProduct(row, false) {}

protected:
    MergeDeluxePassIAPProduct(const ShopCfgItem& row, bool isUpgrade) : FeatureIAPProduct(row), _isUpgrade(isUpgrade) {}

    std::string Name() const override { return "MergeDeluxePassIAPProduct"; }
    // Final, so the upgrade product differs only by its flag and its name. Unlike the paid track,
    // this one has no branch for a season that is over.
    bool Unlock() final {
        MergePassData& pass = Pass();
        if (pass.IsNoPass()) {
            return false;
        }
        _isUpgrade ? pass.BuyUpgradePass() : pass.BuyDeluxePass();
        // Runs after either kind of purchase, so an upgrade gets the same level update as buying
        // deluxe directly.
        pass.BuyDeluxePassUpdateLevel();
        DataManager::SaveUserData();
        ZDEventCenter::Instance().PostEvent(DataConstant::MergePassButtonSplashTip);
        return true;
    }

private:
    bool _isUpgrade = false;
};

/// The deluxe track on top of the paid one.
class MergeUpgradePassIAPProduct final : public MergeDeluxePassIAPProduct {
public:
    explicit MergeUpgradePassIAPProduct(const ShopCfgItem& row) : MergeDeluxePassIAPProduct(row, true) {}

protected:
    std::string Name() const override { return "MergeUpgradePassIAPProduct"; }
};

/// After the purchase's own presentation: the pass's thanks during the season, or after it what buying still paid.
void FollowUp(IAPProductID id, const Action<>& done) {
    MergePassData& pass = Pass();
    const MergePassUIType look = pass.UIType;
    // The season is tested again here, apart from the test in Unlock. If it ends between the two,
    // this branch runs with nothing added by Unlock and shows just what the pass still lists as
    // remaining.
    if (id == IAPProductID::MergePass_Vip && !pass.PassIsOpenAndActive()) {
        // Takes the list and leaves it empty in one step, so the same rewards are not shown again
        // after the next purchase.
        std::vector<int> shown = std::exchange(Cache::Instance().ShowMergePassRewardsList, {});
        const std::vector<int> remain = pass.GetAllRemainRewards();
        shown.insert(shown.end(), remain.begin(), remain.end());
        const std::vector<int> sorted = MergePassHelper::SortPassRewardsList(shown);
        // With nothing to present, done must be called here, as no effect will run to call it.
        if (sorted.empty()) {
            done();
            return;
        }
        RewardsEffect::Instance().SetRoot(EffectMgr::GetTopTransform());
        // The callback is passed on to the card packs, so done waits for that step as well as for
        // the rewards.
        RewardsEffect::Instance().PlayMergePassBuyInEndRewards(
            sorted, SelfContained([done] { EventRewards::ShowCardPacks(done); }));
        return;
    }
    if (id == IAPProductID::MergePass_Vip) {
        const Ref<BaseView> view =
            AlertManager::Instance().PopView(MergePassHelper::GetMergePassBuySuccessViewAlertType(look));
        // Without a view the flow still finishes, but the success event is not posted.
        if (!view) {
            done();
            return;
        }
        // Here done runs before the event; the deluxe branch below posts its event first.
        view->OnAlertDidDismiss += SelfContained([done](BaseView*) {
            done();
            ZDEventCenter::Instance().PostEvent("Event_BuyMergeVipPassSuccess");
        });
        return;
    }
    // Both Vip cases have returned by now, so the id is either the upgrade or the deluxe product.
    const bool upgrade = id == IAPProductID::MergePass_Upgrade;
    const auto view = AlertManager::Instance().PopView<MergePassBuyDeluxeSuccessView>(
        MergePassHelper::GetMergePassBuyDeluxeSuccessViewAlertType(look));
    if (!view) {
        done();
        return;
    }
    upgrade ? view->InitBuyUpgradePass() : view->InitBuyDeluxePass();
    view->OnAlertDidDismiss += SelfContained([done, upgrade](BaseView*) {
        ZDEventCenter::Instance().PostEvent(upgrade ? "Event_BuyMergeUpgradePassSuccess"
                                                    : "Event_BuyMergeDeluxePassSuccess");
        done();
    });
}

void RegisterProducts() {
    OfferRegistry::Instance().Add(kOrder, {.Products = kMergePassProducts,
                                           .NewProduct = [](const ShopCfgItem& row) -> IAPProductPtr {
                                               // Any id in the range other than Vip and Upgrade
                                               // becomes a deluxe product, so a further product
                                               // needs its own case.
                                               switch (row.ID) {
                                                   case IAPProductID::MergePass_Vip:
                                                       return std::make_shared<MergeVipPassIAPProduct>(row);
                                                   case IAPProductID::MergePass_Upgrade:
                                                       return std::make_shared<MergeUpgradePassIAPProduct>(row);
                                                   default: return std::make_shared<MergeDeluxePassIAPProduct>(row);
                                               }
                                           },
                                           .FollowUp = FollowUp});
}

}  // namespace

void RegisterMergePass() {
    // The list includes the views and components that the callbacks above pop or fetch by type,
    // such as MergePassMainView and TopMergePassItem. A new one has to be added here as well.
    RegisterComponents<MergePassStartView, MergePassFinishView, MergePassRemainView, MergePassTask,
                       MergePassTaskStartView, MergePassTaskFinishView, MergePassGiftView, UIPropTipView_MergePassGift,
                       MergePassBuyView, MergePassBuyTipView, MergePassBuyUpgradeView, MergePassBuyInEndView,
                       MergePassBuySuccessView, MergePassBuyDeluxeSuccessView, MergePassMainView, MergePassRewardItem,
                       MergePassLevelRewardItem, MergePassTreasureBox, MergePassGiftTip, MergePassButton,
                       TopMergePassItem, MergePassTaskTip, MergePassTaskTipLayer>();
    RegisterRecords();
    RegisterMergePassTasks();
    RegisterEntries();
    RegisterProducts();
}

}  // namespace Game
