#pragma once

#include <vector>

#include "app/views/BaseView.h"
#include "app/views/HelpView.h"
#include "app/widgets/EventClock.h"
#include "economy/presentation/tips/UIPropTipView.h"
#include "engine/ui/Image.h"
#include "events/guides/GuideFinger.h"
#include "home/guides/MergeGuideCfg.h"

namespace Game {

class HamburgerModule;
class MergeGuideLayer;

/// What the duel's views share (HamburgerViews.cpp).
namespace HamburgerLook {

/// The running duel.
HamburgerModule& Duel();
/// The pop-in clip of the duel's popups, 61 frames.
inline constexpr float kPopSeconds = 61.0F / 60;

/// Plays a popup's own clip beside the pop-in of its style.
void PlayClip(BaseView& view, std::string_view clip);

/// A popup's opening that lasts as long as its own clip: the view counts as showing, and takes no tap or back key,
/// until the clip has played.
class ClipOpening {
public:
    /// Plays the clip; `shown` runs after `seconds`, or when the view's tweens are stopped before. A new opening
    /// replaces one still running.
    void Play(BaseView& view, std::string_view clip, float seconds, Action<> shown);
    bool IsOver() const { return _over; }

private:
    Tween _timer;
    int _opening = 0;
    bool _over = false;
};
/// Fills a bar's image to a share between 0 and 1.
void SetFill(const Ref<GameObject>& handle, float fill);
/// The (prop id, count) pairs of a reward list as icons under `root`.
void ShowRewardIcons(const Ref<GameObject>& root, const std::vector<int>& rewards, float scale);
/// A gift's rewards and, while the card collection runs, its card packs.
std::vector<int> GiftRewards(const std::string& key);
/// Tells the order bar's item that its red point and count may have changed.
void PostTopItemEvents();
/// "count/goal".
std::string CountText(int count, int goal);

}  // namespace HamburgerLook

/// One duel side's face in its frame.
class HamburgerAvatarItem final : public Component {
public:
    void InitAvatarItem(const std::string& avatarId, const std::string& frameId);
    void UpdateAvatarItem();
    void SetAvatar(const std::string& avatarPath);
    void SetFrame(const std::string& framepath);
    void SetDynamicAvatar(const std::string& path) const;
    void SetDynamicFrame(const std::string& path) const;

private:
    Ref<Image> _frameImg;
    Ref<Image> _avatarImg;
    std::string _avatarId;
    std::string _frameId;
};

/// One side's hamburger as a stack of up to 13 layers, "0" (the bun's bottom) to "12", that grows with the side's
/// count against the round's goal.
class HamburgerItem final : public Component {
public:
    static constexpr int MaxLayer = 12;

    /// The layers shown for a count.
    static int Layers(int num, int targetNum);
    void InitHamburgerItem(int curNum, int targetNum);
    /// Places the layers that a gain adds, one after another; the seconds that takes, 0 when none is added.
    float UpdateHamburgerItem(int oldNum, int newNum, int targetNum);
    void PlayHamburgerAnimation(int oldIndex, int newIndex);
};

/// A cumulative gift's reward bubble on the main view's bar: `Index` is the rounds it needs (1, 3, 6 or 9).
class UIPropTipView_Hamburger final : public UIPropTipView {
public:
    int Index = 1;

    void Expose(Fields& fields) override;

protected:
    std::vector<int> GetRewards() const override;
    Vec3 GetRewardTipPos() const override;
    Vec3 GetRewardTipImgPos() const override;
    UIPropTipType GetTipType() const override { return UIPropTipType::Up; }
};

/// The duel's popup: both sides with their counts and stacks, the round's rewards, the countdown and the bar of
/// rounds won with its four gifts. Each showing replays what both sides gained since the last; a round that is
/// over is paid here, and leads on to the next round's start or to the week's end.
class HamburgerMainView final : public BaseView {
public:
    static constexpr float ProgressWidth = 720;

    bool IsButtonEnable() const override;
    void OnCloseClicked() override;
    void ReinvokeInOnEnable() override;
    bool OnKeyBackClicked() override;
    /// Grants a reward list: merge items and card packs into the board's reward box, the rest into the bag.
    static void ClaimRewards(const std::vector<int>& rewards);

protected:
    void StartInit() override;
    void PlayPopupAnimation() override;
    void OnShowCompleted() override;
    void OnDismissCompleted() override;

private:
    void UpdataTimeTxt();
    void InitProgress();
    void InitAvatar();
    void InitRewards();
    void InitGiftProgress();
    void ShowWhitchView();
    void CheckProgress();
    float PlayerSynAlert();
    float NPCSynAlert();
    float SynSide(bool player);
    void UpdateGiftProgress(Action<> onComplete);
    void SetProgress(float progress);
    void SplashGiftShow();
    void SplashCumRoundShow();
    Ref<GameObject> GetGiftTF(int index) const;
    void CheckCloseTipView();
    void OnHelpBtnClick();
    void CheckGuide(int guideID);
    /// The pointing finger on a control; an empty one gets none. This view's own guide points at nothing.
    void ShowClickCellTip(const Ref<GameObject>& root) { _guideFinger.Show(root); }
    void HidenClickCellTip() const { _guideFinger.Hide(); }
    void UpdateFingerTipSortLayer() const { _guideFinger.UpdateSortLayer(); }
    void PlayRoundRewards(const std::vector<int>& rewards, bool finished);
    void PlayCumRewards(const std::vector<int>& rewards, bool finished);
    void EndSequence(bool finished);
    void PostTopItem() const;
    Vec3 PanelPoint(std::string_view path) const;

    std::vector<Ref<GameObject>> _giftList;
    float _oldProgress = 0;
    HamburgerLook::ClipOpening _opening;
    EventClock _clock;
    Ref<MergeGuideLayer> _mergeGuideLayer;
    GuideFinger _guideFinger;
    /// The view's own step after it has gone: the next round's start, or the week's end.
    Action<> _afterDismiss;
    bool _allowEscBack = true;
    bool _isShowAni = false;
};

/// Starts the next round of the duel, or replays a lost one: the countdown, the week's last gift and its start
/// button, which hands over to the face-off.
class HamburgerStartView final : public BaseView {
public:
    bool OnKeyBackClicked() override;
    static std::vector<int> GetFinalRewards();

protected:
    void StartInit() override;
    void PlayPopupAnimation() override;
    void OnShowCompleted() override;
    void OnDismissCompleted() override;

private:
    void InitRewards();
    void ShowWhitchView();
    void OnEnterHamburgerRound();
    void CheckGuide(int guideID);
    Ref<GameObject> GetGuideButton(GuideButtonID id) const;
    /// The pointing finger on a control; an empty one gets none.
    void ShowClickCellTip(const Ref<GameObject>& root) { _guideFinger.Show(root); }
    void HidenClickCellTip() const { _guideFinger.Hide(); }
    void UpdateFingerTipSortLayer() const { _guideFinger.UpdateSortLayer(); }

    HamburgerLook::ClipOpening _opening;
    EventClock _clock;
    Ref<MergeGuideLayer> _mergeGuideLayer;
    GuideFinger _guideFinger;
};

/// The week of the duel is over: all nine rounds won, or the time ran out.
class HamburgerFinishView final : public BaseView {
protected:
    void StartInit() override;
    void PlayPopupAnimation() override;
    void OnShowCompleted() override;

private:
    void ShowWhitchView();

    HamburgerLook::ClipOpening _opening;
};

/// The two sides of a new round meet; it closes itself for the main view.
class HamburgerPKView final : public BaseView {
protected:
    void StartInit() override;
    void PlayPopupAnimation() override;
    void OnShowCompleted() override;

private:
    void InitAvatar();

    HamburgerLook::ClipOpening _opening;
};

/// How the duel is played, as an animated page.
class HelpHamburgerView final : public HelpView {
protected:
    std::string HelpAniName() const override { return "ani_HelpHamburgerView"; }
};

/// The duel's item on the merge board's order bar: the countdown, the player's count against the goal and place,
/// a red point while something waits, and the way into the duel's popups.
class TopHamburgerItem final : public Component {
public:
    static constexpr float FillWidth = 166;

    void Init();
    void SplashProgress();
    void SplashRanking();
    void SplashRedTip();

protected:
    void OnDestroy() override;

private:
    void OnClickButton();

    EventClock _clock;
    bool _listening = false;
};

}  // namespace Game
