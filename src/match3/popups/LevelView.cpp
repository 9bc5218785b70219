/*
 * Runs the popup from which a level is started: goals, boosters, a video for a free one, the win
 * streak and the guides. PlayPopupAnimation queues timed steps, and these let at most one of the
 * panel, booster and magic box guides open. Playing, with or without the video, ends in DidPlay,
 * which writes the chosen boosters into the game data and sends it off. The popup is pooled, so
 * OnRecycle drops what belongs to one showing, and a choice of boosters outlives a purchase only
 * through the cache.
 */
#include "match3/popups/LevelView.h"

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/util/Cache.h"
#include "app/views/AlertManager.h"
#include "assets/sound/SoundManager.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/popups/FreeRewardsView.h"
#include "economy/wallet/LivesData.h"
#include "economy/wallet/PlayData.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/widgets/behaviours/BreathingEffect.h"
#include "home/guides/GuideData.h"
#include "home/guides/GuideMainData.h"
#include "home/guides/GuideMainView.h"
#include "home/guides/UIMgr.h"
#include "match3/popups/BoosterView.h"
#include "match3/scene/LevelHooks.h"
#include "match3/scene/LevelLooks.h"
#include "match3/scene/LevelVideos.h"
#include "match3/scene/MagicBoxConfig.h"
#include "match3/scene/panels/GoalsNode.h"
#include "services/ads/AdData.h"
#include "services/ads/views/WatchAdsButton.h"
#include "services/analytics/TAManager.h"

namespace Game {

namespace {

struct Slot {
    PropID booster;
    PropID unlimited;
    /// Its share of `Cache::LevelSelectBooster`, which carries the choice across a purchase.
    int selectionBit;
};

// The position in this table is also the number of the BoosterN node. The bits do not overlap, so
// 257 means RowCol and Rainbow together.
constexpr Slot kSlots[] = {
    {PropID::RowCol, PropID::InfiniteScrew, 256},
    {PropID::Bomb, PropID::InfiniteTNT, 16},
    {PropID::Rainbow, PropID::InfiniteRainbow, 1},
};

constexpr std::string_view kWinStreakPanel = "Container/WinStreakInLevelVeiw";
constexpr float kFrame = 1.f / 60;

bool IsBoosterLessonDue() {
    const UserData& user = DataManager::CurrentUser();
    return user.CurrentLevelID() == BoosterView::kLessonLevel && !user.GetGuideData().IsFinishPropGuide;
}

bool IsMagicBoxGuideDue() {
    return WinStreakHelper::IsOpenWinStreak() && !DataManager::CurrentUser().IsFinishMagicBoxGuide;
}

}  // namespace

AlertType LevelView::TypeFor(const GameData& gameData) {
    const bool firstTry = IsFirstTry(gameData);
    // Tested first, so a coin level stays one whatever its type. A treasure level has one look for
    // every try, and difficulty counts only after the first try.
    if (gameData.Goals.IsCoinLevel) {
        return firstTry ? AlertType::LevelCoinsViewFirst : AlertType::LevelCoinsView;
    }
    if (gameData.Level.Type == LevelType::TreasureChallenge) {
        return AlertType::LevelTreasure;
    }
    return firstTry
               ? AlertType::LevelViewFirst
               : ByDifficulty(gameData, AlertType::LevelView, AlertType::LevelViewHard, AlertType::LevelViewSuperHard);
}

bool LevelView::HasLife() {
    LivesData& lives = DataManager::CurrentUser().GetLivesData();
    // Unlimited time lets the player in even with a count of 0.
    return lives.IsInUnlimitedReal() || lives.RealLive() > 0;
}

void LevelView::StartInit() {
    WatchAdsBaseView::StartInit();
    BindButton("Container/PlayBtn", Bind(this, &LevelView::OnPlayClicked));
    BindButton("Container/PlayBtn1", Bind(this, &LevelView::OnPlayClicked));
    BindButton("Container/WinStreakInLevelVeiw/Bg", Bind(this, &LevelView::OnClickHelpWinStreak));
    Child<WatchAdsButton>("Container/WatchAD")->WatchEvent += Bind(this, &LevelView::VideoButtonAction);
    for (size_t i = 0; i < _boosters.size(); ++i) {
        _boosters[i] = Child<BoosterView>(fmt::format("Container/GameObject/Booster{}", i));
        _boosters[i]->OnWanted = Bind(this, &LevelView::OnBuyProp);
    }
}

void LevelView::ReinvokeInOnEnable() {
    WatchAdsBaseView::ReinvokeInOnEnable();
    _isVideoPlay = false;
    // Reading the choice also clears it, so it serves one opening only. A stored 272 is 256 + 16
    // and selects RowCol and Bomb.
    const int selection = std::exchange(Cache::Instance().LevelSelectBooster, 0);
    for (size_t i = 0; i < _boosters.size(); ++i) {
        // Init goes first, so that the selection is made on a booster that knows its item.
        _boosters[i]->Init(kSlots[i].booster, kSlots[i].unlimited);
        if (selection & kSlots[i].selectionBit) {
            _boosters[i]->BoosterSetSelect();
        }
    }
    ShowAdPreview();
    ShowWinSteak();
}

void LevelView::Init(std::shared_ptr<GameData> gameData) {
    _gameData = std::move(gameData);
    Child<GoalsNode>("Container/GoalsBg/Goals")->Init(_gameData->Goals);
    ShowLevelNumber(*Child("Container/Title/Text"), *_gameData);
    Child("Container/Hard")->SetActive(_gameData->Difficulty() == LevelDifficulty::Hard);
    Child("Container/SuperHard")->SetActive(_gameData->Difficulty() == LevelDifficulty::SuperHard);
    _eventPanels.LayOut(*Child("Container"), *_gameData);
    // Must follow LayOut, because the place of the note depends on whether a panel is shown.
    PlaceNote();
}

void LevelView::PlaceNote() {
    const Ref<GameObject> note = Node().Find("Container/Note");
    if (!note) {
        return;
    }
    // Inside the card's lower edge, under the play button, so that the panel below leaves it in view.
    constexpr float kInCardY = -512;
    constexpr float kInCardScale = 0.8f;
    // Noted once, before the first move. Read again on a later opening, it could be the place
    // inside the card, and the original would be lost.
    if (!_noteAt) {
        _noteAt = note->LocalPosition();
    }
    const bool underPanel = _eventPanels.IsAnyShown();
    note->SetLocalPosition(underPanel ? Vec3(_noteAt->x, kInCardY, _noteAt->z) : *_noteAt);
    note->SetLocalScale(underPanel ? kInCardScale : 1.0f);
}

void LevelView::OnRecycle() {
    OnGameDidPlay.Clear();
    OnBuyPropClick.Clear();
    OnNotEnoughLife.Clear();
    _gameData = nullptr;
    RemoveGuideView();
    SetBreathing(false);
    // The queued steps of the opening and the guides are tied to this view, and must not run while
    // it lies in the pool.
    Tween::KillOf(this);
}

// The event is a copy, since leaving recycles the view, which clears its own.
template <class... Args>
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void LevelView::LeaveWith(Event<Args...> event, std::type_identity_t<Args>... args) {
    // The arguments are held by value for the same reason as the event: OnRecycle empties
    // _gameData, yet the level still has to receive it. Their types come from the event alone, so
    // what is passed may convert.
    OnDismissCompleted();
    event.Run(std::move(args)...);
}

void LevelView::OnPlayClicked() {
    if (!_gameData) {
        return;
    }
    if (HasLife()) {
        DidPlay();
    } else {
        LeaveWith(OnNotEnoughLife);
    }
}

void LevelView::DidPlay() {
    // Asked again because the free reward popup also calls this, at a later time, when the view
    // may have been recycled.
    if (!_gameData) {
        return;
    }
    const bool isLesson = DataManager::CurrentUser().CurrentLevelID() == BoosterView::kLessonLevel;
    for (const Ref<BoosterView>& slot : _boosters) {
        // An unlimited booster counts as selected, so it is taken along without a tap.
        if (slot->IsSelect()) {
            _gameData->PreProps.push_back(
                {.PropId = slot->Id(), .IsGuide = isLesson, .IsUnlimited = slot->IsInfinityTime()});
        }
    }
    LeaveWith(OnGameDidPlay, _gameData);
}

void LevelView::OnBuyProp(PropID booster) {
    constexpr int kPackSize = 3;
    if (IsAnimating()) {
        return;
    }
    // A reference to the cached value, set to 0 and then built up again, so nothing of an older
    // choice remains.
    int& selection = Cache::Instance().LevelSelectBooster = 0;
    for (size_t i = 0; i < _boosters.size(); ++i) {
        // Unlimited boosters are left out, since the player did not choose them. With Bomb tapped
        // and Rainbow unlimited, 16 is stored.
        selection |= _boosters[i]->IsSelect() && !_boosters[i]->IsInfinityTime() ? kSlots[i].selectionBit : 0;
    }
    LeaveWith(OnBuyPropClick, booster, kPackSize);
}

void LevelView::ShowAdPreview() {
    const auto watch = Child<WatchAdsButton>("Container/WatchAD");
    // Of the two play buttons exactly one is active: PlayBtn1 beside the video offer, PlayBtn
    // without it.
    const bool offered = LevelVideos::IsReady() && HasLife() && AdData::Current().BoosterVideoAdData.CanWatchVideoAd();
    watch->Node().SetActive(offered);
    Child("Container/PlayBtn1")->SetActive(offered);
    Child("Container/PlayBtn")->SetActive(!offered);
}

void LevelView::VideoButtonAction() {
    if (!IsButtonEnable() || !_gameData) {
        return;
    }
    // The button was offered with a life in hand, but the popup may have stood open since then.
    if (!HasLife()) {
        LeaveWith(OnNotEnoughLife);
        return;
    }
    _isVideoPlay = true;
    ShowVideoAd(VideoAdUserData{VideoAdType::FreeBooster});
}

bool LevelView::ClaimVideoAdReward(VideoAdUserData userObject) {
    constexpr std::array kPrizes = {PropID::RowCol, PropID::Bomb, PropID::Rainbow, PropID::Add3Moves};
    // Without game data there is nowhere to put the prize, so the reward is refused before the
    // video is counted.
    if (userObject.AdScene != VideoAdType::FreeBooster || !_gameData) {
        Log::Warning("ClaimVideoAdReward ClaimVideoAdReward err adUserData");
        return false;
    }
    AdData::Current().BoosterVideoAdData.DidWatchCompleted();
    DataManager::SaveUserData();
    TAManager::VideoAdCompleted({TAVideoAdScene::FreeBooster, 1});

    const PropID prize = Random::Rules().Pick(kPrizes);
    // Added before the reward popup opens. DidPlay only appends, so the prize comes on top of the
    // chosen boosters.
    _gameData->PreProps.push_back({.PropId = prize, .IsVideo = true});
    if (const auto view = AlertManager::Instance().PopView<FreeRewardsView>(AlertType::FreeStartRewards)) {
        view->SetFreePropID(prize);
        // The level starts when the reward popup calls back. If that popup cannot be had, the
        // branch below starts it at once, and the prize is not lost.
        view->SetCallBack(Bind(this, &LevelView::DidPlay));
    } else {
        DidPlay();
    }
    return WatchAdsBaseView::ClaimVideoAdReward(userObject);
}

void LevelView::UpdateVideoButton(bool) {
    Child<WatchAdsButton>("Container/WatchAD")->OnResetStatus();
}

void LevelView::ShowWinSteak() {
    constexpr int kShutChest = 6;
    const bool open = WinStreakHelper::IsOpenWinStreak();
    const Ref<GameObject> panel = Child(kWinStreakPanel);
    panel->SetActive(open);
    // The streak panel and the goals' background take turns: one is shown exactly when the other
    // is not.
    Child("Container/GoalsBg")->SetActive(!open);
    if (open) {
        const int wins = DataManager::CurrentUser().ContinuousWin;
        // The cast matters: whole-number division would leave the bar empty for every streak short
        // of the longest.
        panel->Child<Image>("Bg/Progress/Handle")->FillAmount =
            static_cast<float>(wins) / WinStreakHelper::kLongestStreak;
        panel->Child<Text>("Bg/Progress/ProText")->SetText(Strings::Format("{0}/5", wins));
        // Three wins load wsbox03 and none load wsbox06, the shut chest.
        panel->Child<Image>("Bg/Light/Reward")
            ->SetSprite(Sprite::Load(fmt::format("Magicbox/wsbox0{}.bytes", wins > 0 ? wins : kShutChest)));
    }
}

void LevelView::PlayPopupAnimation() {
    constexpr float kOpened = 35 * kFrame;
    constexpr float kSettled = 75 * kFrame;
    _isShowing = true;
    SoundManager::PlayEffect(SoundEffect::AlertShow);
    _container->Get<Animation>()->Play("Ani_LevelView_Open");
    // A popup back from the pool starts its first clip from the rest pose, and the lock-break clip noted the
    // pictures hidden, as they were on the level that unlocks them: show the boosters as they are now.
    std::ranges::for_each(_boosters, &BoosterView::ChangeStatus);
    const auto mask = _blackMask->Get<Image>();
    mask->SetColor(Color::Clear());
    const Tween opening = Tween::Sequence(this)
                              .Append(Tween::Fade(mask, 0.5f, 0.14f))
                              .Append(Tween::Fade(mask, MaskColorAlpha / 255.f, 0.16f));
    // The panels are laid by `Init`, which comes after this: whether one of them takes the opening is seen then.
    constexpr float kPanelGuide = 25 * kFrame;
    // Both fields may still hold the last showing's guide, and the steps queued below read them.
    _guidedPanel = nullptr;
    _isPanelGuided = false;
    opening.InsertCallback(kPanelGuide, Bind(this, &LevelView::ShowPanelGuide));
    const auto unlessGuided = [this](void (LevelView::*step)()) {
        // The flag is read when the step runs, not when it is queued. ShowPanelGuide sets it at
        // frame 25, ahead of the steps at frames 35 and 75.
        return Bind(this, [this, step] {
            if (!_isPanelGuided) {
                (this->*step)();
            }
        });
    };
    opening.InsertCallback(kSettled, unlessGuided(&LevelView::StartBreathing));
    // The booster lesson goes before the magic box guide when both are due. In each branch the
    // step itself leads to OnShowCompleted, which therefore must not be queued a second time.
    if (IsBoosterLessonDue()) {
        opening.InsertCallback(kSettled, unlessGuided(&LevelView::ShowPropUnlockAni));
    } else if (IsMagicBoxGuideDue()) {
        opening.InsertCallback(kSettled, unlessGuided(&LevelView::ShowMagicBoxGuide));
    } else {
        opening.InsertCallback(kOpened, unlessGuided(&LevelView::OnShowCompleted));
    }
}

void LevelView::StartBreathing() {
    SetBreathing(true);
}

void LevelView::ShowPanelGuide() {
    constexpr float kGuideDelay = 0.25f;
    _guidedPanel = _eventPanels.GuideDue();
    // Kept apart from the reference, which may be empty by the time PointAtPanel runs, while the
    // other steps must still stay away.
    _isPanelGuided = static_cast<bool>(_guidedPanel);
    if (_guidedPanel) {
        _eventPanels.GuideShown(*_guidedPanel);
        Tween::Sequence(this).InsertCallback(kGuideDelay, Bind(this, &LevelView::PointAtPanel));
    }
}

void LevelView::PointAtPanel() {
    // Above the panel, which stands in the card's corner beside the title: from its left it would stand off the
    // screen, and from its right on the title.
    constexpr Vec2 kAboveThePanel{-10, 190};
    // Stands in for the queued call that the guide has suppressed. It comes before the check, so
    // the popup counts as shown even if the panel has gone.
    OnShowCompleted();
    if (!_guidedPanel) {
        return;
    }
    Guide().SetBlackBg();
    Guide().SetGuideBtnWithArrow(_guidedPanel, kAboveThePanel);
    Guide().SetBtnBreathEffect(_guidedPanel);
    ShadeUnderGuide(true);
    // The tap that opens the panel's help ends the guide.
    Guide().SetTouchEndGuide(Bind(this, [this] { ShadeUnderGuide(false); }));
}

void LevelView::OnShowCompleted() {
    WatchAdsBaseView::OnShowCompleted();
    Cache& cache = Cache::Instance();
    const bool pointAtPlay = cache.IsInPLBuildGuide || cache.IsInHelpBuildGuide;
    // Both flags are dropped even if nothing is pointed at, so the hint is not carried over to
    // another opening.
    cache.IsInPLBuildGuide = cache.IsInHelpBuildGuide = false;
    // While the magic box guide is due, the guide is left free to point at the chest.
    if (pointAtPlay && !IsMagicBoxGuideDue()) {
        const Ref<GameObject> play = Child("Container/PlayBtn");
        Guide().SetGuideBtn(play->IsActiveSelf() ? play : Child("Container/PlayBtn1"));
    }
}

void LevelView::PlayDismissAnimaton() {
    if (IsAnimating()) {
        return;
    }
    constexpr float kPanelsLeave = 0.5f;
    // The base animation is not used here, so the flag that marks the leaving is set by hand.
    _isDismissing = true;
    _eventPanels.Leave(kPanelsLeave);
    _container->Get<Animation>()->Play("Ani_LevelView_Close");
    // The mask takes 22 frames, about 0.37 seconds, and its end is what completes the dismissal.
    Tween::Sequence(this)
        .Append(Tween::Fade(_blackMask, 0.5f, 15 * kFrame))
        .Append(Tween::Fade(_blackMask, 0, 7 * kFrame))
        .OnComplete(Bind(this, &LevelView::OnDismissCompleted));
}

bool LevelView::OnKeyBackClicked() {
    // The base class gets the key only if no guide is up and no video was started in this showing.
    return _guideView || _isVideoPlay || GuideMainData::Instance().IsHaveGuide || WatchAdsBaseView::OnKeyBackClicked();
}

void LevelView::SetBreathing(bool breathing) {
    Child<BreathingEffect>("Container/PlayBtn")->Enable(breathing);
}

GuideMainView& LevelView::Guide() {
    // Made on first use and then shared: the calls that set up one guide all reach the same view
    // until RemoveGuideView lets it go.
    if (!_guideView) {
        _guideView = UIMgr::AddGuideView(EffectMgr::GetTopTransform());
    }
    return *_guideView;
}

void LevelView::ShadeUnderGuide(bool guideShaded) {
    constexpr float kGuideFade = 0.2f;
    // The popup's own mask fades out under a guide and returns to its usual strength afterwards,
    // so the two shades do not add up.
    Tween::Fade(_blackMask, guideShaded ? 0.f : MaskColorAlpha / 255.f, kGuideFade);
}

void LevelView::RemoveGuideView() {
    // The field is emptied before EndGuide runs, so a second call, even one made from inside it,
    // finds nothing to end.
    if (const auto guide = std::exchange(_guideView, nullptr)) {
        guide->EndGuide(true);
        ShadeUnderGuide(false);
    }
}

void LevelView::ShowPropUnlockAni() {
    _container->Get<Animation>()->Play("Ani_LevelView_LockBreak");
    const Tween unlocking = Tween::Sequence(this);
    // At 60 frames a second the sounds fall at about 0.92, 1.17 and 1.42 seconds into the clip.
    for (const int frame : {55, 70, 85}) {
        unlocking.InsertCallback(frame * kFrame, [] { SoundManager::PlayEffect(SoundEffect::LockBreak); });
    }
    // Frame 126 is 2.1 seconds in, well after the last of the sounds.
    unlocking.InsertCallback(126 * kFrame, Bind(this, [this] {
                                 JudgePropGuide();
                                 std::ranges::for_each(_boosters, &BoosterView::ChangeStatus);
                                 OnShowCompleted();
                             }));
}

void LevelView::JudgePropGuide() {
    // Recorded when the guide appears, not when it is tapped away, so leaving halfway does not
    // bring it back. LevelFailView overrides this method with an empty one, and there the lesson
    // stays due.
    DataManager::CurrentUser().GetGuideData().FinishPropGuide();
    DataManager::SaveUserData();
    const auto row = Child<Image>("Container/GameObject");
    // The row's background is visible only during the guide; the touch that ends it makes it clear
    // again.
    row->SetColor(Color::White());
    Guide().SetGuideExplainTxt("Guide.Props", Vec2(0, 300));
    Guide().SetGuideBtnWithOutFinger(row->Node());
    ShadeUnderGuide(true);
    Guide().SetTouchEndGuide(Bind(this, [this, row] {
        row->SetColor(Color::Clear());
        ShadeUnderGuide(false);
    }));
}

void LevelView::ShowMagicBoxGuide() {
    // Goes first, while the guide is still due: OnShowCompleted then does not point at the play
    // button.
    OnShowCompleted();
    const Ref<GameObject> panel = Child(kWinStreakPanel);
    Guide().SetBlackBg();
    // At the chest from its right, on the card's edge: below it the boosters' heading runs long in some languages.
    constexpr Vec2 kBesideTheChest{170, 0};
    Guide().SetGuideBtnWithArrow(panel, panel->Child("Bg/Light"), kBesideTheChest);
    ShadeUnderGuide(true);
}

void LevelView::FinishMagicBoxGuide() {
    // Later taps on the panel save nothing. The guide counts as finished only through such a tap,
    // so a popup closed without one shows it again next time.
    if (IsMagicBoxGuideDue()) {
        DataManager::CurrentUser().FinishMagicBoxGuide();
        DataManager::SaveUserData();
        RemoveGuideView();
    }
}

void LevelView::OnClickHelpWinStreak() {
    // The guide is taken away before the help opens, so that it does not remain over it.
    FinishMagicBoxGuide();
    AlertManager::Instance().PopView(AlertType::HelpWinStreak);
}

}  // namespace Game
