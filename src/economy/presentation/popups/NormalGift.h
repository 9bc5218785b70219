#pragma once

#include "app/views/BaseView.h"
#include "economy/presentation/props/PropView.h"
#include "economy/wallet/Prop.h"

namespace Game {

enum class GiftType { None, Showing, Opening, Idle, Opened, Geting };

/// Follows the gift box through its clips, and hands their events to the popup.
class OpenNormalGift final : public Component {
public:
    GiftType GiftStatus = GiftType::Showing;

    void Expose(Fields& fields) override;
};

/// A gift box that opens on a tap, or by itself, to a row of props. The next tap flies them to their counters.
class NormalGift final : public BaseView {
public:
    /// Runs when the props have landed. Input is locked from the tap on, and this should unlock it.
    Action<> OnGiftEndCallBack;

    void SetRewardsList(std::vector<Prop> rewards) { _rewards = std::move(rewards); }
    /// A flat list of (prop id, count) pairs; one without a pair changes nothing.
    void SetRewardsList(const std::vector<int>& rewards);
    const std::vector<Prop>& Rewards() const { return _rewards; }

    void OnGetGift();
    void OnCloseClicked() override { OnGetGift(); }

    // The box's clips raise these.
    void ShowTapOpen();
    void ShowRewards();

protected:
    void StartInit() override;
    bool IsOutSideClose() const override { return true; }

private:
    void Open();

    std::vector<Prop> _rewards;
    PropViews _propViewList;
    Ref<GameObject> _tapGo;
    Ref<OpenNormalGift> _giftControl;
};

}  // namespace Game
