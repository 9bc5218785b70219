/*
 * Ties the air drop to the rest of the game by handing callbacks to shared registries. The record
 * follows the save data through saving, settling and reset, an order-bar item shows while the
 * event is open, and spent energy and merge production go to AirDropFlow. The record's callbacks
 * ask for the current one when they fire and hold no copy. A second call of RegisterAirDrop would
 * push a second bar item.
 */
#include "events/airdrop/RegisterAirDrop.h"

#include "app/data/DataConstant.h"
#include "app/data/DataHooks.h"
#include "engine/scene/ComponentRegistry.h"
#include "events/airdrop/AirDropData.h"
#include "events/airdrop/AirDropFlow.h"
#include "events/airdrop/AirDropHelper.h"
#include "events/airdrop/AirDropTasks.h"
#include "events/airdrop/AirDropViews.h"
#include "framework/runtime/ZDEventCenter.h"
#include "merge/orderbar/OrderBarHooks.h"
#include "merge/state/MergeHooks.h"

namespace Game {
namespace {

constexpr int kOrder = 0;
constexpr const char* kTopItem = "Merge/UI/TopAirDropItem";

void RegisterRecords() {
    DataHooks& hooks = DataHooks::Instance();
    hooks.Saved.Add(kOrder, [](DataManager&) { AirDropData::SaveIfLoaded(); });
    hooks.Settled.Add(kOrder, [](bool&) { AirDropData::Current().TakeOwnEndBack(); });
    // Unload comes first, so that Save writes the record Current() gives after the reset and not
    // the one held before it.
    hooks.WasReset.Add(kOrder, [](DataManager&) {
        AirDropData::Unload();
        AirDropData::Current().Save();
    });
}

void RegisterEntries() {
    // The key is a callback, so the open state is read when the bar asks; a closed air drop
    // answers with an empty key.
    OrderBarHooks::Instance().TopItems.push_back(
        {.Place = AirDropHelper::kBarPlace,
         .RefreshEvent = DataConstant::MergeEvent_JudgeShowAirDrop,
         .TemplateKey = [] { return AirDropData::Current().AirDropIsOpen() ? std::string(kTopItem) : std::string(); },
         .Init =
             [](GameObject& item) {
                 if (const Ref<TopAirDropItem> top = item.Get<TopAirDropItem>()) {
                     top->Init();
                 }
             }});
    ZDEventCenter::Instance().AddListener(DataConstant::MergeEvent_EnergyConsumed, &AirDropFlow::EnergySpent);
    MergeHooks::Instance().Produced += &AirDropFlow::TryProcessAirDropOnProduce;
}

}  // namespace

void RegisterAirDrop() {
    RegisterComponents<AirDropMainView, AirDropRewardView, AirDropEndView, TopAirDropItem>();
    RegisterRecords();
    RegisterAirDropTasks();
    RegisterEntries();
}

}  // namespace Game
