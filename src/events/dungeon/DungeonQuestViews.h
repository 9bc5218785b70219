#pragma once

#include "app/views/HelpView.h"
#include "engine/animation/Animation.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace Game {

class ClockController;
class DungeonQuestAvatarItem;

/// The quest's countdown on a popup: "Container/Time" with its "Text", its "FinishedTxt" and the ticking "Clock".
class QuestClock {
public:
    /// `atZero` tells whether a count of exactly 0 still shows as time left; `coolOnly` counts only the cool time,
    /// and shows it over once the quest has left it, whoever ended it.
    void Bind(Component& view, bool atZero, Action<> onFinished = {}, bool coolOnly = false);
    void Update() const;

private:
    Ref<GameObject> _timeTF;
    Ref<Text> _timeText;
    Ref<GameObject> _finishedTF;
    Ref<ClockController> _clockController;
    bool _atZero = true;
    bool _coolOnly = false;
    Action<> _onFinished;
};

/// The invitation to a round, with the time the quest is still open today. Its play button starts the round and
/// opens the search for rivals; once the day is over it only closes.
class DungeonQuestStartView final : public BaseView {
protected:
    void StartInit() override;

private:
    void ShowWhitchText();
    void OnOpenBtnClick();

    QuestClock _clock;
};

/// The short staged search for the round's rivals; it always leads on to the main view.
class DungeonQuestMatchingView final : public BaseView {
public:
    void OnCloseClicked() override;

protected:
    void StartInit() override;
    bool IsOutSideClose() const override { return _isClickSkip; }
    /// Once "Tap to continue" shows, a tap on it or on the panel goes on too, not only one beside the panel.
    bool IsAnyClick() const override { return _isContinueShown; }
    void OnDestroy() override;

private:
    void BindAvatars();

    Tween _sequence;
    bool _isClickSkip = false;
    bool _isContinueShown = false;
};

/// The prize after the seventh won level: the finishers, the share of the pot, and its coins flying to the bar. The
/// main view has paid them already; here only the counter rises.
class DungeonQuestGetRewardView final : public BaseView {
public:
    /// The hand-over back to the main view, once, at the very end.
    Event<> OnBackMain;

    void PlayPopupAnimation() override;
    void PlayDismissAnimaton() override;

protected:
    void StartInit() override;
    bool IsOutSideClose() const override { return true; }
    /// As on the search: the prompt, once shown, answers a tap wherever it falls.
    bool IsAnyClick() const override { return _isContinueShown; }
    void OnDismissCompleted() override;

private:
    void InitAvatars();
    void InitReward();
    void TopNodeInit();
    int RewardCoins() const;

    Ref<Animation> _viewAni;
    Ref<GameObject> _topNode;
    float _defaultY = 0;
    Ref<GameObject> _rewardTF;
    Ref<DungeonQuestAvatarItem> _myAvatarItem;
    bool _isContinueShown = false;
};

/// The quest's rules.
class HelpDungeonQuestView final : public HelpView {
protected:
    std::string HelpAniName() const override { return "Ani_HelpRuinsQusetView"; }
};

/// Counts down the cool time after a lost round.
class DungeonQuestCdView final : public BaseView {
protected:
    void StartInit() override;
    void ReinvokeInOnEnable() override;

private:
    QuestClock _clock;
};

}  // namespace Game
