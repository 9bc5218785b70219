#include "events/airdrop/AirDropFlow.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "app/data/DataConstant.h"
#include "app/views/AlertManager.h"
#include "app/views/EventSystemHelper.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "engine/tween/Tween.h"
#include "events/airdrop/AirDropData.h"
#include "events/airdrop/AirDropHelper.h"
#include "events/airdrop/AirDropViews.h"
#include "framework/runtime/ZDEventCenter.h"
#include "merge/board/BoardSlot.h"
#include "merge/board/BoardSlotPage.h"
#include "merge/scene/MergeScene.h"
#include "merge/state/MergeData.h"

namespace Game {
namespace {

/// The wait before the dropped items leave the icon.
constexpr float kDropDelay = 0.3f;
constexpr float kFlightTouchLock = 10;

/// Whether the tap now running may earn gasoline, as it stood before its energy was spent.
struct Tap {
    bool MayFuel = false;
};

bool& TapMayFuel() {
    return Global<Tap>().MayFuel;
}

void AfterDrop() {
    ZDEventCenter& bus = ZDEventCenter::Instance();
    bus.PostEvent(DataConstant::MergeEvent_AirDropTopItemSplashProgress);
    bus.PostEvent(DataConstant::MergeEvent_AirDropTopItemChangeToNext);
    if (AirDropData::Current().CouldCloseAirDrop()) {
        CloseAndShowEnd();
    }
    EventSystemHelper::SetTouchEnable(true);
}

void FlyDrops(const std::vector<int>& rewards, const std::vector<int>& slots, Vec3 start) {
    if (slots.empty()) {
        return;
    }
    EventSystemHelper::SetTouchEnable(false, kFlightTouchLock);
    Tween::After(kDropDelay, SelfContained([rewards, slots, start] {
                     RewardsEffect& effect = RewardsEffect::Instance();
                     effect.SetRoot(EffectMgr::GetTopTransform());
                     effect.FlyAirDropReward(rewards, slots, effect.GetRewardPanelLocalPos(start),
                                             SelfContained(&AfterDrop));
                 }));
}

/// Pays every reached tier at once with items for the orders. Without anything to drop, the tiers stay unpaid, and
/// the next gasoline tries again.
bool PayReachedTiers(int exceptSlotId) {
    AirDropData& drop = AirDropData::Current();
    const std::vector<int> unclaimed = drop.GetUnclaimedTiers();
    std::vector<int> unpaid;
    std::ranges::copy_if(unclaimed, std::back_inserter(unpaid),
                         [&drop](int tier) { return !drop.Ledger.HasPaid(drop.Window, tier); });
    if (unpaid.empty()) {
        // Its day has paid these tiers already, in a run that a clock opened again.
        drop.CliamCompletedTier(unclaimed);
        return false;
    }
    const std::vector<int> rewards = AirDropHelper::GetDropRewardChessList(drop.GetTotalRewardQuantityByTiers(unpaid));
    if (rewards.empty()) {
        Log::Warning("AirDrop: nothing to drop for the open orders, tiers kept");
        return false;
    }
    drop.PayOnce(unpaid);
    MergeData& merge = MergeData::Current();
    const std::vector<int> slots = merge.AddAirDropReward(rewards, exceptSlotId);
    merge.Save();
    const Vec3 start = AirDropHelper::GetAirDropItemIconPos();
    drop.CliamCompletedTier(unclaimed);

    const auto main = AlertManager::Instance().PopView<AirDropMainView>(AlertType::AirDropMainView);
    if (!main) {
        FlyDrops(rewards, slots, start);
        return true;
    }
    main->SetCurrentUnclaimedTierIndex(unclaimed.empty() ? -1 : unclaimed.back());
    main->OnAlertDidDismiss += SelfContained([rewards, slots, start](BaseView*) { FlyDrops(rewards, slots, start); });
    return true;
}

}  // namespace

void AirDropFlow::EnergySpent() {
    TapMayFuel() = AirDropHelper::CouldProductGasoline();
    TryOpen();
}

bool AirDropFlow::TryOpen() {
    if (!MergeScene::Current() || !AirDropData::Current().CouldOpenAirDrop()) {
        return false;
    }
    AirDropData::Current().OpenAirDrop();
    AlertManager::Instance().PopView(AlertType::AirDropMainView);
    ZDEventCenter::Instance().PostEvent(DataConstant::MergeEvent_JudgeShowAirDrop);
    return true;
}

void AirDropFlow::TryProcessAirDropOnProduce(int productId, int slotId, int energySpent, bool fliesGasoline) {
    // Only a tap that spent energy, in a run that was open before it did, earns gasoline.
    if (!std::exchange(TapMayFuel(), false) || energySpent < 1) {
        return;
    }
    const int gasoline = AirDropHelper::GetGasolineNumByClickNum(energySpent, productId);
    if (gasoline < 1 || !AirDropHelper::CouldProductGasoline()) {
        return;
    }
    const bool paid = AirDropData::Current().AddGasolineAndHasRewardToClaim(gasoline) && PayReachedTiers(slotId);
    const Ref<BoardSlotPage>& board = BoardSlotPageMgr::Page();
    if (!board || !fliesGasoline) {
        return;
    }
    const std::vector<Vec3> landing = board->GetRewardPosListBySlotIdList({slotId}, Vec3());
    const Vec3 from = landing.empty() ? Vec3() : landing.front();
    // The gasoline leaves the product once it has landed.
    Tween::After(BoardSlot::ProductFlightSeconds,
                 SelfContained([gasoline, from, paid] { AirDropHelper::PlayGasolineFlyEffect(gasoline, from, paid); }));
}

}  // namespace Game
