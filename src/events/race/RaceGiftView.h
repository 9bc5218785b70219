#pragma once

#include "app/views/BaseView.h"
#include "economy/presentation/popups/NormalGift.h"
#include "economy/presentation/props/PropView.h"
#include "economy/wallet/Prop.h"

namespace Game {

/// Follows the race's gift box through its opening clip, whose key frames call these.
class OpenRaceGift final : public Component {
public:
    GiftType GiftStatus = GiftType::Idle;

    void EnterIdle() { GiftStatus = GiftType::Idle; }
    void EnterOpened() { GiftStatus = GiftType::Opened; }
    void SetRewards() const;
    void ShowRewards() const;

    void Expose(Fields& fields) override;
};

/// A won round's reward, already granted by the race view, as a box of its place or round that opens and lets the
/// prizes fly to their counters. Its callback runs once on every way out: after the flight, at once for an empty
/// box, or when the view goes without a claim.
class RaceGiftView final : public BaseView {
public:
    void SetCallBack(Action<> callBack) { _callBack = std::move(callBack); }

    /// The box's template, by the theme and the player's place (air ship) or round (balloon); empty for none.
    static std::string GetBoxPrefabName();
    void JudgeShowWhichGift();
    void SetRewards();
    void SetRewardsList(const std::vector<int>& values);
    void ShowRewards();
    void OnGetGift();
    void OnCloseClicked() override { OnGetGift(); }

protected:
    void StartInit() override;
    bool IsOutSideClose() const override { return true; }
    void OnDismissCompleted() override;

private:
    void GetReward();
    void PropFlyCallBack();
    GiftType Status() const;

    Ref<GameObject> _outGo;
    Ref<OpenRaceGift> _giftControl;
    Ref<GameObject> _dogIcon;
    Ref<GameObject> _airShipIcon;
    Ref<GameObject> _raceBox;
    Action<> _callBack;
    bool _isInCallBack = false;
    int _propNum = 3;
    std::vector<Prop> _rewards;
    PropViews _propViewList;
};

}  // namespace Game
