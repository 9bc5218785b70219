/*
 * Shows the round on the climb and plays the end of the last level. Pop runs Init, which first
 * draws the round as it was last shown and then lets ShowJumpAni choose: the introduction, an
 * unpaid prize, the jump, or nothing. The jump is one timeline, `_jump`, whose callbacks work on
 * values captured before CommitLevelEnd marks the result as shown and saves it. `_isInJumpAni`,
 * `_isBlankClick` and `_isInGuide` decide which taps and keys count meanwhile. Closing depends on
 * the view type: Game runs the OnReplaceScene handlers, Main drops them.
 */
#include "events/dungeon/DungeonQuestView.h"

#include <cmath>

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/TimeUtil.h"
#include "app/util/Cache.h"
#include "app/views/AlertManager.h"
#include "app/widgets/ClockController.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/wallet/BagData.h"
#include "engine/animation/Animation.h"
#include "events/dungeon/DungeonQuestAvatarItem.h"
#include "events/dungeon/DungeonQuestData.h"
#include "events/dungeon/DungeonQuestHelp.h"
#include "events/dungeon/DungeonQuestTip.h"
#include "events/dungeon/DungeonQuestViews.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/text/ZDLocalizedText.h"
#include "home/guides/GuideMainView.h"
#include "home/guides/UIMgr.h"
#include "home/screen/HomeButtonType.h"
#include "services/analytics/TAManager.h"

namespace Game {

namespace {

using H = DungeonQuestHelp;

constexpr int kPillars = 6;
constexpr int kAvatarPositions = 14;
// Seven levels with the start and the pot make 9 steps, indexed 0 to 8; the last index, kTips - 1,
// is the pot.
constexpr int kTips = H::TotalLevelNum + 2;
/// The player's own place among the standing.
constexpr int kPlayerPosition = 11;
// The info panel waits this far from its resting height until the view has finished showing.
constexpr float kInfoDrop = 800;
constexpr float kInfoSeconds = 0.3f;

// The jump, in seconds from its start.
constexpr float kJumpAt = 0.05f;
constexpr float kFallAt = 2;
constexpr float kLevelCountAt = 1;
constexpr float kLevelCountSeconds = 1.0f / 6;
constexpr float kPlayerCountAt = 1.667f;
constexpr float kPlayerCountSeconds = 0.5f;
// Without a prize to pay, a tap may close the view from here on, well before the fall at 2 s.
constexpr float kBlankClickAt = 0.2f;
// The player count starts at 1.667 s, runs 0.5 s and ends in a pop of 0.25 s, so it is over at
// about 2.42 s, before the prize covers it.
constexpr float kRewardAt = 3.5f;
constexpr Vec3 kPlayerPop{1.22f, 1.22f, 1};

// The introduction.
constexpr float kArmNextAfter = 0.1f;
constexpr float kTouchNextAfter = 0.5f;
constexpr Vec2 kArrowBelowTip{0, -100};

DungeonQuestData& Quest() {
    return DungeonQuestData::Current();
}

PropTipType TipTypeOf(int index) {
    return index == 5 ? PropTipType::Left : index == 2 ? PropTipType::Right : PropTipType::Middle;
}

/// Counts the first number of a "{0}/{1}" text from one value to another, showing the whole part.
void CountText(Component& owner, const Ref<Text>& text, int from, int to, int of, float seconds, Action<> onEnd = {}) {
    Tween counting =
        Tween::Value(&owner, static_cast<float>(from), static_cast<float>(to), seconds, [text, of](float value) {
            // The cast drops the fraction: counting up from 2 to 3 shows 2 until the tween reaches
            // 3, while counting down from 100 shows 99 as soon as the value falls below 100.
            if (text) {
                text->SetText(fmt::format("{}/{}", static_cast<int>(value), of));
            }
        });
    if (onEnd) {
        counting.OnComplete(std::move(onEnd));
    }
}

}  // namespace

Ref<DungeonQuestView> DungeonQuestView::Pop(QuestViewType type) {
    const auto view = AlertManager::Instance().PopView<DungeonQuestView>(AlertType::DungeonQuestView);
    if (view) {
        view->Init(type);
    }
    return view;
}

void DungeonQuestView::StartInit() {
    BaseView::StartInit();
    _popupStyle = PopupStyle::Bounce;
    InitView();
}

// The order matters. The texts, pillars and avatars are drawn from the round as last shown, and
// ShowJumpAni comes last because it marks the new result as shown. Run earlier, it would leave the
// counters already at their end values with nothing to count.
void DungeonQuestView::Init(QuestViewType type) {
    _viewType = type;
    InitView();
    ResetTemp();
    InitText();
    InitPillars();
    InitAvatar();
    InitAvatarPos();
    ShowWhicthTypeView();
    ShowWhitchText();
    ShowJumpAni();
}

void DungeonQuestView::InitView() {
    // StartInit and Init both come here, and whichever is first does the work. A second pass would
    // fill the item and tip lists twice and take the shifted info panel's height for its resting
    // one.
    if (std::exchange(_isInitView, true)) {
        return;
    }
    _leapAni = Child<Animation>("Container");
    _avatarAni = Child<Animation>("Container/AvatarRoot");
    _continue = Child("Container/Continueroot");
    _continueAni = _continue->Get<Animation>();
    _infoTF = Child("Container/Info");
    // Read before the panel is moved, as all later moves are measured from it.
    _defaultInfoPosY = _infoTF->LocalPosition().y;
    _infoTF->SetLocalPosition({_infoTF->LocalPosition().x, _defaultInfoPosY + kInfoDrop, 0});
    _levelTxt = Child<Text>("Container/Info/WinText/LevelRoot/Progress");
    _playerTxt = Child<Text>("Container/Info/WinText/PlayerRoot/Progress");
    _timeClockTF = Child("Container/Info/Time");
    _clockController = _timeClockTF->Get<ClockController>();
    if (_clockController) {
        _clockController->OnReload = _clockController->OnSecTickCallback = Bind(this, &DungeonQuestView::UpdataTimeTxt);
    }
    for (int k = 1; k <= kPillars; ++k) {
        // Node names count from 1 and the array from 0: Pillar3_0 is kept at index 2.
        _pillars[static_cast<size_t>(k - 1)] = Child(fmt::format("Container/Pillar{}_0", k));
        _pillarShadows[static_cast<size_t>(k - 1)] = Child(fmt::format("Container/Pillar{} (1)", k));
    }
    for (int position = 1; position <= kAvatarPositions; ++position) {
        _avatarItems.push_back(Child<DungeonQuestAvatarItem>(fmt::format("Container/AvatarRoot/Avatar{}", position)));
    }
    for (int i = 0; i < kTips; ++i) {
        const Ref<DungeonQuestTip> tip = Child<DungeonQuestTip>(fmt::format("Container/TipRoot/Tip{}", i));
        tip->Init(Ref<DungeonQuestView>(this), i, TipTypeOf(i));
        _questTips.push_back(tip);
    }
    for (int k = 2; k <= H::TotalLevelNum; ++k) {
        // Find lets an effect be absent, and an absent one is skipped, so an index in this list
        // does not tell the level.
        if (const Ref<GameObject> effect = Find(fmt::format("Container/Eff_Column_Break0{}", k))) {
            _breakEffect.push_back(effect);
        }
    }
    BindButton("Container/Info/Close", Bind(this, &DungeonQuestView::OnCloseClicked));
    BindButton("Container/Info/HelpBtn",
               Bind(this, [] { AlertManager::Instance().PopView(AlertType::DungeonQuestHelpView); }));
}

// A view shown before still carries the flags of that showing. Left set, `_isInJumpAni` would
// block closing and `_isBlankClick` would let a stray tap close the view.
void DungeonQuestView::ResetTemp() {
    _popupStyle = PopupStyle::Bounce;
    SetIsBlankClick(false);
    _isInJumpAni = false;
    _continue->SetActive(false);
}

void DungeonQuestView::SetIsBlankClick(bool flag) {
    _isBlankClick = flag;
    // While a tap anywhere closes the view, the steps are hidden, so that no tap is meant for two
    // things.
    Stagecraft::Show(Node(), "Container/TipRoot", !flag);
}

void DungeonQuestView::InitText() {
    const DungeonQuestRound* round = Quest().GetQuestRound();
    const int shown = round ? round->GetLevelPassedDisplay() : 0;
    // Kept as the value the player count starts from; PlayLevelEnd compares the new number with it
    // and skips the count when they are equal.
    _shownPlayers = round ? round->GetCurrentTotalPlayersDisplay() : H::TotalPlayerNum;
    _levelTxt->SetText(fmt::format("{}/{}", shown, H::TotalLevelNum));
    _playerTxt->SetText(fmt::format("{}/{}", _shownPlayers, H::TotalPlayerNum));
}

void DungeonQuestView::InitPillars() {
    const DungeonQuestRound* round = Quest().GetQuestRound();
    const int shown = round ? round->GetLevelPassedDisplay() : 0;
    for (int k = 1; k <= kPillars; ++k) {
        // The pillar of the last shown level still stands: with 3 levels shown, pillars 1 and 2
        // give way to their shadows and 3 to 6 remain. At 0 or 1 all six stand, at 7 none does.
        const bool passed = k < shown;
        _pillars[static_cast<size_t>(k - 1)]->SetActive(!passed);
        _pillarShadows[static_cast<size_t>(k - 1)]->SetActive(passed);
    }
}

void DungeonQuestView::InitAvatar() {
    DungeonQuestRound* round = Quest().GetQuestRound();
    if (!round) {
        return;
    }
    const int most = round->GetCurrentMaxShowAvatarNum();
    const int lost = round->GetCurrentLostAvatarNum();
    // A copy, because the loop at the end removes avatars from the round's own pool while still
    // picking them by position.
    const std::vector<DungeonQuestAvatarPtr> pool = round->GetOtherPlayersAvatarPools();
    int shown = 0;
    for (int j = 0; j < kAvatarPositions; ++j) {
        const Ref<DungeonQuestAvatarItem>& item = _avatarItems[static_cast<size_t>(j)];
        item->Node().SetActive(false);
        if (static_cast<size_t>(j) < pool.size()) {
            item->Init(*pool[static_cast<size_t>(j)]);
        }
        // Places for those who fall, and the player's own, are left out of the count of the
        // standing. They are filled further down.
        const bool fallPosition = std::ranges::find(_failAvatarId, j + 1) != _failAvatarId.end();
        if (fallPosition || j + 1 == kPlayerPosition) {
            continue;
        }
        if (shown < most) {
            item->Node().SetActive(true);
            ++shown;
        }
    }
    const bool failed = round->GetIsLevelFailed();
    // After a lost level the player takes the first falling place instead of the usual one. It
    // starts hidden, and the loop below turns it on when the loss has not been shown yet.
    const Ref<DungeonQuestAvatarItem>& mine =
        _avatarItems[static_cast<size_t>((failed ? _failAvatarId[0] : kPlayerPosition) - 1)];
    mine->ShowPlayer();
    mine->Node().SetActive(!failed);
    // A result already shown has no one left to fall, so the falling places stay empty.
    if (round->GetIsSyneded() || (round->IsWin() && round->IsClaimedRewards())) {
        return;
    }
    // `lost` may exceed the places there are; the surplus is not drawn.
    for (int k = 0; k < lost && k < static_cast<int>(_failAvatarId.size()); ++k) {
        const int index = _failAvatarId[static_cast<size_t>(k)] - 1;
        _avatarItems[static_cast<size_t>(index)]->Node().SetActive(true);
        if (static_cast<size_t>(index) < pool.size()) {
            // Those who fall leave the saved pool now, so they are not drawn among the standing at
            // a later showing.
            round->OtherPlayerAvatarPoolsRemoveAvatar(pool[static_cast<size_t>(index)]);
            DataManager::SaveUserData();
        }
    }
}

void DungeonQuestView::InitAvatarPos() {
    const DungeonQuestRound* round = Quest().GetQuestRound();
    const int shown = round ? round->GetLevelPassedDisplay() : 0;
    // The clips count from 1: no level shown plays Init01, seven play Init08.
    _avatarAni->Play(fmt::format("Ani_RuinsQusetView_Init0{}", shown + 1));
}

void DungeonQuestView::ShowWhicthTypeView() {
    Stagecraft::Show(Node(), "Container/Info/HelpBtn", _viewType == QuestViewType::Main);
}

void DungeonQuestView::ShowWhitchText() {
    const DungeonQuestRound* round = Quest().GetQuestRound();
    if (!round) {
        return;
    }
    // This covers more than a lost level: CommitLevelEnd has a case of its own for a round that
    // failed without one.
    const bool failed = round->IsFailed();
    Stagecraft::Show(Node(), "Container/Info/FailText", failed);
    Stagecraft::Show(Node(), "Container/Info/WinText", !failed);
    if (failed) {
        return;
    }
    const Ref<ZDLocalizedText> text = Child<ZDLocalizedText>("Container/Info/WinText/Text");
    // The true number, not the shown one, so the sentence is ahead of the counters while they run:
    // with 3 levels passed it asks for 4 more.
    const int passed = round->GetLevelPassed();
    if (passed == H::TotalLevelNum) {
        text->SetLocalized("TempleQuest.Congratulations", LocalizedFileTag::DungeonQuest);
    } else {
        text->Param1 = std::to_string(H::TotalLevelNum - passed);
        text->SetLocalized("TempleQuest.Beat", LocalizedFileTag::DungeonQuest);
    }
}

void DungeonQuestView::ShowJumpAni() {
    DungeonQuestData& quest = Quest();
    DungeonQuestRound* round = quest.GetQuestRound();
    if (!round) {
        return;
    }
    if (!quest.GetIsFinishGuide()) {
        // Saved before the first step appears, so an introduction cut short is not offered again.
        // A level end still to be shown is left unmarked and waits for a later showing.
        quest.FinishGuide();
        DataManager::SaveUserData();
        _isInGuide = true;
        Cache::Instance().DungeonQuestGuideId = 1;
        ShowGuide1();
        return;
    }
    if (round->GetIsSyneded() || (round->IsWin() && round->IsClaimedRewards())) {
        if (round->HasRewardsToClaim()) {
            // Here the result was shown but the prize not paid. The popup comes before the claim,
            // as IsPotDue has to be asked while the pot is still unclaimed. `_isInJumpAni` is
            // false, so the popup gets no way back and this branch closes the view itself.
            OpenRewardView();
            PayPrize();
            OnCloseClicked();
        }
        return;
    }
    if (round->GetLevelPassed() == 0) {
        return;
    }
    // The timeline must be built before the result is committed: it takes the old level count from
    // the round, and Syn makes that equal to the new one.
    PlayLevelEnd(round->GetCurrentLostAvatarNum());
    CommitLevelEnd();
    if (!round->HasRewardsToClaim()) {
        ShowContinue();
        _jump.InsertCallback(kBlankClickAt, Bind(this, [this] {
                                 SetIsBlankClick(true);
                                 _isInJumpAni = false;
                             }));
        return;
    }
    // Paid at once though shown only at 3.5 s, so leaving the game during the jump does not cost
    // the player the coins.
    PayPrize();
    _jump.InsertCallback(kRewardAt, Bind(this, &DungeonQuestView::OpenRewardView));
}

void DungeonQuestView::PlayLevelEnd(int lost) {
    // Needs a round; ShowJumpAni has checked for one. The callbacks below capture plain numbers
    // rather than this reference, as CommitLevelEnd changes the round before they run.
    const DungeonQuestRound& round = *Quest().GetQuestRound();
    const int passed = round.GetLevelPassed();
    const int shown = round.GetLevelPassedDisplay();
    const int players = round.GetCurrentOtherPlayers() + (round.GetIsLevelFailed() ? 0 : 1);
    Log::Info("loseAvatarNum:{0}", lost);
    _isInJumpAni = true;
    _jump.Kill();
    _jump = Tween::Sequence(this);
    _jump.InsertCallback(kJumpAt, Bind(this, [this, passed] {
                             if (const Ref<Animation> clips = Find<Animation>("Container/AvatarRoot")) {
                                 clips->Play(fmt::format("Ani_RuinsQusetView_Avators0{}", passed));
                             }
                             // The leap clips and Leap nodes are used from the second level on;
                             // the first level has just the avatars' own clip.
                             if (passed > 1) {
                                 if (const Ref<Animation> clips = Find<Animation>("Container")) {
                                     clips->Play(fmt::format("Preview_RuinsQusetView_Leap0{}", passed));
                                 }
                             }
                         }));
    const Ref<GameObject> leap = passed > 1 ? Find(fmt::format("Container/AvatarRoot/Leap0{}", passed)) : nullptr;
    if (lost > 0 && leap) {
        // The falling group appears at once and its clip starts at 2 s. The clip follows the
        // number lost: one, two, or a common one for three and more.
        leap->SetActive(true);
        _jump.InsertCallback(kFallAt, Bind(this, [leap, lost] {
                                 const Ref<Animation> animator = leap ? leap->Get<Animation>() : nullptr;
                                 if (!animator) {
                                     return;
                                 }
                                 const char* state = lost == 1   ? "Ani_RuinsQusetView_Leap7"
                                                     : lost == 2 ? "Ani_RuinsQusetView_Leap67"
                                                                 : "Ani_RuinsQusetView_Leap";
                                 Log::Info("animator play:{0}", state);
                                 animator->Play(state);
                             }));
    }
    _jump.InsertCallback(kLevelCountAt, Bind(this, [this, shown, passed] {
                             CountText(*this, _levelTxt, shown, passed, H::TotalLevelNum, kLevelCountSeconds);
                         }));
    if (players != _shownPlayers) {
        _jump.InsertCallback(kPlayerCountAt, Bind(this, [this, players] {
                                 CountText(*this, _playerTxt, _shownPlayers, players, H::TotalPlayerNum,
                                           kPlayerCountSeconds, Bind(this, [this] {
                                               Stagecraft::Show(Node(),
                                                                "Container/Info/WinText/PlayerRoot/Eff_GetStarUI");
                                               Tween::Sequence(this)
                                                   .Append(Tween::Scale(_playerTxt, kPlayerPop, 1.0f / 12))
                                                   .Append(Tween::Scale(_playerTxt, Vec3(1), 1.0f / 6));
                                           }));
                             }));
    }
}

void DungeonQuestView::CommitLevelEnd() {
    DungeonQuestData& quest = Quest();
    DungeonQuestRound& round = *quest.GetQuestRound();
    // Marked and saved while the jump has barely begun, so a showing broken off is not played
    // again. A lost level then starts the cool time, while a round that failed otherwise in an
    // expired quest goes to the reset.
    round.Syn();
    if (round.GetIsLevelFailed()) {
        quest.EnterCoolTime();
    } else if (round.IsFailed() && quest.IsExpired()) {
        quest.CheckResetQuest();
    }
    DataManager::SaveUserData();
    ZDEventCenter::Instance().PostEvent(DataConstant::DungeonQuestBtnUpdate);
}

void DungeonQuestView::ShowContinue() {
    _continue->SetActive(true);
    if (_continueAni) {
        _continueAni->Play("Ani_Continue_Open");
        _continueAni->PlayQueued("Ani_Continue_Standby");
    }
}

void DungeonQuestView::PayPrize() {
    DungeonQuestData& quest = Quest();
    // Nothing when this day's pot has been paid already, whatever the clock has done since.
    const int coins = quest.ClaimPot();
    // OpenRewardView, which may run seconds later, decides by this whether there is a prize to
    // show.
    _paidCoins = coins;
    if (coins > 0) {
        DataManager::CurrentUser().GetBagData().Add(PropID::Gold, coins, false);
    }
    if (quest.IsOpen()) {
        // Closing comes after the claim and before the save, so the one save below covers the
        // claim, the coins and the closing.
        quest.CheckClose();
    }
    DataManager::SaveUserData();
    ZDEventCenter::Instance().PostEvent(DataConstant::DungeonQuestWin);
    // The button stays only while the quest is still open.
    ZDEventCenter::Instance().PostEvent(DataConstant::UpdateHotButton, HomeButtonType::DungeonQuest, 0);
    if (coins > 0) {
        TAManager::CoinsChanged(TAEventCoins(TACoinBonus::DungeonQuest, coins));
    }
}

void DungeonQuestView::OpenRewardView() {
    // A pot that its window had paid already pays nothing, and shows no prize.
    const bool shows = _paidCoins > 0 || Quest().IsPotDue();
    const auto reward =
        shows ? AlertManager::Instance().PopView<DungeonQuestGetRewardView>(AlertType::DungeonQuestGetRewardView)
              : nullptr;
    // The way back from the prize. The jump flag is cleared first, since OnCloseClicked refuses
    // while it is set. For Game the handlers are moved out before the view is dismissed and run
    // last, so they run once and find the view already gone.
    const Action<> back = Bind(this, [this] {
        _isInJumpAni = false;
        if (_viewType == QuestViewType::Game) {
            Node().SetActive(false);
            const Event<> handlers = std::exchange(OnReplaceScene, {});
            BaseView::OnDismissCompleted();
            handlers.Run();
            return;
        }
        OnReplaceScene.Clear();
        OnCloseClicked();
    });
    // With no popup nothing would call `back` later, so it runs here; otherwise the flag would
    // stay set and the view could not be closed.
    if (!reward) {
        back();
        return;
    }
    // Called from the jump, the view waits for the popup to end. Called from ShowJumpAni directly,
    // the caller closes the view.
    if (_isInJumpAni) {
        reward->OnBackMain += back;
    }
}

void DungeonQuestView::JudgeShowClock() {
    const DungeonQuestRound* round = Quest().GetQuestRound();
    if (!round) {
        return;
    }
    // A round that is won or failed has no clock at all; an active one shows either the time or
    // the finished text.
    _timeClockTF->SetActive(round->IsActive());
    const bool over = Quest().IsExpired();
    Stagecraft::Show(*_timeClockTF, "Text", !over);
    Stagecraft::Show(*_timeClockTF, "FinishedTxt", over);
}

void DungeonQuestView::UpdataTimeTxt() {
    DungeonQuestData& quest = Quest();
    const int64_t left = quest.ShownSecondsLeft();
    // Zero still shows as time left; a negative value means it is over.
    if (left >= 0) {
        Stagecraft::Write(*_timeClockTF, "Text", TimeUtil::SecStringFormat_Activity(left));
        Stagecraft::Show(*_timeClockTF, "FinishedTxt", false);
        return;
    }
    Stagecraft::Show(*_timeClockTF, "Text", false);
    Stagecraft::Show(*_timeClockTF, "FinishedTxt", true);
    if (_clockController) {
        _clockController->ResetClock();
    }
}

void DungeonQuestView::OnShowCompleted() {
    BaseView::OnShowCompleted();
    const Vec3 at = _infoTF->LocalPosition();
    _infoTF->SetLocalPosition({at.x, _defaultInfoPosY + kInfoDrop, 0});
    Tween::LocalMoveY(_infoTF, _defaultInfoPosY, kInfoSeconds).Ease(AnimationCurve(Engine::Ease::OutBack));
    JudgeShowClock();
    UpdataTimeTxt();
}

// ---- Closing.

void DungeonQuestView::OnCloseClicked() {
    // The jump's timers act on this view: it stays until they are done.
    if (_isInJumpAni || IsAnimating()) {
        return;
    }
    if (_viewType == QuestViewType::Game) {
        // Taken out before the dismissal, so the list is empty when the handlers run and one that
        // adds a new handler does not lose it.
        const Event<> handlers = std::exchange(OnReplaceScene, {});
        Node().SetActive(false);
        BaseView::OnDismissCompleted();
        handlers.Run();
        return;
    }
    BaseView::OnCloseClicked();
}

void DungeonQuestView::OnPointerClick(const PointerEventData&) {
    if (!IsAnimating() && _isBlankClick) {
        OnCloseClicked();
    }
}

bool DungeonQuestView::OnKeyBackClicked() {
    // OnCloseClicked does not ask about the introduction, so the key does. The answer is true even
    // when nothing closes.
    if (!IsAnimating() && !_isInGuide && !_isInJumpAni) {
        OnCloseClicked();
    }
    return true;
}

void DungeonQuestView::OnDismissCompleted() {
    _jump.Kill();
    for (const Ref<DungeonQuestTip>& tip : _questTips) {
        // Open bubbles hang outside the view, under the top layer, and would stay on screen
        // without this.
        tip->HideGiftView();
    }
    BaseView::OnDismissCompleted();
    OnReplaceScene.Clear();
    for (const Ref<GameObject>& effect : _breakEffect) {
        effect->SetActive(false);
    }
    Stagecraft::Show(Node(), "Container/Info/WinText/PlayerRoot/Eff_GetStarUI", false);
    _infoTF->SetLocalPosition({_infoTF->LocalPosition().x, _defaultInfoPosY + kInfoDrop, 0});
    const DungeonQuestRound* round = Quest().GetQuestRound();
    // Leap nodes start at 2, as in PlayLevelEnd, so after 0 or 1 levels there is none to hide.
    if (const int passed = round ? round->GetLevelPassed() : 0; passed >= 2) {
        Stagecraft::Show(Node(), fmt::format("Container/AvatarRoot/Leap0{}", passed), false);
    }
}

// ---- The introduction.

GuideMainView& DungeonQuestView::GuideOverlay() {
    // Made at first need and again after FinishGuide, which lets go of the old one.
    if (!_guideView) {
        _guideView = UIMgr::AddGuideView(EffectMgr::GetTopTransform());
    }
    _guideView->Node().SetActive(true);
    return *_guideView;
}

void DungeonQuestView::ArmNextStep() {
    // The touch that leads on is set after 0.1 + 0.5 = 0.6 s, giving the step time to be seen. The
    // overlay is checked again because the introduction may have ended by then.
    Tween::Sequence(this).AppendInterval(kArmNextAfter + kTouchNextAfter).AppendCallback(Bind(this, [this] {
        if (_guideView) {
            _guideView->SetTouchToNextStep(Bind(this, &DungeonQuestView::NextGuide));
        }
    }));
}

void DungeonQuestView::PointAtTip(int index) {
    const Ref<DungeonQuestTip>& tip = _questTips[static_cast<size_t>(index)];
    // This toggles, so the step's bubble must be closed beforehand. It also passes by
    // OnGiftBtnClick, which refuses during the introduction.
    tip->ShowOrHideTip();
    GuideOverlay().SetGuideBtnWithArrow(Ref<GameObject>(&tip->Node()), kArrowBelowTip);
}

void DungeonQuestView::ShowGuide1() {
    Log::Info("ShowGuide1!!!!");
    GuideMainView& guide = GuideOverlay();
    guide.SetBlackBg();
    guide.SetGuideBtnWithOutFinger(Child("Container/AvatarRoot"));
    _questTips[0]->ShowOrHideTip();
    ArmNextStep();
}

void DungeonQuestView::ShowGuide2() {
    Log::Info("ShowGuide2!!!!");
    // The last step's bubble goes first, or two would be open together; ShowGuide3 and FinishGuide
    // do the same for theirs.
    _questTips[0]->HideGiftView();
    GuideMainView& guide = GuideOverlay();
    guide.GuideOver(true);
    guide.HideBlackBg();
    PointAtTip(3);
    ArmNextStep();
}

void DungeonQuestView::ShowGuide3() {
    Log::Info("ShowGuide3!!!!");
    _questTips[3]->HideGiftView();
    GuideMainView& guide = GuideOverlay();
    guide.GuideOver(true);
    guide.HideBlackBg();
    PointAtTip(kTips - 1);
    ArmNextStep();
}

void DungeonQuestView::NextGuide() {
    // ShowJumpAni sets the counter to 1 and 0 means no introduction. Three touches take it to 2, 3
    // and 4: step 3 of the climb, the pot, the end. Beyond 4 nothing happens.
    int& step = Cache::Instance().DungeonQuestGuideId;
    if (step == 0) {
        return;
    }
    ++step;
    if (step == 2) {
        ShowGuide2();
    } else if (step == 3) {
        ShowGuide3();
    } else if (step == 4) {
        FinishGuide();
    }
}

void DungeonQuestView::FinishGuide() {
    Log::Info("FinishGuide!!!!");
    if (_guideView) {
        _guideView->EndGuide(true);
        _guideView = nullptr;
    }
    _questTips[kTips - 1]->HideGiftView();
    // Taps on the steps and the back key count again from here. Nothing is saved, as the quest's
    // own mark was saved when the introduction began.
    _isInGuide = false;
}

}  // namespace Game
