#pragma once

#include "app/views/BaseView.h"
#include "app/widgets/ClockController.h"
#include "engine/animation/Animation.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace Game {

/// The welcome back: three days, each with its reward; the day that is due is paid as the popup opens, and the next
/// unlocks at the following midnight.
class ReturnRewardsView final : public BaseView {
public:
    /// Runs when the popup's work is done: after the rewards have flown, or when it closes with nothing paid.
    Event<> OnMainTaskCallBack;

    void ShowCloseButton(bool isShow);
    void PlayPopupAnimation() override;
    void OnCloseClicked() override;

protected:
    void StartInit() override;
    bool IsOutSideClose() const override { return true; }
    float GetPlayPopupTime() const override { return 1.45f; }
    /// The popup is on show until its days have popped in, however soon its bounce ends.
    void OnShowCompleted() override;
    void OnRecycle() override { OnMainTaskCallBack.Clear(); }

private:
    enum class DayState { Claim, ClockTime, Claimed, Lock };

    void InitView();
    void InitTitle();
    void InitButtonRoot();
    void ShowReward(int level);
    void ClaimReward();
    void CliamReward(int index);
    void ShowTip(int index);
    void UpdataTimeTxt();
    void ShowDay(int day, DayState state);
    void ShowButtonClaim(int day) { ShowDay(day, DayState::Claim); }
    void ShowButtonClockTime(int day) { ShowDay(day, DayState::ClockTime); }
    void ShowButtonClaimed(int day) { ShowDay(day, DayState::Claimed); }
    void ShowButtonLock(int day) { ShowDay(day, DayState::Lock); }
    /// Flies what this popup paid, then closes it.
    void FlyAndClose();

    std::array<Ref<GameObject>, 3> _rewardType1TF;
    std::array<Ref<GameObject>, 3> _rewardType2TF;
    std::array<Ref<GameObject>, 3> _buttonRootTF;
    std::array<Ref<GameObject>, 3> _rewardLight;
    std::vector<int> _rewardList;
    int _currentRewardIndex = 0;
    bool _daysShown = false;
    Ref<Text> _timeText;
    Ref<ClockController> _clockController;
};

/// The welcome back's button in the home screen's right column: open, or the time to the next day's reward.
class ReturnRewardsButton final : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void InitReturnButton();
    void UpdateTime();
    Routine LightLoop();

    Ref<GameObject> _showTimeTF;
    Ref<GameObject> _showFinishTF;
    Ref<GameObject> _showOpenTF;
    Ref<GameObject> _rewardTipTF;
    Ref<Text> _timeTxt;
    bool _isInit = false;
    bool _isAddListener = false;
    Ref<Animation> _iconAni;
    /// The icon's material while a light crosses it, made once for the button.
    MaterialPtr _flowLightMaterial;
    RoutineHandle _returnRewardsAniIE;
    Tween _flowLight;
};

/// Opens the welcome back; `closed` runs when its work is done.
Ref<ReturnRewardsView> OpenReturnRewards(bool showClose, const Action<>& closed);

}  // namespace Game
