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

constexpr const char* kPuzzleShowId = "WeeklyMission2View_TaskShowEffect";
constexpr const char* kMagnifierId = "WeeklyMission2View_MagnifierFly";
constexpr const char* kScoreId = "WeeklyMission2View_ScoreProgress";
constexpr float kMagnifierFlight = 0.5f;
constexpr float kMagnifierStep = 1.0f / 6;
constexpr int kMagnifiers = 5;
constexpr float kFollowUp = 0.8333334f;
constexpr float kScoreSeconds = 0.8333334f;
constexpr int kScoreMax = 3000;
constexpr const char* kPuzzleBreathId = "WeeklyMission2View_BreathingEffect";

}  // namespace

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
    BindClock("Container/Time");
    UpdataTimeTxt(data->GetRemainTime());
    ZDEventCenter::Instance().AddListener(DataConstant::MissionEvent_PuzzleBoxRewardClaimed,
                                          Game::Bind(this, &WeeklyMission2View::OnClaimdedBoxReward));
}

void WeeklyMission2View::OnDestroy() {
    ZDEventCenter::Instance().RemoveListeners(*this);
    MissionViewBase::OnDestroy();
}

void WeeklyMission2View::ReinvokeInOnEnable() {
    MissionViewBase::ReinvokeInOnEnable();
    if (!_weeklyMissionPuzzle) {
        return;
    }
    // A stage whose unlock was cut short (the game ended within that second) opens now.
    if (_weeklyMissionPuzzle->IsStageLocked(_weeklyMissionPuzzle->CurrentStage)) {
        _weeklyMissionPuzzle->UnlockStage();
        _controller->SaveData();
    }
    const int stage = _weeklyMissionPuzzle->CurrentStage;
    SetStageState(stage, true);
    RefreshMissionsItems(stage);
    RefreshScore();
    RefreshRewardBox();
    PlayTaskShowEffect();
    UpdataTimeTxt(_controller->Data()->GetRemainTime());
    StartGuide([] { return GuideMainData::Instance().WeeklyMission2GuideConfig(); });
}

void WeeklyMission2View::OnDisable() {
    KillBreathingEffect(kPuzzleBreathId);
    for (const char* id : {kPuzzleShowId, SparkId}) {
        Tween::KillById(id);
    }
    _isPlayingAnimation = false;
    MissionViewBase::OnDisable();
}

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

float WeeklyMission2View::ScoreWidth(int score) const {
    constexpr float kStart = 50;
    constexpr float kEnd = 55;
    const auto track = Find<RectTransform>("Container/Bg/Progress");
    const int shown = std::min(score, kScoreMax);
    if (!track || shown <= 0) {
        return 0;
    }
    return kStart + static_cast<float>(shown) / kScoreMax * (track->Width() - kEnd);
}

void WeeklyMission2View::RefreshScore() const {
    const int score = std::min(_weeklyMissionPuzzle->Score, kScoreMax);
    if (const auto fill = Find<RectTransform>("Container/Bg/Progress/Progress")) {
        fill->SetWidth(ScoreWidth(score));
    }
    Stagecraft::Write(Node(), "Container/Bg/Progress/ProgressText", fmt::format("{}/{}", score, kScoreMax));
}

void WeeklyMission2View::RefreshRewardBox() const {
    for (int box = 0; box < WeeklyMissionPuzzle::BoxCount; ++box) {
        const std::string at = fmt::format("Container/Bg/Box{}", box + 1);
        const bool claimed = _weeklyMissionPuzzle->IsBoxClaimed(box);
        Stagecraft::Show(Node(), at + "/Bottom/Claimed", claimed);
        Stagecraft::Show(Node(), at + "/Bottom/Score", !claimed);
        Stagecraft::Show(Node(), at + "/Glow", !claimed && _weeklyMissionPuzzle->IsBoxCanClaim(box));
    }
}

void WeeklyMission2View::PlayTaskShowEffect() {
    KillBreathingEffect(kPuzzleBreathId);
    ShowRows(*this, _missionsNodes, kPuzzleShowId,
             Game::Bind(this, [this] { PlayBreathingEffectForCompletedTasks(kPuzzleBreathId); }));
}

void WeeklyMission2View::OnTaskItemClicked(int taskIndex) {
    if (!_weeklyMissionPuzzle || !_weeklyMissionPuzzle->ClaimTaskReward(taskIndex, _currentDisplayStage)) {
        return;
    }
    _controller->SaveData();
    PostButton(HomeButtonType::WeeklyMission2);
    UpdateSingleTaskBreathing(taskIndex);
    FlyMagnifierToScore(taskIndex);
}

void WeeklyMission2View::FlyMagnifierToScore(int taskIndex) {
    const Ref<WeeklyMission2TaskItem> row = RowOf(taskIndex);
    const Ref<GameObject> badge = row ? row->ScoreObj() : nullptr;
    const Ref<GameObject> icon = Child("Container/Bg/Progress/Icon");
    // Without a flight the claim still shows: the follow-up does not depend on the template.
    Tween::After(kFollowUp, Game::Bind(this, [this, taskIndex] { AfterClaim(taskIndex); })).Id(kMagnifierId);
    if (!badge || !icon) {
        PlayScoreProgressAnimation();
        return;
    }
    const Vec3 start = Node().ToLocal(badge->Position());
    const Vec3 target = Node().ToLocal(icon->Position());
    for (int k = 0; k < kMagnifiers; ++k) {
        const Ref<GameObject> copy =
            ResManager::PrefabInstantiate("Alert/Common/WeeklyMission/MissionMagnifier", Node());
        if (!copy) {
            continue;
        }
        copy->SetName(fmt::format("MagnifierCopy_Flying_{}", k));
        copy->SetLocalPosition(start);
        copy->SetLocalScale(k > 0 ? 0.f : 1.f);
        copy->SetAsLastSibling();
        const float delay = static_cast<float>(k) * kMagnifierStep;
        Tween::Sequence(copy)
            .Id(kMagnifierId)
            .AppendInterval(delay)
            .AppendCallback(SelfContained([copy] { copy->SetLocalScale(1.f); }))
            .Append(Fly(copy, target, kMagnifierFlight))
            .Insert(delay + kMagnifierFlight / 2, Tween::Scale(copy, 0.765f, kMagnifierFlight / 2).Ease(Ease::InBack))
            .OnComplete(Game::Bind(this,
                                   [this, copy, icon, k] {
                                       copy->Destroy();
                                       Spark(icon);
                                       if (k == 0) {
                                           PlayScoreProgressAnimation();
                                       }
                                   }))
            .OnKill(SelfContained([copy] { copy->Destroy(); }));
    }
}

void WeeklyMission2View::PlayScoreProgressAnimation() {
    const auto fill = Find<RectTransform>("Container/Bg/Progress/Progress");
    if (!fill || !_weeklyMissionPuzzle) {
        return;
    }
    Tween::KillById(kScoreId);
    const int score = std::min(_weeklyMissionPuzzle->Score, kScoreMax);
    const float width = ScoreWidth(score);
    if (std::abs(fill->Width() - width) < 0.5f) {
        return;
    }
    const float full = std::max(1.f, ScoreWidth(kScoreMax));
    const int from = static_cast<int>(std::round(fill->Width() / full * kScoreMax));
    Tween::Sequence(this)
        .Id(kScoreId)
        .Append(Tween::Value(fill, fill->Width(), width, kScoreSeconds, [fill](float value) { fill->SetWidth(value); })
                    .Ease(Ease::OutQuad))
        .Join(Stagecraft::Count(this, from, score,
                                [this](int count) {
                                    Stagecraft::Write(Node(), "Container/Bg/Progress/ProgressText",
                                                      fmt::format("{}/{}", count, kScoreMax));
                                })
                  .Ease(Ease::OutQuad))
        .OnComplete(Game::Bind(this, [this] { RefreshScore(); }));
}

void WeeklyMission2View::AfterClaim(int taskIndex) {
    if (const Ref<WeeklyMission2TaskItem> row = RowOf(taskIndex)) {
        row->PlayOKEffect(Game::Bind(this, [this, taskIndex] { RefreshSingleTaskItem(taskIndex); }));
    }
    RefreshRewardBox();
    CheckUpdateStage();
}

void WeeklyMission2View::CheckUpdateStage() {
    if (!_weeklyMissionPuzzle) {
        return;
    }
    const int old = _weeklyMissionPuzzle->CurrentStage;
    _weeklyMissionPuzzle->UpdateStage();
    _controller->SaveData();
    if (_weeklyMissionPuzzle->CurrentStage == old) {
        return;
    }
    _isPlayingAnimation = true;
    constexpr float kPause = 0.5f;
    Tween::Sequence(this)
        .AppendInterval(kPause)
        .AppendCallback(Game::Bind(this, [this] { DoStageToggleChanged(_weeklyMissionPuzzle->CurrentStage); }))
        .AppendInterval(kPause)
        .AppendCallback(Game::Bind(this,
                                   [this] {
                                       _weeklyMissionPuzzle->UnlockStage();
                                       _controller->SaveData();
                                       for (const Ref<GameObject>& row : _missionsNodes) {
                                           if (const auto item = row->Get<WeeklyMission2TaskItem>();
                                               item && row->IsActiveSelf()) {
                                               item->PlayUnlockEffect();
                                           }
                                       }
                                   }))
        .OnComplete(Game::Bind(this, [this] { _isPlayingAnimation = false; }));
}

void WeeklyMission2View::OnClaimdedBoxReward(const std::any&) {
    const std::optional<RewardResult> result = _controller ? _controller->TakeGrantedBoxReward() : std::nullopt;
    ReportCoins(result, false);
    RefreshRewardBox();
    PresentRewards(result, "Other/RewardText_WeeklyMission2", [] {});
}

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
        _weeklyMissionPuzzle->SetBoxClaimed(box, true);
        TAManager::WeeklyMissionRewardClaim(WeeklyMissionType::Type2, box + 1);
        PropFactory::MergeRewards(merged, *rewards);
    }
    _weeklyMissionPuzzle->SetAllClaimed();
    merged = PassHelper::SortPassRewardsList(merged);
    const std::optional<RewardResult> result =
        merged.empty() ? std::nullopt : ControllerManager::OpenClaimRewards(merged);
    _controller->SaveData();
    PostButton(HomeButtonType::WeeklyMission2);
    if (!result) {
        BaseView::OnCloseClicked();
        return;
    }
    ReportCoins(result, false);
    PresentRewards(result, "Other/RewardText_WeeklyMission2", Game::Bind(this, [this] {
                       RefreshRewardBox();
                       BaseView::OnCloseClicked();
                   }));
}

void WeeklyMission2View::Leave() {
    if (!_weeklyMissionPuzzle) {
        BaseView::OnCloseClicked();
        return;
    }
    if (_controller->Data()->GetRemainTime() == 0 && _weeklyMissionPuzzle->HasCanClaimBox()) {
        ClaimAllBoxRewards();
        return;
    }
    _weeklyMissionPuzzle->SetAllClaimed();
    PostButton(HomeButtonType::WeeklyMission2);
    _controller->SaveData();
    BaseView::OnCloseClicked();
}

}  // namespace Game::WeeklyMission
