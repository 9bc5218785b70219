#pragma once

#include "app/views/BaseView.h"
#include "economy/presentation/tips/UIPropTipView.h"
#include "events/mergepass/MergePassViews.h"
#include "merge/info/ChessInfoView.h"
#include "merge/orderbar/OrderItem.h"

namespace Game {

/// The countdown block "Time" ("Text", and "FinishedTxt" once it is over) to the week's end, on the server's clock.
class HairyClock {
public:
    void Bind(Component& owner, std::string_view path, Action<> tick);
    void Unbind() const;
    /// Answers the seconds left, which are negative once the time is over. From the end on, a view's clock says it is
    /// finished; a card's only counts, since the card goes as soon as its time is past.
    int64_t Update(int64_t endTime, bool saysFinished = true) const;
    /// Stops the clock's icon.
    void Reset() const;

private:
    Ref<GameObject> _time;
};

/// The round of the current level: its rewards in a bubble, the time left, and the button that starts it.
class HairyStartView final : public BaseView {
public:
    /// Opens the rewards' bubble once the view is up.
    void SetAutoShowTip() { _autoShowTip = true; }

protected:
    void StartInit() override;
    void OnShowCompleted() override;
    bool IsNeedRecycle() const override { return false; }

private:
    void UpdataTimeTxt();
    void OnStartClicked();
    void ShowGiftRewards();

    HairyClock _clock;
    bool _autoShowTip = false;
};

/// What a delivered level paid, already granted: the rewards light up one by one and fly to their counters on close.
class HairyGiftView final : public MergePassGiftView {
protected:
    float FlightTouchLockSeconds() const override { return 10; }
};

/// The week's four levels are served, or its time is over.
class HairyFinishView final : public BaseView {
protected:
    void StartInit() override;
};

/// A hairy item's chain of four, with the item selected.
class HairyChessInfoView final : public ChessInfoView {
protected:
    void BuildLists() override { AddLevels(); }
};

/// The rewards of the current level, in a bubble above the gift.
class UIPropTipView_Hairy final : public UIPropTipView {
protected:
    std::vector<int> GetRewards() const override;
    UIPropTipType GetTipType() const override { return UIPropTipType::Up; }
    Vec3 GetRewardTipPos() const override { return {0, 100, 0}; }
};

/// The special order's card: a level-4 hairy item for the level's rewards, a start button while the level's round
/// has not begun, and the time left in the week. The portrait opens the start view. Once the time is over the card
/// raises `OnDeleteLimitOrder`, on which the bar takes it off as it does a timed order.
class OrderItem_Hairy final : public OrderItem {
public:
    void Init(OrderPtr orderData, const Ref<OrderLayer>& orderLayer) override;
    void RemoveEvent() override;
    void FinishOrder() override;
    void HideRewardTip() override;
    /// The level's rewards are in the bubble of the card's gift.
    void SplashRewards() override {}

private:
    void InitHairyItem();
    void InitHairyStartBtn();
    void InitHairyIndex();
    void InitHairyTimeClock();
    void UpdateHairyTimeTxt();
    void HideAllBtn() const;
    void StopHairyTimeClock() const;
    void HairyOrderShowAnimation();
    void OnClickRoleBtn();
    void OnClickStartBtn();
    void EnterHairyRound();

    Ref<GameObject> _startBtn;
    HairyClock _clock;
};

}  // namespace Game
