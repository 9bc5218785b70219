#pragma once

#include "engine/tween/Tween.h"
#include "merge/orderbar/OrderRequireItem.h"
#include "merge/orders/OrderData.h"

namespace Game {

class OrderLayer;

/// An order's card: the customer, the items asked for and where they are, the pay, and the button that serves it.
class OrderItem : public Component, public IFingerTip {
public:
    static constexpr int kSlots = 3;
    /// Where a finger points at the button.
    static constexpr Vec2 kFingerPlace{28, -62};

    Event<OrderItem*> OnClickFinishButton;
    Event<OrderItem*> OnDeleteLimitOrder;
    /// The order has just become ready to serve.
    Event<> OnChangeOrderFinished;

    /// Shows one reward in a slot of a card: its picture, or the build gold's, and its count.
    static void ShowReward(GameObject& slot, int id, int count);

    virtual void Init(OrderPtr orderData, const Ref<OrderLayer>& orderLayer);
    virtual void RemoveEvent();
    virtual void FinishOrder();

    const OrderPtr& GetOrderData() const { return _orderData; }
    bool IsOfType(OrderType type) const { return _orderData->Type == type; }
    // Both are empty beyond the card's slots.
    Ref<GameObject> GetRequireTF(int index) const;
    Ref<OrderRequireItem> GetOrderRequireItem(int index) const;

    /// Whether the player held every item when the card last looked.
    bool IsFinish() const { return _isFinish; }
    /// Whether the button shows.
    bool IsFinishOrder() const { return Child("Finish")->IsActiveSelf(); }
    /// The required items that would have to come from the storehouse.
    std::vector<int> GetInStoreChessList() const;
    /// Looks for the required items, and moves the card up or back if that has changed its readiness.
    void SplashRequireStatus();
    void SetOrderFinish(bool value);
    /// Freezes the card for its delivery.
    void SetFinishStatus();
    void SetSiblingIndexToOrderFirst();

    virtual void SplashRewards();
    void HideReward() const { Child("Rewards")->SetActive(false); }
    /// Closes a bubble that the card's rewards may have open, as the card leaves.
    virtual void HideRewardTip() {}
    void HideFinishBtn() const { Child("Finish")->SetActive(false); }
    void ShowRoleBgGlow(bool value);
    void ShowTip() override { _finger.Show(&Node(), kFingerPlace); }
    void HidenTip() override { _finger.Hide(); }
    void UpdateSortLayer() const { _finger.UpdateSortLayer(); }

    void PlayStartAni();
    void PlayLoopAni();
    void PlayLimitAni();
    /// Calls back just before the card is destroyed.
    void PlayDestoryAni(Action<> callback);

protected:
    void OnDestroy() override { RemoveEvent(); }
    void OnClickFinishBtn();
    void Play(std::string_view clip, float seconds, Action<> then);

    OrderPtr _orderData;
    Ref<OrderLayer> _orderLayer;
    Tween _sequence;

private:
    void InitItem();
    void InitLimitParts();
    void InitLapsingLook() const;
    void InitTimeClock();
    void ShowExtras();
    void UpdataTimeTxt();
    void StopLimitOrderClock() const;
    std::vector<EOrderRequireStatus> FindRequirements() const;
    void Settle();

    Ref<GameObject> _glowGo;
    FingerHint _finger{"OverGameAlert"};
    bool _isFinish = false;
    bool _clickFinish = false;
};

}  // namespace Game
