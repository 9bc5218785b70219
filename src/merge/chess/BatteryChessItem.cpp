/*
 * Pays energy into the bag on a tap and then shows the battery charging until its deadline. The
 * second clock and each redraw go through OnClolckUpdate, which fits picture and overlays to
 * whether the battery is in its cooldown. A tap changes and saves the data first; the reward view
 * and the flight after it are only display.
 */
#include "merge/chess/BatteryChessItem.h"

#include "app/data/DataManager.h"
#include "app/time/SecClock.h"
#include "app/time/TimeUtil.h"
#include "app/views/AlertManager.h"
#include "economy/wallet/BagData.h"
#include "merge/board/BoardFeedback.h"
#include "merge/config/ChessConf.h"
#include "merge/items/BatteryChessData.h"
#include "merge/scene/MergeGamePage.h"
#include "merge/state/MergeData.h"
#include "merge/state/MergeHelper.h"
#include "merge/view/ChessWebpRenderer.h"
#include "merge/view/ItemDialogs.h"

namespace Game {

BatteryChessData& BatteryChessItem::Battery() const {
    return static_cast<BatteryChessData&>(*Data);
}

void BatteryChessItem::OnEnable() {
    ChessBase::OnEnable();
    SecClock::AddListener(Bind(this, &BatteryChessItem::OnClolckUpdate));
}

void BatteryChessItem::OnDisable() {
    ChessBase::OnDisable();
    // The base removes listeners from the event centre only, so the one on the second clock is
    // removed here.
    SecClock::RemoveListener(Bind(this, &BatteryChessItem::OnClolckUpdate));
}

void BatteryChessItem::UpdateChessItem() {
    IsClick = true;
    OnClolckUpdate();
    SplashBattertProgress();
}

void BatteryChessItem::InitChessSprite() {
    if (Battery().IsInCD()) {
        Picture().UpdateSprite("Merge/ChessIcon/1021/battery1.bytes");
    } else {
        ChessBase::InitChessSprite();
    }
}

void BatteryChessItem::OnClolckUpdate() {
    constexpr float kChargedEffectSeconds = 0.9166667f;
    InitChessSprite();
    if (Battery().IsInCD()) {
        _batteryAdd.Remove();
        _batteryUp.Show(Node());
        _cdClock.Show(Node());
        // The share is the time left: 15 of 60 gives 0.25, so the fill shrinks as the battery
        // charges.
        ShowClockFill(_cdClock,
                      static_cast<float>(Battery().DeadLine - TimeUtil::Now()) / static_cast<float>(Battery().Cd()));
        return;
    }
    _batteryUp.Remove();
    _batteryAdd.Show(Node());
    // Remove is true only if the clock was up, so the effect plays once, when charging ends, and
    // not for a battery that was ready all along.
    if (_cdClock.Remove()) {
        Overlay::Spawn("Merge_Battery_Clock", Node())->Destroy(kChargedEffectSeconds);
        Play("ani_Merge_Battery_Clock");
    }
}

void BatteryChessItem::SplashBattertProgress() {
    constexpr int kPips = 3;
    const GameObject& bar = _batteryProgress.Show(Node());
    for (int left = 1; left <= kPips; ++left) {
        // With one use spent, 3 - 1 lights child "2" alone; after three uses none is lit.
        bar.Child(std::to_string(left))->SetActive(left == kPips - Battery().CurUseNum);
    }
}

void BatteryChessItem::ClickEvent() {
    Log::Info("ClickEvent");
    if (Battery().IsInCD()) {
        return;
    }
    Battery().EnterCD();
    Battery().AddUseNum();
    // Follows both changes, since it draws the cooldown and the uses left from the data.
    UpdateChessItem();
    DataManager::GetBagData().Add(PropID::MergeEnergy, MergeHelper::BatteryRewardNum, false);
    MergeData::Current().SaveWithUser();
    ShowReward();

    const std::vector<int>& result = ChessConf::Get().GetChessResult(ID());
    // After its last use the battery goes only if the first result says so; with no results it
    // stays.
    if (!Battery().IsHaveUseNum() && !result.empty() && result.front() == ChessBaseItem::kVanishes) {
        DestoryChess();
    }
}

void BatteryChessItem::ShowReward() {
    const auto view = AlertManager::Instance().PopView<BatteryOpenView>(AlertType::MergeBatteryOpenView);
    if (!view) {
        return;
    }
    MergeHelper::Flags().IsShowBatteryReward = true;
    // The closure keeps only the start position, because the battery may be destroyed before the
    // view is dismissed.
    view->OnAlertDidDismiss += SelfContained([start = view->PlayFlyStarPos()] {
        BoardFeedback::Flights().PlayMergePropFly(
            PropID::MergeEnergy, start, MergeGamePage::Instance()->MergeEnergyBarIcon(), MergeHelper::BatteryRewardNum);
        MergeHelper::Flags().IsShowBatteryReward = false;
    });
}

}  // namespace Game
