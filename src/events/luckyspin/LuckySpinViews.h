#pragma once

#include "app/views/HelpView.h"
#include "economy/presentation/props/PropView.h"
#include "economy/wallet/Prop.h"
#include "engine/animation/Animation.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "services/ads/views/WatchAdsBaseView.h"
#include "services/ads/views/WatchAdsButton.h"

namespace Game {

class TurnTableConfig;

/// The wheel's video: live once the rest after the last spin is over and spins are left today.
class TurntableAdsButton final : public WatchAdsButton {
protected:
    bool HasWatchNum() const override;
    void UpdateCDTime() override;
};

/// The lucky wheel: a video turns it once and pays the slot it stops on; every fifth spin lights the bar and opens a
/// gift box.
class TurntableView final : public WatchAdsBaseView {
public:
    bool IsButtonEnable() const override { return WatchAdsBaseView::IsButtonEnable() && !_isAni; }
    void ReinvokeInOnEnable() override;
    void PlayPopupAnimation() override;
    void PlayDismissAnimaton() override;
    bool OnKeyBackClicked() override { return !IsButtonEnable() || WatchAdsBaseView::OnKeyBackClicked(); }

    /// Where the gift's tip sits for a gift of so many rewards.
    static Vec3 GetRewardTipPos(int rewards);

protected:
    void StartInit() override;
    bool IsNeedRecycle() const override { return true; }
    bool IsCameraMoveOut() const override { return true; }
    float ShadeAlpha() const override { return 220.0f / 255; }
    void OnDisable() override;
    void OnShowCompleted() override;
    void VideoButtonAction() override;
    bool ClaimVideoAdReward(VideoAdUserData userObject) override;
    void UpdateVideoButton(bool autoCacheVideo) override;
    void LateUpdate() override;

private:
    void StartTurnTable();
    int RandomRewards();
    void PopRewardsView(int id);
    void ResetTurnRotate();
    void ShowFlyStar();
    void InitEnergy();
    void UpdateEnergy();
    void ReduceEnergy();
    void PopGift();
    void ShowWhichText();
    void LightUp(int count);
    void ShowSlots();
    void ShowBackground();
    void OnGiftBtnClick();
    bool OnGiftBlankClicked();
    void HideGiftView();
    Ref<GameObject> GetRewardTipGo();
    int GetFinishRewardsCount();
    void ShowFinishRewards(const Ref<GameObject>& root);
    void OnClickHelpBtn();
    void CheckConsentTip();
    void HideConsentTip();
    void UpdateConsentTip();
    void OnConsentDidObtain();
    void OnConsentUpdateAlertDidCache();
    void AdConsentUpdateClicked();

    Ref<Animation> _turntableAni;
    Ref<Animation> _turnMainAni;
    Ref<GameObject> _props;
    std::vector<Ref<GameObject>> _slots;
    const TurnTableConfig* _turntableConf = nullptr;
    PropID _curProp = PropID::None;
    int _num = 0;
    std::vector<Ref<GameObject>> _energys;
    Ref<GameObject> _flyStar;
    Ref<ZDButton> _giftBtn;
    Ref<GameObject> _rewardTipGo;
    Ref<GameObject> _tipRoot;
    bool _isAni = false;
    Ref<TurntableAdsButton> _watchButton;
    Ref<GameObject> _consentTip;
    bool _isConsentListener = false;
    Tween _flight;
};

NAMED_ENUM(GiftType, None = 0, Showing, Opening, Idle, Opened, Geting);

/// What the gift box's clips tell the popup.
class OpenTurnGift final : public Component {
public:
    GiftType GiftStatus = GiftType::None;

    void EnterIdle() { GiftStatus = GiftType::Idle; }
    void EnterOpened() { GiftStatus = GiftType::Opened; }
    void ShowRewards();
    void ShowTapOpen();

    void Expose(Fields& fields) override;
};

/// The gift box of five spins: it opens by a tap, or by itself after a while, and the next tap pays it.
class TurntableGift final : public BaseView {
public:
    void SetRewardsList(const std::vector<Prop>& list);
    void SetRewardsList(const std::vector<int>& array);
    void ShowTapOpen();
    void ShowRewards();
    void OnCloseClicked() override { OnGetGift(); }

protected:
    void StartInit() override;
    bool IsOutSideClose() const override { return true; }
    void OnDestroy() override;

private:
    void OnGetGift();
    void GetReward();
    Routine DelayOpenGift();

    Ref<Animation> _animator;
    Ref<Animation> _itemAnimation;
    Ref<GameObject> _tapGo;
    Ref<GameObject> _outGo;
    Ref<OpenTurnGift> _giftControl;
    int _propNum = 3;
    std::vector<Prop> _rewards;
    PropViews _propViewList;
    Tween _tapTween;
};

/// How the wheel works, with its highlighted words.
class HelpTurnTableView final : public HelpView {
public:
    /// Parts between '#' are green when there are more than two of them.
    static std::string Highlight(std::string_view text);
    void ReinvokeInOnEnable() override;

protected:
    std::string HelpAniName() const override { return "Ani_HelpTurnTableView"; }
};

NAMED_ENUM(TurntableBtnState, Normal = 0, NoAD, CdTime, NextDay);

/// The wheel's button on the home screen: a red point with the spins left, or the time to the next.
class TurntableButton final : public Component {
public:
    TurntableBtnState turntableBtnState = TurntableBtnState::Normal;

    void UpdateTurnButton();
    void UpdateCdTime();
    bool HasWatchNum() const;
    void ShowIconAni();
    void StopIconAni() { _iconAniIE.Stop(); }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClolkUpdate();
    Routine DelayShowIconAni();

    Ref<GameObject> _redPoint;
    Ref<GameObject> _showTime;
    Ref<Text> _cdTime;
    int64_t _nextTime = 0;
    int64_t _remainTime = 0;
    Ref<Animation> _iconAni;
    RoutineHandle _iconAniIE;
    bool _isFinishStart = false;
};

/// Opens the wheel, and runs `closed` when it has gone.
void OpenTurntable(const Action<>& closed);

}  // namespace Game
