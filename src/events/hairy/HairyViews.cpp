/*
 * Drives the event's views and the special order's card, with the round's state kept in HairyData
 * and not in the views. HairyClock calls back into its owner, which writes the time left; on the
 * card, the same callback also takes the card off once the time is past. A round can be started
 * from the start view or from the card, and both ask CouldStartHairyRound first. The start view
 * reaches the card only through ZDEventCenter, so the card's listeners must live from Init to
 * RemoveEvent.
 */
#include "events/hairy/HairyViews.h"

#include "app/data/DataConstant.h"
#include "app/time/SeasonWindow.h"
#include "app/time/TimeUtil.h"
#include "app/time/UtcTimeUtil.h"
#include "app/views/AlertManager.h"
#include "app/widgets/ClockController.h"
#include "economy/presentation/Stagecraft.h"
#include "engine/animation/Animation.h"
#include "events/hairy/HairyData.h"
#include "events/hairy/HairyHelper.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "merge/orderbar/OrderLayer.h"
#include "merge/view/ChessWebpImage.h"

namespace Game {
namespace {

HairyData& Hairy() {
    return HairyData::Current();
}

}  // namespace

// ---- The countdown.

void HairyClock::Bind(Component& owner, std::string_view path, Action<> tick) {
    _time = owner.Find(path);
    if (const Ref<ClockController> clock = _time ? _time->Get<ClockController>() : nullptr) {
        // One callback serves both the reload and the second tick. The right-hand assignment runs
        // first, so tick is moved into OnSecTickCallback and copied from there to OnReload.
        clock->OnReload = clock->OnSecTickCallback = std::move(tick);
    }
}

void HairyClock::Unbind() const {
    if (const Ref<ClockController> clock = _time ? _time->Get<ClockController>() : nullptr) {
        clock->OnReload = clock->OnSecTickCallback = {};
    }
}

void HairyClock::Reset() const {
    if (const Ref<ClockController> clock = _time ? _time->Get<ClockController>() : nullptr) {
        clock->ResetClock();
    }
}

// The answer is the plain difference, taken before the shown value is limited, so a caller learns
// of the end even when no time block was found. With an end of 1000 and a clock at 1003 it is -3,
// while a card's text never goes below zero.
int64_t HairyClock::Update(int64_t endTime, bool saysFinished) const {
    const int64_t remaining = endTime - UtcTimeUtil::Now();
    if (!_time) {
        return remaining;
    }
    if (saysFinished && remaining <= 0) {
        Stagecraft::Show(*_time, "Text", false);
        Stagecraft::Show(*_time, "FinishedTxt");
        Reset();
    }
    // A round lasts the Thursday at most, whatever a clock set back makes of its end. A card counts down to 00:00
    // and goes; a clock that says finished shows no time under it.
    const int64_t left = SeasonWindow::Left(endTime, HairyData::RoundLength, UtcTimeUtil::Now());
    const int64_t shown = saysFinished ? left : std::max<int64_t>(left, 0);
    Stagecraft::Write(*_time, "Text", TimeUtil::SecStringFormat_Activity(shown));
    return remaining;
}

// ---- The start view.

void HairyStartView::StartInit() {
    BaseView::StartInit();
    BindButton("Container/Title/Close", Bind(this, &HairyStartView::OnCloseClicked));
    BindButton("Container/StartBtn", Bind(this, &HairyStartView::OnStartClicked));
    _clock.Bind(*this, "Container/Time", Bind(this, &HairyStartView::UpdataTimeTxt));
    // Fills in the text at once, without waiting for the clock's first tick.
    UpdataTimeTxt();
}

void HairyStartView::UpdataTimeTxt() {
    _clock.Update(Hairy().GetEndDate());
}

void HairyStartView::OnShowCompleted() {
    BaseView::OnShowCompleted();
    // The flag is cleared as it is read, so one SetAutoShowTip opens the bubble once, even if the
    // view is shown again.
    if (std::exchange(_autoShowTip, false)) {
        ShowGiftRewards();
    }
}

void HairyStartView::ShowGiftRewards() {
    if (const Ref<UIPropTipView_Hairy> tip = Find<UIPropTipView_Hairy>("Container/ShowReward/Gift")) {
        tip->ShowTipView();
    }
}

void HairyStartView::OnStartClicked() {
    // A press during the view's animation is dropped whole: it neither starts the round nor closes
    // the view.
    if (IsAnimating()) {
        return;
    }
    if (Hairy().CouldStartHairyRound()) {
        Hairy().StartHairyRound();
        // Posted only after a start that went through, so the card does not play its animation for
        // a refused one.
        ZDEventCenter::Instance().PostEvent(DataConstant::MergeEvent_HairyOrderShowAnimation);
    }
    // Reached whether or not a round was started, so the button still closes the view when none
    // may begin.
    OnCloseClicked();
}

// ---- The finish view.

void HairyFinishView::StartInit() {
    BaseView::StartInit();
    BindButton("Container/Title/Close", Bind(this, &HairyFinishView::OnCloseClicked));
    BindButton("Container/StartBtn", Bind(this, &HairyFinishView::OnCloseClicked));
}

// ---- The rewards' bubble.

std::vector<int> UIPropTipView_Hairy::GetRewards() const {
    // The level is read when the bubble asks for it, so the bubble follows the event from level to
    // level.
    return HairyHelper::GetHairyReward(Hairy().Level);
}

// ---- The special order's card.

void OrderItem_Hairy::Init(OrderPtr orderData, const Ref<OrderLayer>& orderLayer) {
    // The order, the layer and the start button must be in place before InitHairyItem, which reads
    // the order's role, requirements and end time, asks the layer for the card's position and
    // switches the button without a null check.
    _orderData = std::move(orderData);
    _orderLayer = orderLayer;
    Child<ZDButton>("Finish")->OnClickedEvent += Bind(this, &OrderItem_Hairy::OnClickFinishBtn);
    _startBtn = Child("StartBtn");
    Child<ZDButton>("StartBtn")->OnClickedEvent += Bind(this, &OrderItem_Hairy::OnClickStartBtn);
    Child<ZDButton>("Roleroot/Role")->OnClickedEvent += Bind(this, &OrderItem_Hairy::OnClickRoleBtn);
    InitHairyItem();
    ZDEventCenter& events = ZDEventCenter::Instance();
    events.AddListener(DataConstant::MergeEvent_EnterHairyRound, Bind(this, &OrderItem_Hairy::EnterHairyRound));
    events.AddListener(DataConstant::MergeEvent_HairyOrderShowAnimation,
                       Bind(this, &OrderItem_Hairy::HairyOrderShowAnimation));
}

// RemoveListeners takes the card itself as the key, so both listeners added in Init go in one
// call.
void OrderItem_Hairy::RemoveEvent() {
    OrderItem::RemoveEvent();
    ZDEventCenter::Instance().RemoveListeners(*this);
}

void OrderItem_Hairy::InitHairyItem() {
    // The portrait is painted only when the catalogue has the file, so a role without one keeps
    // the picture already on the card.
    if (const std::string portrait = fmt::format("Merge/MergeRole/role{}.bytes", _orderData->RoleId);
        Catalogue::Contains(portrait)) {
        Stagecraft::Paint(Node(), "Roleroot/Role", Sprite::Load(portrait));
    }
    const std::vector<int>& requirements = _orderData->Requirements;
    // Limited by the slots and by the list: requirements beyond kSlots are not drawn, and slots
    // beyond the list are left as they are. The int template argument lets the unsigned size be
    // compared with kSlots.
    for (int index = 0; index < std::min<int>(kSlots, requirements.size()); ++index) {
        GetRequireTF(index)->Child<ChessWebpImage>("Icon")->SetChessId(requirements[index]);
        GetRequireTF(index)->SetActive(true);
        GetOrderRequireItem(index)->Init(requirements[index]);
    }
    InitHairyStartBtn();
    InitHairyIndex();
    InitHairyTimeClock();
}

void OrderItem_Hairy::InitHairyStartBtn() {
    _startBtn->SetActive(!Hairy().IsStartHairyRound());
}

void OrderItem_Hairy::InitHairyIndex() {
    if (IsOfType(OrderType::Hairy)) {
        const int index = _orderLayer->GetEventOrderIndex(OrderType::Hairy);
        Node().SetSiblingIndex(index);
        Log::Info("InitHairyIndex: {}", index);
    }
}

void OrderItem_Hairy::InitHairyTimeClock() {
    Stagecraft::Show(Node(), "Time");
    _clock.Bind(*this, "Time", Bind(this, &OrderItem_Hairy::UpdateHairyTimeTxt));
    UpdateHairyTimeTxt();
}

void OrderItem_Hairy::UpdateHairyTimeTxt() {
    // Exactly 0 seconds still counts as running, so the card stays at 00:00 until an update gives
    // a negative result.
    if (_clock.Update(_orderData->LimitEndTime, false) >= 0) {
        return;
    }
    _clock.Reset();
    Stagecraft::Show(Node(), "Time", false);
    // The buttons go before the bar is told, so the order can no longer be finished or started
    // from them while the card is being taken off.
    HideAllBtn();
    OnDeleteLimitOrder.Run(this);
    // Ordinary cards refresh their hairy rewards on this event; once the event has expired, their
    // lists come out empty.
    ZDEventCenter::Instance().PostEvent(kSplashHairyInOrder);
}

void OrderItem_Hairy::HideAllBtn() const {
    HideFinishBtn();
    _startBtn->SetActive(false);
}

void OrderItem_Hairy::StopHairyTimeClock() const {
    _clock.Unbind();
}

void OrderItem_Hairy::HideRewardTip() {
    if (const Ref<UIPropTipView_Hairy> tip = Find<UIPropTipView_Hairy>("Rewards")) {
        tip->HideTipView();
    }
}

void OrderItem_Hairy::FinishOrder() {
    OrderItem::FinishOrder();
    HideRewardTip();
    HideFinishBtn();
    // A tick after delivery could find the time past and hand a card already served to
    // OnDeleteLimitOrder, so the clock's callbacks are removed here.
    StopHairyTimeClock();
}

void OrderItem_Hairy::HairyOrderShowAnimation() {
    constexpr float kSeconds = 0.6f;
    Play("Ani_Merge_OrderItem_Limit", kSeconds, Bind(this, &OrderItem_Hairy::PlayLoopAni));
}

void OrderItem_Hairy::OnClickStartBtn() {
    // Asked again at the press, since the button may have been drawn while the answer was still
    // different.
    if (Hairy().CouldStartHairyRound()) {
        Hairy().StartHairyRound();
        HairyOrderShowAnimation();
    }
}

// Besides hiding the start button, the requirement marks need a refresh: the OrderWaits hook holds
// this order's wants back until the round has started.
void OrderItem_Hairy::EnterHairyRound() {
    InitHairyStartBtn();
    SplashRequireStatus();
}

void OrderItem_Hairy::OnClickRoleBtn() {
    const Ref<BaseView> view = AlertManager::Instance().PopView(AlertType::HairyStartView);
    if (!view) {
        return;
    }
    // The bar shows the cards that the round has just given hairy rewards.
    view->OnAlertDidDismiss += Bind(this, [this](BaseView*) {
        // Tested on dismissal, because the round may be started inside the view. Closing it with
        // no round running leaves the bar where it was.
        if (Hairy().IsStartHairyRound() && _orderLayer) {
            _orderLayer->ScrollToFirstCard([](const OrderData& order) { return !order.HairyRewards.empty(); });
        }
    });
}

}  // namespace Game
