#pragma once

#include <array>

#include "app/views/BaseView.h"
#include "economy/purchases/IAPTransaction.h"
#include "engine/tween/Tween.h"
#include "engine/ui/controls/ScrollRect.h"
#include "events/mergepass/MergePassHelper.h"
#include "events/pass/PassRewardCell.h"
#include "services/analytics/TAEnums.h"

namespace Game {

class MergePassMainView;
class MergePassTask;

/// One reward cell of a level row, on the free or the paid track: its first reward, its state (locked, claimable,
/// claimed), the claim, and a tip that tells what it holds. Claiming saves the claim and the goods together.
class MergePassLevelRewardItem final : public PassRewardCell {
public:
    enum class PassRewardType { Free, Paid };

    void Init(int passLevel, PassRewardType type, MergePassMainView* mainView);
    void SplashCliamBtn();
    void ShowClaimBtnAni();
    void PlayEffect();
    void HideLock();
    void PlayLockShake() override;
    void OnClaimReward();
    void ClickRewardItem();
    bool IsShowDownTip() const override;
    int GetFinishRewardsCount() const { return static_cast<int>(Rewards().size() / 2); }
    Vec3 GetRewardTipPos() const;

protected:
    void OnDestroy() override;

private:
    std::vector<int> Rewards() const;
    bool IsReached() const;
    bool IsClaimed() const;
    void InitItem();
    void InitProp();
    void OnClaimFreeReward();
    void OnClaimPaidReward();
    void Claim(const std::vector<int>& rewards, bool closeWhenAlbumDone);
    void BuyVipPassCallBack();
    void BuyDeluxePassCallBack();
    Ref<GameObject> MakeRewardTip(bool down) override;

    int _passLevel = 0;
    PassRewardType _passRewardType = PassRewardType::Free;
    bool _isInit = false;
    MergePassMainView* _mergePassMainView = nullptr;
};

/// One row of the pass list: the level's badge, the connector to the next row, and its two cells.
class MergePassRewardItem final : public Component {
public:
    void Init(int passLevel, MergePassMainView* passMainView);
    void InitItem();
    void InitProp();
    void Reinvoke();
    void InitIcon();
    void InitProgress();
    bool NextLevelFinish() const;
    void SplashCliamBtn();
    void ShowClaimBtnAni();
    void ShowProgressUpdate(float duration);
    void SplashIcon() { InitIcon(); }
    void SplashSpecialRewardBtn();

private:
    void SetConnector(float fill);

    int _passLevel = 0;
    Ref<MergePassLevelRewardItem> _freeRewardItem;
    Ref<MergePassLevelRewardItem> _paidRewardItem;
    MergePassMainView* _passMainView = nullptr;
};

/// The box section below the list: locked below level 36 and without the deluxe track, then the box level's bar.
class MergePassTreasureBox final : public Component {
public:
    void JudgeShowLock();
    void JudgeShowProgress();
    void SplashBoxProgress();
};

/// The box section's gift button: a bubble of what a box level may draw, opened and closed by a tap, a tap outside or
/// the back key.
class MergePassGiftTip final : public Component, public IKeyboardEvent {
public:
    void OnGiftBtnClick();
    void HideGiftView();
    bool OnKeyBackClicked() override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<GameObject> GetRewardTipGo();
    void ResetTipRootPos();

    Ref<GameObject> _rewardTipGo;
    Ref<GameObject> _tipRoot;
    Ref<GameObject> _parentTF;
    Vec3 _tipRootPos;
    bool _keyboardEnabled = false;
};

/// The merge pass: its time, the bar toward the next level, the 36 rows and the box section, the tasks and the buy
/// buttons. Each showing turns the tasks finished since the last one into points and plays them into the bar.
class MergePassMainView final : public BaseView {
public:
    static constexpr float PassItemCount = 8924;
    static constexpr float RowHeight = 250;
    static constexpr float RowTop = 180;
    static constexpr float TotalTime = 0.8f;

    Event<IAPTransactionPtr> OnPurchaseCompleted;

    void Init(TAPayScene payScene) { _payScene = payScene; }
    Ref<MergePassRewardItem> GetPassRewardItem(int level) const;
    int GetCurrentVisibleItemLevel() const;
    bool IsRectTransformVisible(const Ref<GameObject>& target) const;
    static float GetScrollPosition(int level);
    void SmoothScrollTo(float target, float duration);
    void ShowTopProgressUpdate(int displayLevel, int realLevel, float startProgress, float endProgress, int startPoints,
                               int endPoints);
    void ShowBoxProgressUpdate(int displayLevel, int realLevel, float startProgress, float endProgress, int startPoints,
                               int endPoints);
    /// Stops the count-up that `running` holds and starts a new sequence there, with the view locked as it plays.
    Tween StartCountUp(Tween& running);
    void SplashItemButton(int startLevel, int endLevel);
    void JudgeShowBoxReward();
    void PopBuyTipView();
    void SplashTopProgress();
    void PopBuyPassView();
    bool IsShowAni() const { return _isShowAni; }
    bool OnKeyBackClicked() override;
    void ReinvokeInOnEnable() override;

protected:
    void StartInit() override;
    bool IsNeedRecycle() const override { return true; }
    bool IsCameraMoveOut() const override { return true; }
    void OnShowCompleted() override;
    void OnRecycle() override;
    void OnDestroy() override;

private:
    void UpdataTimeTxt();
    void SplashScrollView();
    void InitScrollView();
    void JudgeShowUnlockView();
    void JudgeBonusBankOpen();
    void JudgeShowWhitchPassBtn();
    void InitScrollPos();
    void UpdateDataAndShowAni();
    void PlayDeluxePassPointShow();
    void PlayFromOld(int oldLevel, float oldProgress, int oldPoints);
    void FlyPointsToProgress(const Ref<GameObject>& endFlyTF, Action<> callBack);
    void InitTaskScrollView();
    void SplashTaskScrollView();
    void SetTopBar(float progress, float points, int need);
    void SetBoxBar(float progress, float points, int need);
    void ShowGuide1();
    void ShowGuide2();
    void FinishGuide();
    /// Takes one touch lock for an animation of this view, which `Unlock` or the clean-up gives back.
    void Lock(float timeout);
    void Unlock();
    void EndAnimation();
    /// Stops the running animations and gives back every lock they held.
    void StopAnimations();
    float ProgressOf(int level, int points) const;

    std::array<Ref<MergePassRewardItem>, MergePassHelper::BoxUnlockLevel + 1> _passRewardItems;
    Ref<GameObject> _contentRoot;
    Ref<ScrollRect> _scrollRect;
    Ref<GameObject> _taskContentRoot;
    Ref<ScrollRect> _taskScrollRect;
    std::vector<Ref<MergePassTask>> _taskItems;
    Ref<MergePassTreasureBox> _passBonusBank;
    TAPayScene _payScene = TAPayScene::MergePass;
    bool _isShowAni = false;
    bool _isGuideShow = false;
    int _passLevel = 1;
    int _remainPointsNum = 0;
    float _progress = 0;
    int _touchLocks = 0;
    Tween _topProgressCoroutine;
    Tween _boxProgressCoroutine;
    Tween _flight;
};

}  // namespace Game
