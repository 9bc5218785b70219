/*
 * Runs the items that hand out products when tapped: the plain producer that recharges, the kinds
 * that are used up, and the chest that has to be unlocked first. A tap that produces must find a
 * use left, then a free cell, then the energy, and only after that is a product drawn and sent
 * off. Uses and recharge live in the saved record, and the glow, badge and clock are worked out
 * from it again by the clock update. The kinds that are used up follow each working tap with a
 * check for wear, which may remove the item or turn it into another.
 */
#include "merge/chess/ProduceItem.h"

#include "app/time/SecClock.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/time/ZDDateOnline.h"
#include "merge/board/BoardFeedback.h"
#include "merge/board/BoardSlotPage.h"
#include "merge/config/ChessConf.h"
#include "merge/state/MergeData.h"
#include "merge/state/MergeEvents.h"
#include "merge/state/MergeHooks.h"
#include "merge/view/ChessWebpRenderer.h"

namespace Game {

void ProduceItem::OnEnable() {
    ChessBase::OnEnable();
    SecClock::AddListener(Bind(this, &ProduceItem::OnClolckUpdate));
    // The badge depends on the assist mode as well as on the charge, so a change of mode redraws
    // the item without waiting for the next tick.
    ZDEventCenter::Instance().AddListener(MergeEvents::kEnergyAssistChange, Bind(this, &ProduceItem::OnClolckUpdate));
}

void ProduceItem::OnDisable() {
    ChessBase::OnDisable();
    SecClock::RemoveListener(Bind(this, &ProduceItem::OnClolckUpdate));
}

void ProduceItem::UpdateChessItem() {
    IsClick = Producer().AllowToProduce();
    OnClolckUpdate();
}

void ProduceItem::OnClolckUpdate() {
    if (!Producer().AllowToProduce()) {
        return;
    }
    // CheckCdFinish is asked only of an empty producer, and the uses are read again after it. So
    // the save comes when the refill has really arrived, not on each tick of the wait.
    if (!Producer().IsHaveUseNum() && Producer().CheckCdFinish() && Producer().IsHaveUseNum()) {
        // The refill is kept at once, so that the file always holds what the board shows.
        MergeData::Current().Save();
    }
    if (Producer().IsHaveUseNum()) {
        ShowNormalEffect();
    } else {
        ShowCdEffect(ClockShare());
    }
}

// Gives the part of the recharge that is still to run: with a CurCD of 60 and 15 seconds left it
// is 0.25.
float ProduceItem::ClockShare() const {
    const ProduceItemData& producer = Producer();
    // A CurCD below 1 cannot serve as divisor, and a producer on UTC time has no reliable
    // remainder until the online date is in. Both cases show a full share.
    if (producer.CurCD < 1 || (producer.IsUtcTime() && !ZDDateOnline::IsUpdated())) {
        return 1;
    }
    return static_cast<float>(producer.RemainingSeconds()) / static_cast<float>(producer.CurCD);
}

// An item outside the energy assist counts as Normal, so its badge, cost and product stay the
// ordinary ones even while the player has an assist on.
EnergyAssistType ProduceItem::Assist() const {
    return MergeHelper::IsEnergyAssistProduct(ID()) ? MergeData::Current().EnergyAssistType : EnergyAssistType::Normal;
}

void ProduceItem::ShowReady(bool glows, bool showsCost) {
    constexpr std::string_view kBadges[] = {"Merge_Energy", "Merge_DoubleEnergy", "Merge_QuadrupleEnergy"};
    _cdClock.Remove();
    // The index is the number of levels skipped: 0 picks the plain badge, 1 the double and 2 the
    // quadruple. A new assist that skips more needs its own entry here.
    _energyEff.Change(kBadges[MergeHelper::LevelsSkippedBy(Assist())]);
    for (const auto& [overlay, shown] : {std::pair(&_ligthBg, glows), std::pair(&_energyEff, showsCost)}) {
        if (shown) {
            overlay->Show(Node());
        } else {
            overlay->Remove();
        }
    }
}

// The counterpart of ShowReady: each takes away what the other puts up, so switching the look
// needs just one call.
void ProduceItem::ShowCdEffect(float share) {
    _ligthBg.Remove();
    _energyEff.Remove();
    _cdClock.Show(Node());
    ShowClockFill(_cdClock, share);
}

void ProduceItem::ShowEffectsInFlight(bool shown) {
    ChessBase::ShowEffectsInFlight(shown);
    _ligthBg.SetVisible(shown);
    _energyEff.SetVisible(shown);
}

void ProduceItem::ClickEvent() {
    Log::Info("ClickEvent");
    if (Producer().AllowToProduce()) {
        ProduceClick();
        // A tap that took the last use brings up the clock at once, rather than at the next tick.
        OnClolckUpdate();
    }
}

void ProduceItem::ProduceClick() {
    if (!Producer().IsHaveUseNum()) {
        BoardFeedback::Tip("Checkerboard.recharging", GetTipPos());
        Log::Info("无使用次数");
        return;
    }
    // The order matters, because PayForTap takes the energy: on a full board the test stops at
    // FindRoom and nothing is paid.
    if (const int slotId = FindRoom(); slotId != -1 && PayForTap()) {
        Produce(slotId, Data->IsNeedCostPower() ? MergeHelper::EnergyCostOf(Assist()) : 0);
        Board().SplashBottomInfo();
    }
}

bool ProduceItem::PayForTap() const {
    return !Data->IsNeedCostPower() || BoardFeedback::SpendEnergy(Assist());
}

void ProduceItem::Produce(int slotId, int energySpent) {
    // Drawn before the use is counted, so the draw sees the charge as it was before this tap.
    const int product = Producer().ReturnRandomParoduct();
    // Counted first, so that the save which the flight makes holds both the product and the use.
    Producer().AddUseNum();
    const bool isFollowed = Board().CreateItemFlyToBoardByEnergyAssist(Node().Position(), slotId, product, Assist());
    // Runs last, since it passes on what the flight reported.
    MergeHooks::Instance().Produced.Run(product, slotId, energySpent, isFollowed);
}

// The first entry of the result list decides. For example, {kTurnsInto, 205} makes the worn-out
// item 205, while an empty list, or kTurnsInto without an id, leaves it as it is.
bool ProduceItem::CheckConsumeResult() {
    const std::vector<int>& result = ChessConf::Get().GetChessResult(ID());
    if (Producer().IsHaveUseNum() || result.empty() || !IsActiveAndEnabled()) {
        return false;
    }
    if (result.front() == ChessBaseItem::kVanishes) {
        DestoryChess();
        return true;
    }
    if (result.front() != ChessBaseItem::kTurnsInto || result.size() < 2) {
        return false;
    }
    // LevelDonw changes the record in place, so the old id is kept here: orders that counted on
    // the old item need refreshing as much as those that want the new one.
    const int oldId = ID();
    Producer().LevelDonw(result[1]);
    ShowReady(false, false);
    MergeOnLevelUp();
    Board().SplashBottomInfo();
    Board().SplashOrderStatus(oldId);
    Board().SplashOrderStatus(ID());
    MergeData::Current().Save();
    return true;
}

void ConsumeProductItem::OnEnable() {
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): the producer's clock and assist listeners are left out on purpose.
    ChessBase::OnEnable();
}

// Looks for no refill and draws no clock; CheckConsumeResult decides what becomes of an item
// without uses.
void ConsumeProductItem::OnClolckUpdate() {
    if (Producer().AllowToProduce()) {
        ShowNormalEffect();
    }
}

void ConsumeProductItem::ClickEvent() {
    if (Producer().AllowToProduce()) {
        ConsumeProduceClick();
    }
}

void ConsumeProductItem::ConsumeProduceClick() {
    if (!Producer().IsHaveUseNum()) {
        Log::Info("无使用次数");
    } else if (const int slotId = FindRoom(); slotId != -1 && PayForTap()) {
        Work(slotId);
    }
    // Reached on each path, even when there was no room or no energy. It does nothing while uses
    // remain, and an item that is already worn out gets its change on the next tap. The item may
    // be gone afterwards, so nothing should follow.
    CheckConsumeResult();
}

void TapConsumeProductItem::Work(int slotId) {
    if (IsMaxLevel()) {
        // Reports the level as the energy spent, so an item that tops out at level 5 reports 5 and
        // not just the cost of the last tap.
        Produce(slotId, Data->Level);
        return;
    }
    RaiseLevel();
    // The record is raised at once and only the animation lags behind, so this save already holds
    // the new level.
    MergeData::Current().Save();
    ZDEventCenter::Instance().PostEvent(MergeEvents::kShowBottom, Slot().SlotId(), 0);
}

void TaskProductItem::OnEnable() {
    ConsumeProductItem::OnEnable();
    // A chest recharges, so it keeps a clock.
    SecClock::AddListener(Bind(this, &TaskProductItem::OnClolckUpdate));
}

void TaskProductItem::OnDisable() {
    ConsumeProductItem::OnDisable();
    SecClock::RemoveListener(Bind(this, &TaskProductItem::OnClolckUpdate));
}

// A chest with no requirements, or with another kind in first place, counts as unlocked from the
// start.
bool TaskProductItem::IsStillLocked() const {
    constexpr int kUnlockedByTap = 1;
    const std::vector<int>& requirements = ChessConf::Get().GetRequireMent(ID());
    return !Producer().IsFinishTask && !requirements.empty() && requirements.front() == kUnlockedByTap;
}

void TaskProductItem::OnClolckUpdate() {
    // A locked chest that has uses shows neither glow nor clock until it is tapped.
    if (IsStillLocked() && Producer().IsHaveUseNum()) {
        ShowReady(false, false);
    } else {
        // NOLINTNEXTLINE(bugprone-parent-virtual-call): a chest recharges, so it wants the clock of any producer.
        ProduceItem::OnClolckUpdate();
    }
}

void TaskProductItem::InitChessSprite() {
    if (Producer().IsOpenBox()) {
        Picture().SetOpenJboxChessId(ID());
    } else {
        Picture().SetChessId(ID());
    }
}

void TaskProductItem::ClickEvent() {
    if (!Producer().IsHaveUseNum()) {
        BoardFeedback::Tip("Checkerboard.recharging", GetTipPos());
    } else if (!IsStillLocked()) {
        ConsumeProductItem::ClickEvent();
        // The tap may have changed whether the box counts as open, so the picture is chosen again.
        InitChessSprite();
    } else if (MergeData::Current().IsHaveTreasureInOpen()) {
        BoardFeedback::Tip("Checkerboard.Safeopen", GetTipPos());
    } else {
        Producer().OpenTreasure();
        OnClolckUpdate();
        Board().SplashBottomInfo();
        MergeData::Current().Save();
    }
}

}  // namespace Game
