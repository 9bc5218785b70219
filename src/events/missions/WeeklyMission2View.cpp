/*
 * Runs the puzzle mission's view: task claims raise a score, and the score opens reward boxes
 * along a bar. A claim is saved first, then magnifiers fly to the bar while a separate timed
 * follow-up refreshes the row and the boxes and moves the stage on. CurrentStage can be ahead of
 * UnlockedStage for a moment, so that the new stage is seen locked before it opens. Box rewards
 * arrive already granted through an event, except on leaving after the end, when
 * ClaimAllBoxRewards grants the remaining ones itself.
 */
#include "events/missions/MissionViews.h"

#include "app/data/DataConstant.h"
#include "app/views/AlertManager.h"
#include "assets/ResManager.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/props/PropFactory.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tween.h"
#include "events/missions/MissionRows.h"
#include "events/missions/WeeklyMissionController.h"
#include "events/missions/WeeklyMissionHelper.h"
#include "events/pass/PassHelper.h"
#include "framework/runtime/ZDEventCenter.h"
#include "home/guides/GuideMainData.h"
#include "home/screen/HomeButtonType.h"
#include "home/tasks/ControllerManager.h"
#include "services/analytics/TAManager.h"

namespace Game::WeeklyMission {

namespace {

using enum WeeklyMissionTaskStatus;

constexpr float kMagnifierFlight = 0.5f;
// Gap between two starts. The five magnifiers leave at 0, 1/6, 2/6, 3/6 and 4/6, so the first
// lands at 0.5 and the last at about 1.17.
constexpr float kMagnifierStep = 1.0f / 6;
constexpr int kMagnifiers = 5;
// Counted from the claim, so the row and the boxes are updated after the first magnifier has
// landed at 0.5 but before the last one has.
constexpr float kFollowUp = 0.8333334f;
constexpr float kScoreSeconds = 0.8333334f;
// Caps what the bar and its text show; the record's Score may be higher, so it is cut to this
// value before display.
constexpr int kScoreMax = 3000;

/// The score on the bar over its maximum, both as plain numbers ("1500/3000").
std::string ScoreText(int score) {
    return fmt::format("{}/{}", score, kScoreMax);
}

}  // namespace

// Also asks the row whether it is locked, so a finished task of a stage not yet open does not
// count as claimable. A negative index yields no row and stops before the task list is read.
bool WeeklyMission2View::IsClaimable(int taskIndex) const {
    const Ref<WeeklyMission2TaskItem> row = RowOf(taskIndex);
    return _weeklyMissionPuzzle && row && !row->IsLocked() &&
           taskIndex < static_cast<int>(_weeklyMissionPuzzle->Tasks.size()) &&
           _weeklyMissionPuzzle->Tasks[taskIndex].GetTaskStatus(_currentDisplayStage) == CanClaim;
}

// The puzzle mission.

void WeeklyMission2View::StartInit() {
    MissionViewBase::StartInit();
    _controller = &WeeklyMissionController::Instance();
    WeeklyMissionData* data = _controller->Data();
    // Without puzzle data the view stays unbound: no nodes are collected, no listener is added,
    // and later methods find no record.
    if (!data || !data->PuzzleData) {
        return;
    }
    _weeklyMissionPuzzle = data->PuzzleData.get();
    BindStages(WeeklyMissionPuzzle::StageCount);
    for (int n = 1; n <= WeeklyMissionPuzzle::StageCount; ++n) {
        if (const Ref<GameObject> row = Child(fmt::format("Container/MissionRoot/Missions/Missions{}", n))) {
            _missionsNodes.push_back(row);
        }
    }
    for (int box = 1; box <= WeeklyMissionPuzzle::BoxCount; ++box) {
        const std::string at = fmt::format("Container/Bg/Box{}", box);
        // The checks are nested so that a box lacking a node leaves at least one list short.
        // RefreshRewardBox compares the sizes and then draws no boxes, rather than pairing the
        // parts of different boxes.
        if (const Ref<GameObject> claimed = Child(at + "/Bottom/Claimed")) {
            _rewardBoxClaimedList.push_back(claimed);
            if (const Ref<GameObject> score = Child(at + "/Bottom/Score")) {
                _rewardBoxScoreList.push_back(score);
                if (const Ref<GameObject> glow = Child(at + "/Glow")) {
                    _rewardBoxGlowList.push_back(glow);
                }
            }
        }
    }
    _scoreProgressRect = Find<RectTransform>("Container/Bg/Progress/Progress");
    _scoreText = Find<Text>("Container/Bg/Progress/ProgressText");
    _magnifierIconObj = Child("Container/Bg/Progress/Icon");
    BindClock("Container/Time");
    UpdataTimeTxt(data->ShownRemain(data->GetRemainTime()));
    // Added after the box lists are filled, since the handler redraws them; OnDestroy removes it
    // again.
    ZDEventCenter::Instance().AddListener(DataConstant::MissionEvent_PuzzleBoxRewardClaimed,
                                          Game::Bind(this, &WeeklyMission2View::OnClaimdedBoxReward));
}

void WeeklyMission2View::OnDestroy() {
    ZDEventCenter::Instance().RemoveListeners(*this);
    KillTaskShowEffect();
    KillBreathingEffect(_breathingEffectTweenId);
    // Unlike OnDisable, this also kills the magnifier flights and the score bar, because there is
    // no view left for them to finish on.
    for (const std::string_view id : {_weeklyMissionDoTweenId, _doTweenMagnifierFlyId, _doTweenScoreProgressId}) {
        Tween::KillById(id);
    }
    _isPlayingAnimation = false;
    MissionViewBase::OnDestroy();
}

void WeeklyMission2View::ReinvokeInOnEnable() {
    MissionViewBase::ReinvokeInOnEnable();
    if (!_weeklyMissionPuzzle) {
        return;
    }
    RefreshLanguage();
    // A stage whose unlock was cut short (the game ended within that second) opens now.
    if (_weeklyMissionPuzzle->IsStageLocked(_weeklyMissionPuzzle->CurrentStage)) {
        // Has to happen before the rows are filled below, since their lock state comes from
        // UnlockedStage; saved at once so that the stage stays open.
        _weeklyMissionPuzzle->UnlockStage();
        _controller->SaveData();
    }
    const int stage = _weeklyMissionPuzzle->CurrentStage;
    SetStageState(stage, true);
    RefreshMissionsItems(stage);
    // Sets bar and text straight to the record's score, which also corrects them after a count
    // that was cut short.
    RefreshScore();
    RefreshRewardBox();
    PlayTaskShowEffect();
    UpdataTimeTxt(_controller->Data()->ShownRemain(_controller->Data()->GetRemainTime()));
    StartGuide([] { return GuideMainData::Instance().WeeklyMission2GuideConfig(); });
}

// The flights and the score bar finish on a hidden view: their follow-up moves the stage on.
void WeeklyMission2View::OnDisable() {
    // Stops just the effects on the rows; ReinvokeInOnEnable plays the rows' entry again when the
    // view returns.
    KillTaskShowEffect();
    KillBreathingEffect(_breathingEffectTweenId);
    Tween::KillById(_weeklyMissionDoTweenId);
    _isPlayingAnimation = false;
    MissionViewBase::OnDisable();
}

// The player's toggles wait while a stage change plays. CheckUpdateStage calls
// DoStageToggleChanged directly, as it has set the flag itself.
void WeeklyMission2View::OnStageToggleChanged(int stage) {
    if (!_isPlayingAnimation) {
        DoStageToggleChanged(stage);
    }
}

void WeeklyMission2View::DoStageToggleChanged(int stage) {
    SetStageState(stage, true);
    RefreshMissionsItems(stage);
    PlayTaskShowEffect();
}

void WeeklyMission2View::OnClickHelper() {
    AlertManager::Instance().PopView<BaseView>(AlertType::WeeklyMission2HelpView);
}

void WeeklyMission2View::RefreshMissionsItems(int stage) {
    if (stage < 1 || stage > WeeklyMissionPuzzle::StageCount || !_weeklyMissionPuzzle) {
        return;
    }
    _currentDisplayStage = stage;
    // A stage above the highest unlocked one can be looked at but has locked rows: with
    // UnlockedStage at 2, stage 3 is locked and stages 1 and 2 are not.
    const bool locked = _weeklyMissionPuzzle->UnlockedStage < stage;
    const std::vector<WeeklyMissionTask>& tasks = _weeklyMissionPuzzle->Tasks;
    for (size_t at = 0; at < _missionsNodes.size(); ++at) {
        const bool shown = at < tasks.size();
        _missionsNodes[at]->SetActive(shown);
        if (const auto item = _missionsNodes[at]->Get<WeeklyMission2TaskItem>(); item && shown) {
            item->Init(tasks[at], static_cast<int>(at), stage, locked, [this](int index) { OnTaskItemClicked(index); });
        }
    }
}

void WeeklyMission2View::RefreshSingleTaskItem(int taskIndex) {
    const Ref<WeeklyMission2TaskItem> item = RowOf(taskIndex);
    if (!item || !_weeklyMissionPuzzle || taskIndex >= static_cast<int>(_weeklyMissionPuzzle->Tasks.size())) {
        return;
    }
    item->Init(_weeklyMissionPuzzle->Tasks[taskIndex], taskIndex, _currentDisplayStage,
               _weeklyMissionPuzzle->UnlockedStage < _currentDisplayStage,
               [this](int index) { OnTaskItemClicked(index); });
}

Ref<WeeklyMission2TaskItem> WeeklyMission2View::RowOf(int taskIndex) const {
    return taskIndex >= 0 && taskIndex < static_cast<int>(_missionsNodes.size())
               ? _missionsNodes[taskIndex]->Get<WeeklyMission2TaskItem>()
               : nullptr;
}

// Turns a score into the width of the fill. On a track 655 wide, 1500 gives 50 + 0.5 * 600 = 350
// and 3000 gives 650, which leaves 5 free at the end. A positive score never gets less than 50,
// while zero gives no fill at all.
float WeeklyMission2View::ScoreWidth(int score) const {
    constexpr float kStart = 50;
    constexpr float kEnd = 55;
    // The fill's parent is the track it runs in; without it there is no length to scale to, and
    // the width is 0.
    const GameObject* bar = _scoreProgressRect ? _scoreProgressRect->Node().Parent() : nullptr;
    const auto track = bar ? bar->Get<RectTransform>() : nullptr;
    const int shown = std::min(score, kScoreMax);
    if (!track || shown <= 0) {
        return 0;
    }
    return kStart + static_cast<float>(shown) / kScoreMax * (track->Width() - kEnd);
}

void WeeklyMission2View::RefreshScore() const {
    const int score = std::min(_weeklyMissionPuzzle->Score, kScoreMax);
    if (_scoreProgressRect) {
        _scoreProgressRect->SetWidth(ScoreWidth(score));
    }
    if (_scoreText) {
        _scoreText->SetText(ScoreText(score));
    }
}

void WeeklyMission2View::RefreshRewardBox() const {
    // The loop indexes all three lists by box number, which is valid only if each box contributed
    // to each list.
    if (_rewardBoxClaimedList.size() != WeeklyMissionPuzzle::BoxCount ||
        _rewardBoxScoreList.size() != WeeklyMissionPuzzle::BoxCount ||
        _rewardBoxGlowList.size() != WeeklyMissionPuzzle::BoxCount) {
        return;
    }
    for (int box = 0; box < WeeklyMissionPuzzle::BoxCount; ++box) {
        const bool claimed = _weeklyMissionPuzzle->IsBoxClaimed(box);
        _rewardBoxClaimedList[box]->SetActive(claimed);
        _rewardBoxScoreList[box]->SetActive(!claimed);
        // A box glows only between becoming claimable and being claimed; its score label and
        // claimed mark replace each other.
        _rewardBoxGlowList[box]->SetActive(!claimed && _weeklyMissionPuzzle->IsBoxCanClaim(box));
    }
}

void WeeklyMission2View::PlayTaskShowEffect() {
    KillBreathingEffect(_breathingEffectTweenId);
    ShowRows(*this, _missionsNodes, _taskShowEffectTweenId,
             Game::Bind(this, [this] { PlayBreathingEffectForCompletedTasks(_breathingEffectTweenId); }));
}

void WeeklyMission2View::KillTaskShowEffect() const {
    Tween::KillById(_taskShowEffectTweenId);
}

void WeeklyMission2View::OnTaskItemClicked(int taskIndex) {
    // A task claim grants no reward here. It changes the record, and the view shows the effect on
    // the score; the rewards belong to the boxes.
    if (!_weeklyMissionPuzzle || !_weeklyMissionPuzzle->ClaimTaskReward(taskIndex, _currentDisplayStage)) {
        return;
    }
    _controller->SaveData();
    DispatchUpdateHotButton();
    UpdateSingleTaskBreathing(taskIndex);
    FlyMagnifierToScore(taskIndex);
}

void WeeklyMission2View::FlyMagnifierToScore(int taskIndex) {
    const Ref<WeeklyMission2TaskItem> row = RowOf(taskIndex);
    const Ref<GameObject> badge = row && row->Node().IsActiveSelf() ? row->ScoreObj() : nullptr;
    // One follow-up for the claim, whether or not its magnifiers can fly: the row, the boxes and the stage move on
    // even with a template that lacks the badge or the icon.
    Tween::Sequence(this).InsertCallback(kFollowUp, Game::Bind(this, [this, taskIndex] {
                                             PlayOKEffect(taskIndex);
                                             RefreshRewardBox();
                                             CheckUpdateStage();
                                         }));
    if (!badge || !badge->IsActive() || !_scoreProgressRect || !_magnifierIconObj) {
        // With no magnifier to wait for, the bar starts at once instead of at the first landing.
        PlayScoreProgressAnimation();
        return;
    }
    const Vec3 start = Node().ToLocal(badge->Position());
    const Vec3 target = Node().ToLocal(_magnifierIconObj->Position());
    for (int k = 0; k < kMagnifiers; ++k) {
        CreateAndFlyMagnifier(taskIndex, start, target, static_cast<float>(k) * kMagnifierStep, k);
    }
}

void WeeklyMission2View::CreateAndFlyMagnifier(int taskIndex, Vec3 startLocalPos, Vec3 targetLocalPos, float delayTime,
                                               int index) {
    constexpr float kLandedScale = 0.765f;
    const Ref<GameObject> copy = ResManager::PrefabInstantiate("Alert/Common/WeeklyMission/MissionMagnifier", Node());
    if (!copy) {
        return;
    }
    copy->SetName(fmt::format("MagnifierCopy_Flying_{}", index));
    copy->SetLocalPosition(startLocalPos);
    // Later magnifiers wait at the start point at scale zero, so they do not lie visibly on the
    // badge; the callback after the delay shows them.
    copy->SetLocalScale(delayTime > 0 ? 0.f : 1.f);
    copy->SetAsLastSibling();
    // For index 2 the wait lasts 1/3, the flight runs from 1/3 to 5/6, and the shrinking fills its
    // second half from 7/12 on.
    Tween::Sequence(copy)
        .Id(_doTweenMagnifierFlyId)
        .AppendInterval(delayTime)
        .AppendCallback(SelfContained([copy] { copy->SetLocalScale(1.f); }))
        .Append(Fly(copy, targetLocalPos, kMagnifierFlight))
        .Insert(delayTime + kMagnifierFlight / 2,
                Tween::Scale(copy, kLandedScale, kMagnifierFlight / 2).Ease(Ease::InBack))
        .OnComplete(Game::Bind(this,
                               [this, copy, index] {
                                   copy->Destroy();
                                   PlayMagnifierSpark();
                                   // The record already holds the full new score, so the first
                                   // landing starts the bar for the whole claim and the others add
                                   // just a spark.
                                   if (index == 0) {
                                       PlayScoreProgressAnimation();
                                   }
                               }))
        .OnKill(SelfContained([copy] { copy->Destroy(); }));
}

void WeeklyMission2View::PlayScoreProgressAnimation() {
    if (!_scoreProgressRect || !_weeklyMissionPuzzle) {
        return;
    }
    // A count still running from an earlier claim is stopped, and the new one carries on from the
    // width the bar had reached.
    Tween::KillById(_doTweenScoreProgressId);
    const Ref<RectTransform> fill = _scoreProgressRect;
    const int score = std::min(_weeklyMissionPuzzle->Score, kScoreMax);
    const float width = ScoreWidth(score);
    // The bar already stands where it should, for example when the score was at the cap before
    // this claim.
    if (std::abs(fill->Width() - width) < 0.5f) {
        return;
    }
    // ScoreWidth is 0 without a track; the lower limit of 1 keeps the next line from dividing by
    // zero.
    const float full = std::max(1.f, ScoreWidth(kScoreMax));
    // The starting number is derived from the visible width, so text and bar set out together even
    // after an interrupted count. RefreshScore puts in the exact final values at the end.
    const int from = static_cast<int>(std::round(fill->Width() / full * kScoreMax));
    Tween::Sequence(this)
        .Id(_doTweenScoreProgressId)
        .Append(Tween::Value(fill, fill->Width(), width, kScoreSeconds, [fill](float value) { fill->SetWidth(value); })
                    .Ease(Ease::OutQuad))
        .Join(Stagecraft::Count(this, from, score, kScoreSeconds,
                                [this](int count) {
                                    if (_scoreText) {
                                        _scoreText->SetText(ScoreText(count));
                                    }
                                })
                  .Ease(Ease::OutQuad))
        .OnComplete(Game::Bind(this, [this] { RefreshScore(); }));
}

void WeeklyMission2View::PlayOKEffect(int taskIndex) {
    if (const Ref<WeeklyMission2TaskItem> row = RowOf(taskIndex)) {
        // The row is filled with its new state from the effect's callback, not before, so that the
        // effect plays on the row as it was claimed.
        row->PlayOKEffect(Game::Bind(this, [this, taskIndex] { RefreshSingleTaskItem(taskIndex); }));
    }
}

// Runs after each claim. The record decides whether the stage moves on; if it does not, nothing is
// animated.
void WeeklyMission2View::CheckUpdateStage() {
    if (!_weeklyMissionPuzzle) {
        return;
    }
    const int old = _weeklyMissionPuzzle->CurrentStage;
    _weeklyMissionPuzzle->UpdateStage();
    // Saved before the unlock animation. If the game ends in between, CurrentStage is ahead of
    // UnlockedStage on the next start, and ReinvokeInOnEnable opens the stage.
    _controller->SaveData();
    if (_weeklyMissionPuzzle->CurrentStage == old) {
        return;
    }
    _isPlayingAnimation = true;
    constexpr float kPause = 0.5f;
    // After 0.5 the new stage appears with locked rows, and after another 0.5 it is unlocked. The
    // flag set above keeps the player from switching stages in the meantime.
    Tween::Sequence(this)
        .AppendInterval(kPause)
        .AppendCallback(Game::Bind(this, [this] { DoStageToggleChanged(_weeklyMissionPuzzle->CurrentStage); }))
        .AppendInterval(kPause)
        .AppendCallback(Game::Bind(this,
                                   [this] {
                                       // The record is unlocked and saved before the effect
                                       // starts, so the effect shows a change that already holds.
                                       _weeklyMissionPuzzle->UnlockStage();
                                       _controller->SaveData();
                                       PlayUnlockStageEffect();
                                   }))
        .OnComplete(Game::Bind(this, [this] { _isPlayingAnimation = false; }));
}

void WeeklyMission2View::PlayUnlockStageEffect() {
    for (const Ref<GameObject>& row : _missionsNodes) {
        if (const auto item = row->Get<WeeklyMission2TaskItem>(); item && row->IsActiveSelf()) {
            item->PlayUnlockEffect();
        }
    }
}

void WeeklyMission2View::OnClaimdedBoxReward(const std::any&) {
    // The controller has already granted this reward; the view just takes the result to report and
    // present it, and must not grant it again.
    const std::optional<RewardResult> result = _controller ? _controller->TakeGrantedBoxReward() : std::nullopt;
    ReportCoins(result, false);
    RefreshRewardBox();
    PresentRewards(result, "Other/RewardText_WeeklyMission2", [] {});
}

// Settles the boxes still open when the player leaves after the end. Their rewards are merged into
// one list, so there is one grant and one presentation however many boxes are due.
void WeeklyMission2View::ClaimAllBoxRewards() {
    if (!_weeklyMissionPuzzle) {
        return;
    }
    std::vector<int> merged;
    for (int box = 0; box < WeeklyMissionPuzzle::BoxCount; ++box) {
        const auto rewards = WeeklyMissionHelper::GetPuzzleBoxRewards(box);
        if (_weeklyMissionPuzzle->IsBoxClaimed(box) || !_weeklyMissionPuzzle->IsBoxCanClaim(box) || !rewards ||
            rewards->empty()) {
            continue;
        }
        // Marked and reported whether or not Pays allows the reward, so a box that pays nothing is
        // still closed.
        _weeklyMissionPuzzle->SetBoxClaimed(box, true);
        TAManager::WeeklyMissionRewardClaim(WeeklyMissionType::Type2, box + 1);
        // Adding the box number to the base value gives each box its own key for Pays, while
        // analytics counts the boxes from 1.
        if (_controller->Data()->Pays(WeeklyMissionData::PuzzleBoxReward + box)) {
            PropFactory::MergeRewards(merged, *rewards);
        }
    }
    // Placed after the loop, which needs the boxes' individual claim states to find those still
    // due.
    _weeklyMissionPuzzle->SetAllClaimed();
    merged = PassHelper::SortPassRewardsList(merged);
    const std::optional<RewardResult> result =
        merged.empty() ? std::nullopt : ControllerManager::OpenClaimRewards(merged);
    // The grant and the claim marks are saved before anything is presented, so closing the game
    // during the presentation does not reopen the boxes.
    _controller->SaveData();
    DispatchUpdateHotButton();
    // With nothing to present the view closes right away; otherwise it closes from the callback of
    // PresentRewards.
    if (!result) {
        Dismiss();
        return;
    }
    ReportCoins(result, false);
    PresentRewards(result, "Other/RewardText_WeeklyMission2", Game::Bind(this, [this] {
                       RefreshRewardBox();
                       Dismiss();
                   }));
}

void WeeklyMission2View::Leave() {
    if (!_weeklyMissionPuzzle) {
        Dismiss();
        return;
    }
    // Open boxes are paid out on leaving only once the time has run out. ClaimAllBoxRewards saves
    // and dismisses by itself, so nothing may follow it here.
    if (_controller->Data()->GetRemainTime() == 0 && _weeklyMissionPuzzle->HasCanClaimBox()) {
        ClaimAllBoxRewards();
        return;
    }
    _weeklyMissionPuzzle->SetAllClaimed();
    DispatchUpdateHotButton();
    _controller->SaveData();
    Dismiss();
}

}  // namespace Game::WeeklyMission
