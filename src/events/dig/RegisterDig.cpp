#include "events/dig/RegisterDig.h"

#include "app/data/DataConstant.h"
#include "app/data/DataHooks.h"
#include "app/data/MissionProgress.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/wallet/EventRewards.h"
#include "economy/wallet/PropID.h"
#include "engine/scene/ComponentRegistry.h"
#include "events/dig/DessertHelper.h"
#include "events/dig/DessertViews.h"
#include "events/dig/DigTasks.h"
#include "events/dig/MergeDessertData.h"
#include "events/dig/gift/RegisterDessertGift.h"
#include "framework/runtime/ZDEventCenter.h"
#include "merge/orderbar/OrderBarHooks.h"
#include "merge/orders/OrderData.h"
#include "merge/state/MergeChessManager.h"
#include "merge/state/MergeHooks.h"

namespace Game {
namespace {

constexpr int kOrder = 20;
/// The dig's item on the order bar: after the duel's, before the air drop's.
constexpr int kBarPlace = 500;
constexpr int kShovel = ToInt(PropID::Merge_DessertShovel);

MergeDessertData& Dig() {
    return MergeDessertData::Current();
}

/// The order bar's item, which shovels fly to.
Ref<GameObject>& TopItem() {
    return Global<Ref<GameObject>>();
}

void RegisterRecords() {
    DataHooks& hooks = DataHooks::Instance();
    // Read at the start, while the data folder is known to be the player's: read later, the folder could be away or
    // another could stand in its place, and a week started afresh there would pay its levels a second time.
    hooks.Settled.Add(kOrder, [](bool&) { Dig(); });
    hooks.Saved.Add(kOrder, [](DataManager&) { MergeDessertData::SaveIfLoaded(); });
    hooks.WasReset.Add(kOrder, [](DataManager&) {
        MergeDessertData::Unload();
        Dig().Save();
    });
    // Shovels granted as a prop always reach the dig: after the week's end the view still digs with what is left,
    // and the gift's free box is handed over just then.
    EventRewards::Instance().Routes.Add(
        kOrder, {.Claims = [](int id) { return id == kShovel; },
                 .Pay =
                     [](int, int count, bool notify) {
                         Dig().AddShovelNum(count);
                         if (notify) {
                             ZDEventCenter::Instance().PostEvent(DataConstant::MergeDessertUpdateShovel);
                         }
                     }});
}

/// An order of the four kinds that pay extras carries a shovel for each 60 energy of power while the week runs.
void SetShovels(OrderData& order, int power) {
    if (!order.CouldAddActivityReward()) {
        return;
    }
    order.DessertRewardNum = Dig().IsOpen ? DessertHelper::GetDessertRewardNum(power) : 0;
}

void FlyShovels(const OrderBarHooks::Flight& flight) {
    const Ref<GameObject> target = TopItem();
    const auto landed = [] { ZDEventCenter::Instance().PostEvent(DataConstant::MergeDessertUpdateShovel); };
    if (!target) {
        landed();
        return;
    }
    const Ref<GameObject> shovel =
        Stagecraft::Spawn("Rewards/MergeDessertReward", EffectMgr::GetTopTransform(), flight.Start);
    Stagecraft::Write(*shovel, "Num", fmt::format("+{}", flight.Count));
    shovel->SetLocalScale(0.6F);
    Tween::Sequence(shovel)
        .AppendInterval(flight.Delay)
        .Append(Tween::Scale(shovel, 1.2F, 0.25F).Ease(Ease::OutBack))
        .Append(Tween::Move(shovel, target->Position(), 0.6F).Ease(Ease::InQuad))
        .Join(Tween::Scale(shovel, 0.7F, 0.6F))
        .OnComplete(SelfContained([shovel, target, landed] {
            shovel->Destroy();
            if (target) {
                Stagecraft::Spring(target, 1.25F, 0.3F);
            }
            landed();
        }));
}

void RegisterBoardFeed() {
    MergeHooks::Instance().OrderCreated += [](OrderData* order, int power) {
        if (order) {
            SetShovels(*order, power);
        }
    };
    OrderBarHooks& bar = OrderBarHooks::Instance();
    // Orders on the bar when a week opens take their shovels, and give them back when it ends.
    bar.ShowingExtras += [](OrderData* order) {
        if (order && (order->DessertRewardNum == 0) == Dig().IsOpen) {
            SetShovels(*order, PowerOf(order->Requirements));
        }
    };
    bar.RewardRefreshEvents.emplace_back(kMergeDessertSplashOrder);
    bar.ShowExtras += [](const OrderData& order, GameObject& card) {
        const Ref<GameObject> reward = card.Child("ActivityRewardRoot/RewardRoot/DessertReward");
        reward->SetActive(order.DessertRewardNum > 0);
        Stagecraft::Write(*reward, "Num", std::to_string(order.DessertRewardNum));
    };
    bar.EventRewards.push_back({.Claims = [](int id) { return id == kShovel && Dig().IsOpen; },
                                .Pay = [](int, int count) { Dig().AddShovelNum(count); },
                                .Fly = FlyShovels});
    bar.TopItems.push_back({.Place = kBarPlace,
                            .RefreshEvent = DataConstant::MergeEvent_JudgeShowMergeDessert,
                            .TemplateKey = [] { return Dig().IsOpen ? "Merge/UI/TopMergeDessertItem" : std::string(); },
                            .Init =
                                [](GameObject& item) {
                                    if (const Ref<TopMergeDessertItem> top = item.Get<TopMergeDessertItem>()) {
                                        TopItem() = Ref<GameObject>(item);
                                        top->Init();
                                    }
                                }});
}

}  // namespace

void RegisterDig() {
    WeeklyMission::MissionProgress::Declare(WeeklyMission::WeeklyMissionTaskType::CompleteMining);
    RegisterComponents<DessertMainView, DessertOpenView, DessertFinishView, DessertRemainView, HelpDessertView,
                       DessertTargetItem, TopMergeDessertItem>();
    RegisterRecords();
    RegisterDigTasks();
    RegisterBoardFeed();
    RegisterDessertGift();
}

}  // namespace Game
