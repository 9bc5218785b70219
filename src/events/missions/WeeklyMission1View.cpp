#include "events/missions/MissionViews.h"

#include "app/time/UtcTimeUtil.h"
#include "app/views/AlertManager.h"
#include "assets/ResManager.h"
#include "assets/atlases/WebpAtlasManager.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/props/PropFactory.h"
#include "engine/core/Random.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "events/missions/MissionRows.h"
#include "events/missions/WeeklyMissionController.h"
#include "events/missions/WeeklyMissionHelper.h"
#include "framework/runtime/ZDEventCenter.h"
#include "home/guides/GuideMainData.h"
#include "home/hotbuttons/FlowLight.h"
#include "home/screen/HomeButtonType.h"
#include "home/tasks/ControllerManager.h"
#include "services/analytics/TAManager.h"

namespace Game::WeeklyMission {

namespace {

using enum WeeklyMissionTaskStatus;

constexpr const char* kGemFlyId = "DoTweenGemFlyId";
constexpr const char* kGemShowId = "WeeklyMission1View_TaskShowEffect";
constexpr const char* kPillarId = "WeeklyMission1View_PillarGemEffect";
constexpr float kGemFlight = 2.0f / 3;
constexpr const char* kGemBreathId = "WeeklyMission1View_BreathingEffect";
constexpr const char* kLightId = "Mission1Light";

}  // namespace

// The gem mission.

void WeeklyMission1View::OnEnable() {
    MissionViewBase::OnEnable();
    StartRoutine(PlayIdleAnimation());
}

Routine WeeklyMission1View::PlayIdleAnimation() {
    constexpr float kShortestPause = 2;
    constexpr float kLongestPause = 4.5f;
    constexpr float kStep = 1.6f;
    constexpr float kSweep = 1.5f;
    for (;;) {
        co_await Seconds(Random::Decor().Range(kShortestPause, kLongestPause));
        for (int n = 1; n <= WeeklyMissionGem::StageCount + 1; ++n) {
            const std::string path = n <= WeeklyMissionGem::StageCount
                                         ? fmt::format("Container/CupRoot/Stage{}/CupRoot/Cup", n)
                                         : std::string("Container/CupRoot/Box");
            if (const auto image = Find<Image>(path)) {
                SweepLight(image, -1, kSweep).Id(kLightId);
            }
            co_await Seconds(kStep);
        }
    }
}

bool WeeklyMission1View::IsClaimable(int taskIndex) const {
    return _weeklyMissionGem && taskIndex < static_cast<int>(_weeklyMissionGem->Tasks.size()) &&
           _weeklyMissionGem->Tasks[taskIndex].GetTaskStatus(_currentDisplayStage) == CanClaim;
}

void WeeklyMission1View::StartInit() {
    MissionViewBase::StartInit();
    _controller = &WeeklyMissionController::Instance();
    WeeklyMissionData* data = _controller->Data();
    if (!data || !data->GemData) {
        Log::Error("WeeklyMission1View: 找不到 Controller 或 WeeklyMissionGem 数据");
        return;
    }
    _weeklyMissionGem = data->GemData.get();
    BindStages(WeeklyMissionGem::StageCount);
    for (int n = 1; n <= WeeklyMissionGem::StageCount; ++n) {
        if (const Ref<GameObject> row = Child(fmt::format("Container/MissionRoot/Missions/Missions{}", n))) {
            _missionsNodes.push_back(row);
        }
        if (const Ref<GameObject> gem = Child(fmt::format("Container/CupRoot/Pillar/Bg2/Stage{}", n))) {
            _pillarGemList.push_back(gem);
        }
        std::vector<Ref<GameObject>> cup;
        for (int slot = 1; slot <= WeeklyMissionGem::StageCount; ++slot) {
            if (const Ref<GameObject> gem = Child(fmt::format("Container/CupRoot/Stage{}/Gem{}/Image", n, slot))) {
                cup.push_back(gem);
            }
        }
        _cupGemsList.push_back(std::move(cup));
    }
    BindClock("Container/MissionRoot/TimeRoot/Time");
}

void WeeklyMission1View::ReinvokeInOnEnable() {
    MissionViewBase::ReinvokeInOnEnable();
    if (!_weeklyMissionGem) {
        return;
    }
    const int claimable = _weeklyMissionGem->GetHasTaskRewardStage();
    const int stage = claimable > 0 ? claimable : _weeklyMissionGem->GetMinIncompleteStage();
    SetStageState(stage, true);
    RefreshMissionsItems(stage);
    PlayTaskShowEffect();
    UpdatePillarGems();
    UpdateCupGems();
    StartGuide([] { return GuideMainData::Instance().WeeklyMission1GuideConfig(); });
    UpdataTimeTxt(_controller->Data()->EndTime - UtcTimeUtil::Now());
    Log::Info("WeeklyMission1View: ReinvokeInOnEnable");
}

void WeeklyMission1View::OnShowCompleted() {
    MissionViewBase::OnShowCompleted();
    for (const Ref<GameObject>& row : _missionsNodes) {
        if (const auto item = row->Get<WeeklyMissionTaskItem>()) {
            item->OnShowCompleted();
        }
    }
    ClaimFinalReward();
}

void WeeklyMission1View::OnDisable() {
    Log::Info("StopPlayIdleAnimation");
    KillBreathingEffect(kGemBreathId);
    for (const char* id : {kGemShowId, kGemFlyId, SparkId, kPillarId, kLightId}) {
        Tween::KillById(id);
    }
    _isPlayingAnimation = false;
    MissionViewBase::OnDisable();
}

void WeeklyMission1View::OnStageToggleChanged(int stage) {
    if (!_isPlayingAnimation) {
        DoStageToggleChanged(stage);
    }
}

void WeeklyMission1View::DoStageToggleChanged(int stage) {
    if (stage < 1 || stage > WeeklyMissionGem::StageCount) {
        return;
    }
    SetStageState(stage, true);
    RefreshMissionsItems(stage);
    PlayTaskShowEffect();
}

void WeeklyMission1View::OnClickHelper() {
    AlertManager::Instance().PopView<BaseView>(AlertType::WeeklyMission1HelpView);
}

void WeeklyMission1View::RefreshMissionsItems(int stage) {
    if (stage < 1 || stage > WeeklyMissionGem::StageCount || !_weeklyMissionGem) {
        return;
    }
    _currentDisplayStage = stage;
    const std::vector<WeeklyMissionTask>& tasks = _weeklyMissionGem->Tasks;
    for (size_t at = 0; at < _missionsNodes.size(); ++at) {
        const bool shown = at < tasks.size();
        _missionsNodes[at]->SetActive(shown);
        if (const auto item = _missionsNodes[at]->Get<WeeklyMissionTaskItem>(); item && shown) {
            item->Init(tasks[at], static_cast<int>(at), stage, [this](int index) { OnTaskItemClicked(index); });
        }
    }
}

Ref<WeeklyMissionTaskItem> WeeklyMission1View::RowOf(int taskIndex) const {
    return taskIndex >= 0 && taskIndex < static_cast<int>(_missionsNodes.size())
               ? _missionsNodes[taskIndex]->Get<WeeklyMissionTaskItem>()
               : nullptr;
}

void WeeklyMission1View::UpdateCupGems() const {
    for (size_t at = 0; at < _cupGemsList.size(); ++at) {
        const int claimed = _weeklyMissionGem->GetTaskClaimedCount(static_cast<int>(at) + 1);
        for (size_t slot = 0; slot < _cupGemsList[at].size(); ++slot) {
            _cupGemsList[at][slot]->SetActive(static_cast<int>(slot) < claimed);
        }
    }
}

void WeeklyMission1View::UpdatePillarGems() const {
    for (size_t at = 0; at < _pillarGemList.size(); ++at) {
        _pillarGemList[at]->SetActive(_weeklyMissionGem->IsStageRewardClaimed(static_cast<int>(at) + 1));
    }
}

void WeeklyMission1View::PlayTaskShowEffect() {
    KillBreathingEffect(kGemBreathId);
    ShowRows(*this, _missionsNodes, kGemShowId, Game::Bind(this, [this] {
        for (const Ref<GameObject>& row : _missionsNodes) {
            if (const auto item = row->Get<WeeklyMissionTaskItem>()) {
                item->OnShowCompleted();
            }
        }
        PlayBreathingEffectForCompletedTasks(kGemBreathId);
    }));
}

void WeeklyMission1View::OnTaskItemClicked(int taskIndex) {
    if (!_weeklyMissionGem || taskIndex < 0 || taskIndex >= static_cast<int>(_weeklyMissionGem->Tasks.size())) {
        return;
    }
    const int stage = _currentDisplayStage;
    if (!_weeklyMissionGem->ClaimTaskReward(taskIndex, stage)) {
        return;
    }
    std::optional<RewardResult> result;
    const bool stageEnded =
        _weeklyMissionGem->IsStageCompleted(stage) && _weeklyMissionGem->IsStageRewardClaimed(stage);
    if (stageEnded) {
        // The cup's reward is granted with the claim and saved in the same frame.
        if (const auto rewards = WeeklyMissionHelper::GetGemRewards(std::to_string(stage))) {
            result = ControllerManager::OpenClaimRewards(*rewards);
        }
        ReportCoins(result, true);
        TAManager::WeeklyMissionRewardClaim(WeeklyMissionType::Type1, stage);
        _isPlayingAnimation = true;
    }
    _controller->CheckStageCompletion();
    _controller->SaveData();
    PostButton(HomeButtonType::WeeklyMission1);
    UpdateSingleTaskBreathing(taskIndex);
    FlyGemToCup(taskIndex, stageEnded, result);
}

void WeeklyMission1View::FlyGemToCup(int taskIndex, bool stageEnded, const std::optional<RewardResult>& result) {
    const int stage = _currentDisplayStage;
    const int claimed = _weeklyMissionGem->GetTaskClaimedCount(stage);
    const Ref<WeeklyMissionTaskItem> row = RowOf(taskIndex);
    const std::vector<Ref<GameObject>>& cup = _cupGemsList[stage - 1];
    const Action<> land = Game::Bind(this, [this, taskIndex, stage, claimed, stageEnded, result] {
        if (const Ref<WeeklyMissionTaskItem> item = RowOf(taskIndex)) {
            item->Init(_weeklyMissionGem->Tasks[taskIndex], taskIndex, _currentDisplayStage,
                       [this](int index) { OnTaskItemClicked(index); });
        }
        // Gems that land together each spark on their own slot.
        UpdateCupGems();
        const std::vector<Ref<GameObject>>& slots = _cupGemsList[stage - 1];
        if (claimed >= 1 && claimed <= static_cast<int>(slots.size())) {
            Spark(slots[claimed - 1]);
        }
        if (stageEnded) {
            StageEnd(result);
        } else {
            _isPlayingAnimation = false;
        }
    });
    if (!row || !row->GemObj() || claimed < 1 || claimed > static_cast<int>(cup.size())) {
        land();
        return;
    }
    const Ref<GameObject> copy = ResManager::PrefabInstantiate("Alert/Common/WeeklyMission/MissionGem", Node());
    if (!copy) {
        land();
        return;
    }
    copy->SetName("GemCopy_Flying");
    const SpritePtr gem = WebpAtlasManager::Instance().GetSprite("MissionAtlas", GemSpriteName(stage));
    for (const char* part : {"Gem", "Shadow"}) {
        if (const auto image = copy->Find<Image>(part)) {
            image->SetSprite(gem);
        }
    }
    copy->SetLocalPosition(Node().ToLocal(row->GemObj()->Position()));
    copy->SetLocalScale(1.f);
    copy->SetAsLastSibling();
    const Vec3 target = Node().ToLocal(cup[claimed - 1]->Position());
    Tween::Sequence(copy)
        .Id(kGemFlyId)
        .Append(Fly(copy, target, kGemFlight))
        .Insert(kGemFlight / 2, Tween::Scale(copy, 0.2f, kGemFlight / 2).Ease(Ease::InBack))
        .OnComplete(SelfContained([copy, land] {
            copy->Destroy();
            land();
        }))
        .OnKill(SelfContained([copy] { copy->Destroy(); }));
}

void WeeklyMission1View::StageEnd(const std::optional<RewardResult>& result) {
    PresentRewards(result, "Other/RewardText_WeeklyMission1", Game::Bind(this, [this] {
                       PlayPillarGemEffect(_currentDisplayStage, Game::Bind(this, [this] {
                                               ClaimFinalReward();
                                               DoStageToggleChanged(_currentDisplayStage + 1);
                                               _isPlayingAnimation = false;
                                           }));
                   }));
}

void WeeklyMission1View::PlayPillarGemEffect(int stage, const Action<>& onComplete) {
    if (stage < 1 || stage > static_cast<int>(_pillarGemList.size())) {
        onComplete();
        return;
    }
    const Ref<GameObject> gem = _pillarGemList[stage - 1];
    const Ref<GameObject> copy = gem->Clone(Node());
    copy->SetLocalPosition(Node().ToLocal(gem->Position()));
    copy->SetLocalScale(0.f);
    copy->SetActive(true);
    constexpr float kStep = 2.0f / 15;
    Tween::Sequence(copy)
        .Id(kPillarId)
        .Append(Tween::Scale(copy, 3.6f, kStep).Ease(Ease::OutQuad))
        .Append(Tween::Scale(copy, 2.4f, kStep).Ease(Ease::InOutQuad))
        .Append(Tween::Scale(copy, 3.3f, kStep).Ease(Ease::InOutQuad))
        .Append(Tween::Scale(copy, 3.0f, kStep).Ease(Ease::OutQuad))
        .Append(Tween::Scale(copy, 1.0f, kStep).Ease(Ease::OutQuad))
        .OnComplete(SelfContained([gem, copy, onComplete] {
            copy->Destroy();
            Spark(gem);
            onComplete();
        }))
        .OnKill(SelfContained([copy] { copy->Destroy(); }));
}

void WeeklyMission1View::ClaimFinalReward() {
    if (!_weeklyMissionGem || _weeklyMissionGem->FinalRewardClaimed || !_weeklyMissionGem->IsAllCupRewardsClaimed()) {
        return;
    }
    _weeklyMissionGem->ClaimFinalReward();
    // Granted before the save, in the same frame: a kill keeps both or neither.
    const auto rewards = WeeklyMissionHelper::GetGemFinalRewards();
    const std::optional<RewardResult> result = rewards ? ControllerManager::OpenClaimRewards(*rewards) : std::nullopt;
    _controller->SaveData();
    TAManager::WeeklyMissionRewardClaim(WeeklyMissionType::Type1, WeeklyMissionGem::StageCount + 1);
    PostButton(HomeButtonType::WeeklyMission1);
    ReportCoins(result, true);
    PresentRewards(result, "Other/RewardText_WeeklyMission1", [] {});
}

void WeeklyMission1View::Leave() {
    if (_weeklyMissionGem) {
        _weeklyMissionGem->ClaimFinalReward();
        PostButton(HomeButtonType::WeeklyMission1);
        _controller->SaveData();
    }
    BaseView::OnCloseClicked();
}

}  // namespace Game::WeeklyMission
