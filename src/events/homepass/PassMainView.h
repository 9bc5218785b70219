#pragma once

#include <array>

#include "app/views/BaseView.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Path.h"
#include "engine/ui/controls/ScrollRect.h"
#include "events/pass/PassRewardCell.h"
#include "services/analytics/TAEnums.h"

namespace Game {

class HomeView;
class PassMainView;

/// One reward cell of a level row, on the free or the paid track: its icon, its state (locked, claimable, claimed),
/// the claim, and a tip that tells what it holds. Claiming saves at once.
class PassLevelRewardItem final : public PassRewardCell {
public:
    enum class PassRewardType { Free, Paid };

    /// Raised by the paid cell of level 0, which sells the pass while it is not bought.
    Event<> OpenBuyPassView;

    void Init(int passLevel, PassRewardType type, PassMainView* mainView);
    void SplashCliamBtn();
    void ShowClaimBtnAni();
    void OnClaimReward();
    void ClickRewardItem();
    void PlayLockShake() override;
    bool IsShowDownTip() const override;
    int GetFinishRewardsCount() const { return static_cast<int>(Rewards().size() / 2); }
    bool IsClaimable() const;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    std::vector<int> Rewards() const;
    bool IsReached() const;
    void InitItem();
    void InitProp();
    void OnClaimFreeReward();
    void OnClaimPaidReward();
    void Claim(const std::vector<int>& rewards);
    void SplashPaidUnLock();
    void CheckPassTip();
    void SplashCardPackReward();
    Ref<GameObject> MakeRewardTip(bool down) override;
    void Listen();

    int _passLevel = 0;
    PassRewardType _passRewardType = PassRewardType::Free;
    bool _isInit = false;
    PassMainView* _passMainView = nullptr;
    std::string _boxSpriteName;
};

/// One row of the pass list: the level on the progress column, the highlight of the next level, and its two cells.
class PassRewardItem final : public Component {
public:
    Event<> OpenBuyPassView;

    void Init(int passLevel, PassMainView* mainView);
    void InitItem();
    void InitProp();
    void ShowLine();
    void HideLine();
    void ShowLineAni();
    void HideLineAni();
    void ShowProgressUpdate(float duration);
    void ShowClaimBtnAni();
    void SplashSpecialRewardBtn();

private:
    void SetFill(float fill);

    int _passLevel = 0;
    Ref<PassLevelRewardItem> _freeRewardItem;
    Ref<PassLevelRewardItem> _paidRewardItem;
    PassMainView* _passMainView = nullptr;
};

/// The bank block at the end of the list: locked below level 30, then a coin bar out of 5000, a text by purchase and
/// state, and a preview tip.
class PassBonusBank final : public Component {
public:
    void JudgeBonusBankOpen();
    void InitTopProgress();
    void ShowWhitchTxt();
    void ShowProgressUpAni();
    void PlayPassBoxShake();
    void PlayLockShake();
    void SplashRewardTip();
    /// What the bar shows before an animation counts it up.
    void SetDisplayCoins(float coins);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Init();
    void Place(float coins);
    void OnGiftBtnClick();
    void HideGiftView();

    float _displayCoinNum = 0;
    Ref<GameObject> _tipRoot;
    Ref<GameObject> _tip;
    bool _isInit = false;
};

/// The home pass: its time, the bar toward the next level or the bank, the buy and help buttons, the 31 level rows
/// and the bank; medals won since the last visit are played into it.
class PassMainView final : public BaseView {
public:
    static constexpr float PassItemCount = 10724;
    static constexpr float RowHeight = 346;
    static constexpr float RowTop = 180;

    /// How a star flies from the bar to the bank.
    PathType PathModeType = PathType::CubicBezier;
    Ease PathEaseType = Ease::OutSine;
    float TotalTime = 0.8f;

    void Init(const Ref<HomeView>& homeView, TAPayScene payScene);
    Ref<PassRewardItem> GetPassRewardItem(int level) const;
    Ref<PassRewardItem> GetNextPassRewardItem(int level) const { return GetPassRewardItem(level + 1); }
    /// The position that puts the row's top at the top of the viewport; the end of the list for the bank's levels.
    float GetScrollPosition(int level) const;
    int VisibleLevelAt(float y) const;
    int GetCurrentVisibleItemLevel() const;
    void SmoothScrollTo(float target, float duration);
    void SplashItemButton(int startLevel, int endLevel);
    void SplashTopItem();
    void JudgeBonusBankOpen();
    void SplashPassSpecialRewardBtn();
    void OnBuyClicked();
    void OnHelpClicked();
    void UpdateProgress();
    void SplashTopProgress();
    bool IsShowAni() const { return _isShowAni; }
    bool OnKeyBackClicked() override;
    void ReinvokeInOnEnable() override;

protected:
    void StartInit() override;
    bool IsNeedRecycle() const override { return true; }
    bool IsNeedEscClick() const override;
    bool IsCameraMoveOut() const override { return true; }
    void OnShowCompleted() override;
    /// Hidden: the pass atlas goes whole; the cells fetch their boxes again when shown.
    void OnDisable() override;
    void OnDestroy() override;

private:
    void InitScrollView();
    /// How far the content moves: its height less the viewport's, or the list's own measure before it is laid out.
    float ScrollRange() const;
    void InitScrollPos();
    void SetBar(float progress);
    void SetCount(float count, int need);
    /// The bar level by level up to level 30, then the rows reached; and past level 30 the bank's steps.
    void ShowTopProgressUpdate(int from, int to, float startProgress, int startMedals, float endProgress,
                               int endMedals);
    /// Past level 30 each level reached sends a star from the bar's coin to the bank, which counts up as it lands.
    struct BankRun {
        bool Last = false;
        bool Done = false;
        int Flying = 0;
    };
    void ShowTopProgressUpdateInBonusBank(int from, int to, float startProgress, int startMedals, float endProgress,
                                          int endMedals);
    void FlyBankStar(const std::shared_ptr<BankRun>& run);
    void FinishBankRun(const std::shared_ptr<BankRun>& run);
    void EndAni();
    void ShowGuide1();
    void ShowGuide2();
    void ShowGuide3();
    void ShowGuide4();
    void FinishGuide();
    /// Ends the first season's guide, if it runs, and lets the list scroll again.
    void EndGuideFlag();
    /// The season has ended, though its end may not have been told yet.
    static bool IsSeasonOver();
    void UpdataTimeTxt();

    std::array<Ref<PassRewardItem>, 31> _passRewardItems;
    Ref<PassBonusBank> _passBonusBank;
    Ref<GameObject> _content;
    Ref<ScrollRect> _scroll;
    Ref<HomeView> _homeView;
    TAPayScene _payScene = TAPayScene::HomePass;
    bool _isShowAni = false;
    bool _isGuideShow = false;
};

}  // namespace Game
