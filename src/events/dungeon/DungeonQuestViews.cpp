/*
 * These popups walk the player through a quest round: an invitation, a staged search for rivals,
 * the prize and the cool-down countdown. Play on the invitation starts the round and opens the
 * search, whose closing opens the main view; the prize, once its coins have flown, hands back
 * through `OnBackMain`. What they show is read afresh from the current quest and its round, so a
 * popup holds little beyond its nodes and a few flags. Those flags decide which taps count, and
 * timed sequences raise them. The invitation and the cool-down share one clock helper, which
 * switches between time left and finished.
 */
#include "events/dungeon/DungeonQuestViews.h"

#include <cmath>

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/ProfileData.h"
#include "app/data/UserData.h"
#include "app/time/TimeUtil.h"
#include "app/util/CommonUtil.h"
#include "app/views/AlertManager.h"
#include "app/widgets/ClockController.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/bars/TopBar.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "engine/animation/Animation.h"
#include "events/dungeon/DungeonQuestAvatarItem.h"
#include "events/dungeon/DungeonQuestData.h"
#include "events/dungeon/DungeonQuestHelp.h"
#include "events/dungeon/DungeonQuestView.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/text/ZDLocalizedText.h"
#include "home/screen/HomeButtonType.h"
#include "home/tasks/ControllerManager.h"

namespace Game {

namespace {

/// The search's counter runs to this fixed number, whatever the field.
constexpr int kSearchCount = 100;
// Seconds from the start of the search. The count starts at 0.5833 and lasts 1.9167, so it ends at
// 2.5, three quarters of a second before the prompt at 3.25.
constexpr float kSkipFrom = 0.5833f;
constexpr float kCountSeconds = 1.9167f;
constexpr float kContinueAt = 3.25f;
constexpr float kRewardShowSeconds = 1.1667f;
constexpr float kTopBarDrop = 500;
constexpr float kTopBarSeconds = 0.3f;
constexpr int kFlyingCoins = 5;
constexpr int kSmallAvatars = 5;
/// The player's place in the search's crowd; the others take the positions 1 to 22 around it.
constexpr int kPlayerInSearch = 19;
// One position is the player's, so a full crowd needs 21 rivals from the pool.
constexpr int kSearchPositions = 22;

DungeonQuestData& Quest() {
    return DungeonQuestData::Current();
}

// Writes a localized text and does nothing if the path has none. The key's prefix picks the table:
// "Common.OK" is looked up in the common one, "TempleQuest.Start" in the quest's own. Leaving out
// `param` empties `Param1`, so a value from an earlier call does not linger.
void SetKey(const Component& view, std::string_view path, std::string_view key, std::string param = {}) {
    if (const Ref<ZDLocalizedText> text = view.Find<ZDLocalizedText>(path)) {
        text->Param1 = std::move(param);
        text->SetLocalized(key, key.starts_with("Common.") ? LocalizedFileTag::Common : LocalizedFileTag::DungeonQuest);
    }
}

/// Shows the tap-to-continue prompt: its opening, then its standby loop.
void ShowContinue(const Component& view, std::string_view path = "Container/Continueroot") {
    const Ref<GameObject> prompt = view.Find(path);
    if (!prompt) {
        return;
    }
    prompt->SetActive(true);
    if (const Ref<Animation> clips = prompt->Get<Animation>()) {
        clips->Play("Ani_Continue_Open");
        clips->PlayQueued("Ani_Continue_Standby");
    }
}

void PlayClip(const Component& view, std::string_view path, std::string_view clip) {
    if (const Ref<Animation> clips = view.Find<Animation>(path)) {
        clips->Play(clip);
    }
}

}  // namespace

// Ties the helper to the view's clock nodes. "Container/Time" and its two children must exist,
// while the `ClockController` may be absent. The closing `Update` can already run `onFinished`, so
// the view must have ready whatever that callback uses before it calls this.
void QuestClock::Bind(Component& view, bool atZero, Action<> onFinished, bool coolOnly) {
    const Ref<GameObject> clock = view.Child("Container/Time");
    _timeTF = clock->Child("Text");
    _timeText = _timeTF->Get<Text>();
    _finishedTF = clock->Child("FinishedTxt");
    _clockController = clock->Get<ClockController>();
    _atZero = atZero;
    _coolOnly = coolOnly;
    _onFinished = std::move(onFinished);
    // The namespace has to be spelled out, because inside this class the plain name `Bind` means
    // the method itself.
    if (_clockController) {
        _clockController->OnReload = _clockController->OnSecTickCallback = Game::Bind(&view, [this] { Update(); });
    }
    Update();
}

void QuestClock::Update() const {
    DungeonQuestData& quest = Quest();
    const int64_t left = quest.ShownSecondsLeft();
    // At exactly 0 seconds the invitation still shows time left and the cool-down shows finished.
    // With `_coolOnly`, leaving the cool time ends the display even if seconds remain.
    const bool running = (_atZero ? left >= 0 : left > 0) && (!_coolOnly || quest.IsOpenAndInCoolTime());
    _timeTF->SetActive(running);
    _finishedTF->SetActive(!running);
    if (running) {
        _timeText->SetText(TimeUtil::SecStringFormat_Activity(left));
        return;
    }
    if (_clockController) {
        _clockController->ResetClock();
    }
    // Runs on every update that finds the time over while the quest is open, not just on the
    // first, so the callback must bear being repeated. `ShowWhitchText` does, as it only rewrites
    // texts.
    if (quest.IsOpen() && _onFinished) {
        _onFinished();
    }
}

// ---- The start popup.

void DungeonQuestStartView::StartInit() {
    BaseView::StartInit();
    _popupStyle = PopupStyle::Bounce;
    BindButton("Container/PlayBtn", Bind(this, &DungeonQuestStartView::OnOpenBtnClick));
    ShowWhitchText();
    // When the time runs out with the popup open, the clock calls `ShowWhitchText` again, and the
    // invitation turns into the finished notice without being reopened.
    _clock.Bind(*this, true, Bind(this, &DungeonQuestStartView::ShowWhitchText));
}

void DungeonQuestStartView::ShowWhitchText() {
    const bool over = Quest().IsExpired();
    SetKey(*this, "Container/Text", over ? "TempleQuest.Finished" : "TempleQuest.Start",
           CommonUtil::NumberFormatting(DungeonQuestHelp::TotalCoinsNum));
    SetKey(*this, "Container/PlayBtn/Text", over ? "Common.OK" : "Common.Start");
}

void DungeonQuestStartView::OnOpenBtnClick() {
    DungeonQuestData& quest = Quest();
    // Closing is tested first, so a quest that is ready to close never starts another round. If
    // `StartChallenge` refuses, no search opens, yet the steps below still save and dismiss the
    // popup.
    if (quest.IsReadyToClose()) {
        quest.CheckClose();
        ZDEventCenter::Instance().PostEvent(DataConstant::UpdateHotButton, HomeButtonType::DungeonQuest, 0);
    } else if (quest.StartChallenge(DataManager::CurrentUser().CurrentLevelID())) {
        AlertManager::Instance().PopView(AlertType::DungeonQuestMatchingView);
        ZDEventCenter::Instance().PostEvent(DataConstant::DungeonQuestBtnUpdate);
    }
    DataManager::SaveUserData();
    ControllerManager::ClearMainTaskQueue();
    // Whoever waits for this popup is let go now: what follows has begun.
    std::exchange(OnAlertDidDismiss, {}).Run(this);
    // Comes after the exchange, which has left `OnAlertDidDismiss` empty, so the end of the
    // dismissal cannot release the same waiter twice.
    PlayDismissAnimaton();
}

// ---- The search for rivals.

void DungeonQuestMatchingView::StartInit() {
    BaseView::StartInit();
    _popupStyle = PopupStyle::Bounce;
    // Taps open up in two stages: beside the panel once `_isClickSkip` is set at 0.5833 seconds,
    // anywhere once the prompt is up at 3.25. Both start out false so that the search cannot be
    // closed at once.
    _isClickSkip = false;
    _isContinueShown = false;
    BindAvatars();
    PlayClip(*this, "Container", "Ani_RuinsQusetHelpView1");
    const Ref<Text> counter = Find<Text>("Container/Img/Progress");
    _sequence = Tween::Sequence(this)
                    .InsertCallback(
                        kSkipFrom,
                        Bind(this,
                             [this, counter] {
                                 _isClickSkip = true;
                                 if (counter) {
                                     // The quadratic ease starts slowly: halfway through the time
                                     // the counter reads 25/100. The cast cuts fractions off, so
                                     // 100/100 appears only when the value gets there.
                                     Tween::Value(this, 0, kSearchCount, kCountSeconds, [counter](float value) {
                                         counter->SetText(fmt::format("{}/{}", static_cast<int>(value), kSearchCount));
                                     }).Ease(AnimationCurve(Engine::Ease::InQuad));
                                 }
                             }))
                    .InsertCallback(kContinueAt, Bind(this, [this] {
                                        ShowContinue(*this);
                                        _isContinueShown = true;
                                    }));
}

void DungeonQuestMatchingView::BindAvatars() {
    const DungeonQuestRound* round = Quest().GetQuestRound();
    if (!round) {
        return;
    }
    const auto& pool = round->GetOtherPlayersAvatarPools();
    // All or nothing: with too few rivals no position is filled, not even the player's, which also
    // keeps `entry` below within the pool.
    if (pool.size() < static_cast<size_t>(kSearchPositions - 1)) {
        return;
    }
    // Counted apart from `position`, because the player's place uses no rival. With every item
    // present, positions 1 to 18 take entries 0 to 17 and positions 20 to 22 take 18 to 20.
    size_t entry = 0;
    for (int position = 1; position <= kSearchPositions; ++position) {
        const Ref<DungeonQuestAvatarItem> item =
            Find<DungeonQuestAvatarItem>(fmt::format("Container/AvatarRoot/{}", position));
        if (!item) {
            continue;
        }
        if (position == kPlayerInSearch) {
            item->ShowPlayer();
        } else {
            item->Init(*pool[entry++]);
        }
    }
}

void DungeonQuestMatchingView::OnCloseClicked() {
    if (IsAnimating()) {
        return;
    }
    // Skips the dismiss animation: the node is hidden and the base told that the dismissal is
    // complete, so the search is finished before the main view opens.
    Node().SetActive(false);
    BaseView::OnDismissCompleted();
    DungeonQuestView::Pop(QuestViewType::Main);
}

void DungeonQuestMatchingView::OnDestroy() {
    // The sequence's callbacks use this view, so it has to stop before the view is gone.
    _sequence.Kill();
    BaseView::OnDestroy();
}

// ---- The prize.

void DungeonQuestGetRewardView::StartInit() {
    BaseView::StartInit();
    _popupStyle = PopupStyle::Custom;
    _viewAni = Find<Animation>("Container");
    _rewardTF = Find("Container/Reward");
    _myAvatarItem = Find<DungeonQuestAvatarItem>("Container/AvatarRoot/2");
    _topNode = Find("Top/TopNode");
    if (_topNode) {
        // Must be read before `TopNodeInit` moves the node, as this is the height the bar slides
        // back to.
        _defaultY = _topNode->LocalPosition().y;
    }
    InitAvatars();
    InitReward();
    TopNodeInit();
}

// Both the printed number and the coins that fly come from here, so they agree. Without a round or
// its progress it is 0.
int DungeonQuestGetRewardView::RewardCoins() const {
    const DungeonQuestRound* round = Quest().GetQuestRound();
    const DungeonRoundProgress* progress = round ? round->GetRoundProgress() : nullptr;
    return progress ? progress->GetFinalRewardCoins() : 0;
}

void DungeonQuestGetRewardView::InitAvatars() {
    if (_myAvatarItem) {
        _myAvatarItem->ShowPlayer();
    }
    const DungeonQuestRound* round = Quest().GetQuestRound();
    const int others = round ? round->GetFinalOtherPlayers() : 0;
    // At most five finishers get a small avatar, in the slots named 3 to 7: with 12 others,
    // entries 0 to 4 of the pool are shown. If the pool is shorter than that, none is.
    const int shown = std::min(others, kSmallAvatars);
    if (!round || others < 1 || round->GetOtherPlayersAvatarPools().size() < static_cast<size_t>(shown)) {
        return;
    }
    for (int k = 0; k < shown; ++k) {
        if (const Ref<DungeonQuestAvatarItem> item =
                Find<DungeonQuestAvatarItem>(fmt::format("Container/AvatarRoot/AvatarSmall/{}", k + 3))) {
            item->Init(*round->GetOtherPlayersAvatarPools()[static_cast<size_t>(k)]);
            item->Node().SetActive(true);
        }
    }
}

void DungeonQuestGetRewardView::InitReward() {
    Stagecraft::Write(Node(), "Container/Reward/Num", CommonUtil::NumberFormatting(RewardCoins()));
    const DungeonQuestRound* round = Quest().GetQuestRound();
    const int others = round ? round->GetFinalOtherPlayers() : 0;
    // The count leaves the player out, so 0 means the player alone finished and gets a text of its
    // own.
    if (others == 0) {
        SetKey(*this, "Container/Text1", "TempleQuest.OnlyOne");
    } else {
        SetKey(*this, "Container/Text1", "TempleQuest.Win3", std::to_string(others));
    }
}

void DungeonQuestGetRewardView::TopNodeInit() {
    if (!_topNode) {
        return;
    }
    _topNode->SetActive(true);
    const Ref<GameObject> gold = _topNode->Find("TopGold");
    RewardsEffect& layer = RewardsEffect::Instance();
    layer.SetRoot(EffectMgr::GetTopTransform());
    if (gold) {
        gold->SetActive(true);
        layer.SetCoinTopBar(gold->Get<TopBar>());
        if (const Ref<GameObject> icon = gold->Find("Icon")) {
            // Taken while the bar is still at its resting place. After the shift below, the coins
            // would aim at a point 500 units off.
            layer.SetFlyCoinEndPos(icon->Position());
        }
    }
    Vec3 at = _topNode->LocalPosition();
    at.y = _defaultY + kTopBarDrop;
    _topNode->SetLocalPosition(at);
    Tween::LocalMoveY(_topNode, _defaultY, kTopBarSeconds);
}

void DungeonQuestGetRewardView::PlayPopupAnimation() {
    _isShowing = true;
    if (_viewAni) {
        _viewAni->Play("Ani_RuinsQusetHelpView_Open");
    }
    // This override does not call the base, so it reports `OnShowCompleted` itself once the
    // opening clip has had its time. Only then does the prompt appear and a tap anywhere count.
    Tween::Sequence(this).AppendInterval(kRewardShowSeconds).AppendCallback(Bind(this, [this] {
        OnShowCompleted();
        ShowContinue(*this);
        _isContinueShown = true;
    }));
}

void DungeonQuestGetRewardView::PlayDismissAnimaton() {
    if (IsAnimating()) {
        return;
    }
    _isDismissing = true;
    RewardsEffect& layer = RewardsEffect::Instance();
    layer.SetRoot(EffectMgr::GetTopTransform());
    if (_rewardTF) {
        // The layer gets a fixed position, noted before the reward shrinks away.
        layer.SetFlyCoinStart(_rewardTF->Position());
    }
    const int coins = RewardCoins();
    PlayClip(*this, "Container/Continueroot", "Ani_Continue_Push");
    // The reward shrinks for a sixth of a second, then the coins fly, and half a second after the
    // flight's callback the view completes its dismissal. Closing thus depends on that callback
    // being run.
    Tween::Sequence(this).Append(Tween::Scale(_rewardTF, Vec3(0), 1.0f / 6)).AppendCallback(Bind(this, [this, coins] {
        RewardsEffect& flights = RewardsEffect::Instance();
        flights.PlayGoldTextTop(coins);
        flights.PlayGameCoinFlyByNum(coins, kFlyingCoins, Bind(this, [this] {
                                         Tween::Sequence(this).AppendInterval(0.5f).AppendCallback(
                                             Bind(this, &DungeonQuestGetRewardView::OnDismissCompleted));
                                     }));
    }));
}

void DungeonQuestGetRewardView::OnDismissCompleted() {
    // Moved into a local and emptied before the base call, so a second completion finds nothing to
    // run and the hand-over comes last, after the top bar is hidden.
    const Event<> handOver = std::exchange(OnBackMain, {});
    BaseView::OnDismissCompleted();
    if (_topNode) {
        _topNode->SetActive(false);
    }
    handOver.Run();
}

// ---- The cool time.

void DungeonQuestCdView::StartInit() {
    BaseView::StartInit();
    _popupStyle = PopupStyle::Bounce;
    _clock.Bind(*this, false, {}, true);
}

void DungeonQuestCdView::ReinvokeInOnEnable() {
    BaseView::ReinvokeInOnEnable();
    // `Update` uses the clock's nodes without checking them, and they are bound only in
    // `StartInit`, so an enable before that must be passed over. Later ones refresh the time
    // without waiting for a tick.
    if (_isInited) {
        _clock.Update();
    }
}

}  // namespace Game
