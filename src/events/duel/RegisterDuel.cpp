#include "events/duel/RegisterDuel.h"

#include "app/data/DataConstant.h"
#include "app/data/DataHooks.h"
#include "app/data/MissionProgress.h"
#include "app/views/AlertManager.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "economy/wallet/EventRewards.h"
#include "economy/wallet/PropID.h"
#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "events/dig/MergeDessertData.h"
#include "events/duel/DuelTasks.h"
#include "events/duel/HamburgerHelper.h"
#include "events/duel/HamburgerModule.h"
#include "events/duel/HamburgerViews.h"
#include "framework/runtime/ZDEventCenter.h"
#include "home/tasks/EventPopups.h"
#include "merge/board/BoardSlotPage.h"
#include "merge/orderbar/OrderBarHooks.h"
#include "merge/orderbar/OrderLayer.h"
#include "merge/orders/OrderData.h"
#include "merge/scene/MergeScene.h"
#include "merge/state/MergeChessManager.h"
#include "merge/state/MergeHooks.h"

namespace Game {
namespace {

constexpr int kOrder = 21;
/// The hamburger's item on the order bar: after the boards' item, before the dig's.
constexpr int kBarPlace = 400;
constexpr int kBurger = ToInt(PropID::Merge_Hamburger);

HamburgerModule& Duel() {
    return HamburgerModule::Current();
}

void RegisterRecords() {
    DataHooks& hooks = DataHooks::Instance();
    // Read at the start, while the data folder is known to be the player's, so that no round is paid again from a
    // record started afresh or read from another folder. Its empty round draws a rival as it is made, which leaves the
    // rules' draws of the levels and the boards as they were.
    hooks.Settled.Add(kOrder, [](bool&) {
        const Random rules = Random::Rules();
        Duel();
        Random::Rules() = rules;
    });
    hooks.Saved.Add(kOrder, [](DataManager&) { HamburgerModule::SaveIfLoaded(); });
    hooks.WasReset.Add(kOrder, [](DataManager&) {
        HamburgerModule::Unload();
        Duel().Save();
    });
    // Hamburgers granted any other way count while a round runs, and are dropped otherwise.
    EventRewards::Instance().Routes.Add(
        kOrder, {.Claims = [](int id) { return id == kBurger && Duel().IsInHamburgerRoundProgress(); },
                 .Pay = [](int, int count, bool) { Duel().PlayerAddHamburgerNum(count); }});
    MergeDessertData::IsDuelOpen = [] { return Duel().IsOpen; };
}

Ref<GameObject> TopItem() {
    const Ref<MergeScene>& scene = MergeScene::Current();
    const Ref<OrderLayer> bar = scene ? scene->GetOrderLayer() : nullptr;
    return bar ? bar->TopItem(kBarPlace) : nullptr;
}

/// After hamburgers landed: the item shows them, and a round they finished opens the duel's popup once whatever else
/// the win brought up (a weekly mission done) has gone.
void Landed() {
    ZDEventCenter& bus = ZDEventCenter::Instance();
    bus.PostEvent(DataConstant::MergeHamburgerUpdateTopItemRedTip);
    bus.PostEvent(DataConstant::MergeHamburgerTopItemSplashProgress);
    if (!Duel().HamburgerRoundFinish()) {
        return;
    }
    EventPopups::AfterPopups(SelfContained([] {
        if (MergeScene::Current() && Duel().HamburgerRoundFinish() && !Duel().IsSynedAlert() &&
            !AlertManager::Instance().IsHavePopView()) {
            AlertManager::Instance().PopView(AlertType::HamburgerMainView);
        }
    }));
}

void FlyBurgers(Vec3 world, int count) {
    const Ref<GameObject> item = TopItem();
    if (!item) {
        Landed();
        return;
    }
    RewardsEffect& effect = RewardsEffect::Instance();
    effect.SetRoot(EffectMgr::GetOverUITransform());
    effect.FlyHamburgerToTopItem(effect.GetRewardPanelLocalPos(world), effect.GetRewardPanelLocalPos(item->Position()),
                                 count, SelfContained([] {
                                     if (const Ref<GameObject> target = TopItem()) {
                                         EffectMgr::Instance().CreateMediumSparksOverView(target);
                                     }
                                     Landed();
                                 }));
}

/// An order's hamburgers rise beside its card and fly to the bar's item, in turn with the order's other rewards.
void FlyOrderBurgers(const OrderBarHooks::Flight& flight) {
    constexpr float kBesideCard = 30;
    const Ref<GameObject> item = TopItem();
    if (!item) {
        return;
    }
    RewardsEffect& effect = RewardsEffect::Instance();
    effect.SetRoot(EffectMgr::GetOverUITransform());
    effect.ActivityRewardFlyToTopItem("Rewards/MergeHamburgerReward",
                                      effect.GetRewardPanelLocalPos(flight.Start) + Vec3(kBesideCard, 0, 0), item,
                                      flight.Count, flight.ShowLight, flight.Delay, SelfContained(&Landed));
}

/// A merge into an item of 45 power or more pays hamburgers while a round runs.
void ProduceHamburger(int chessId, int slotId) {
    if (!Duel().IsInHamburgerRoundProgress() || PowerOf(chessId) < HamburgerHelper::LowPowerHamburger) {
        return;
    }
    const int burgers = HamburgerHelper::GetMergeHamburgerNumByPower(PowerOf(chessId));
    if (burgers < 1) {
        return;
    }
    Duel().PlayerAddHamburgerNum(burgers);
    const Ref<BoardSlotPage>& board = BoardSlotPageMgr::Page();
    const std::vector<Vec3> cells = board ? board->GetRewardPosListBySlotIdList({slotId}, Vec3()) : std::vector<Vec3>{};
    if (cells.empty()) {
        Landed();
        return;
    }
    FlyBurgers(cells.front(), burgers);
}

void SetBurgers(OrderData& order, int power) {
    if (order.CouldAddActivityReward()) {
        order.HamburgerRewardNum =
            Duel().IsInHamburgerRoundProgress() ? HamburgerHelper::GetHamburgerRewardNum(power) : 0;
    }
}

void RegisterBoardFeed() {
    MergeHooks& merge = MergeHooks::Instance();
    merge.Merged += &ProduceHamburger;
    merge.OrderCreated += [](OrderData* order, int power) {
        if (order) {
            SetBurgers(*order, power);
        }
    };
    OrderBarHooks& bar = OrderBarHooks::Instance();
    // Orders on the bar take their hamburgers when a round starts, and drop them when it is over.
    bar.ShowingExtras += [](OrderData* order) {
        if (order && (order->HamburgerRewardNum == 0) == Duel().IsInHamburgerRoundProgress()) {
            SetBurgers(*order, PowerOf(order->Requirements));
        }
    };
    bar.RewardRefreshEvents.emplace_back(kMergeHamburgerSplashOrder);
    bar.ShowExtras += [](const OrderData& order, GameObject& card) {
        const Ref<GameObject> reward = card.Child("ActivityRewardRoot/RewardRoot/HamburgerReward");
        reward->SetActive(order.HamburgerRewardNum > 0);
        Stagecraft::Write(*reward, "Num", std::to_string(order.HamburgerRewardNum));
    };
    bar.EventRewards.push_back({.Claims = [](int id) { return id == kBurger; },
                                .Pay =
                                    [](int, int count) {
                                        if (Duel().IsInHamburgerRoundProgress()) {
                                            Duel().PlayerAddHamburgerNum(count);
                                        }
                                    },
                                .Fly = &FlyOrderBurgers});
    bar.TopItems.push_back({.Place = kBarPlace,
                            .RefreshEvent = DataConstant::MergeEvent_JudgeShowHamburger,
                            .TemplateKey = [] { return Duel().IsOpen ? "Merge/UI/TopHamburgerItem" : std::string(); },
                            .Init =
                                [](GameObject& item) {
                                    if (const Ref<TopHamburgerItem> top = item.Get<TopHamburgerItem>()) {
                                        top->Init();
                                    }
                                }});
}

/// Which chain of the opponent's turns is the live one: entering the board and joining a round each start one anew.
int& Chain() {
    return Global<int>();
}

/// The opponent's next turn, one pause of its class away, while the merge scene is up and a round runs. A round it
/// has finished, and not yet shown, opens the duel's popup when nothing else is up.
void ScheduleTurn(int chain) {
    const Ref<MergeScene>& scene = MergeScene::Current();
    if (!scene || !Duel().IsInHamburgerRoundProgress()) {
        return;
    }
    const int pause = Duel().GetAISplashLevelCD();
    if (pause < 1) {
        return;
    }
    Tween::After(static_cast<float>(pause), Bind(scene, [chain] {
                     if (chain != Chain() || !Duel().IsInHamburgerRoundProgress()) {
                         return;
                     }
                     Duel().RoundLevelEnded(false, true);
                     ZDEventCenter::Instance().PostEvent(DataConstant::MergeHamburgerTopItemSplashRanking);
                     if (Duel().HamburgerRoundFinish() && !Duel().IsSynedAlert() &&
                         !AlertManager::Instance().IsHavePopView() && !RewardsEffect::IsBusy()) {
                         AlertManager::Instance().PopView(AlertType::HamburgerMainView);
                     }
                     ScheduleTurn(chain);
                 }));
}

void StartTurns() {
    ScheduleTurn(++Chain());
}

void RegisterOpponent() {
    MergeHooks::Instance().Entered.Add(kOrder, &StartTurns);
    ZDEventCenter::Instance().AddListener(DataConstant::MergeEvent_HamburgerTimerStart, &StartTurns);
}

}  // namespace

void RegisterDuel() {
    HamburgerModule::StagedWindow = false;
    WeeklyMission::MissionProgress::Declare(WeeklyMission::WeeklyMissionTaskType::CompletePK);
    RegisterComponents<HamburgerMainView, HamburgerStartView, HamburgerFinishView, HamburgerPKView, HelpHamburgerView,
                       HamburgerAvatarItem, HamburgerItem, UIPropTipView_Hamburger, TopHamburgerItem>();
    RegisterRecords();
    RegisterDuelTasks();
    RegisterBoardFeed();
    RegisterOpponent();
}

}  // namespace Game
