#include "events/missions/MissionViews.h"

#include "app/data/DataConstant.h"
#include "app/time/TimeUtil.h"
#include "app/time/UtcTimeUtil.h"
#include "app/views/AlertManager.h"
#include "app/widgets/ClockController.h"
#include "assets/ResManager.h"
#include "assets/atlases/WebpAtlasManager.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "economy/presentation/props/PropFactory.h"
#include "engine/core/Random.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/missions/MissionButtons.h"
#include "events/missions/MissionRows.h"
#include "events/missions/WeeklyMissionController.h"
#include "events/missions/WeeklyMissionHelper.h"
#include "events/pass/PassHelper.h"
#include "framework/language/ZDLocalizedString.h"
#include "framework/runtime/ZDEventCenter.h"
#include "home/guides/GuideMainData.h"
#include "home/hotbuttons/FlowLight.h"
#include "home/screen/HomeButtonType.h"
#include "home/screen/HomeView.h"
#include "home/tasks/ControllerManager.h"
#include "merge/guides/MergeGuideLayer.h"
#include "services/analytics/TAManager.h"

namespace Game::WeeklyMission {
namespace {

using enum WeeklyMissionTaskStatus;

constexpr const char* kGemFlyId = "DoTweenGemFlyId";
constexpr const char* kSparkId = "WeeklyMissionDoTweenId";
constexpr const char* kGemShowId = "WeeklyMission1View_TaskShowEffect";
constexpr const char* kPillarId = "WeeklyMission1View_PillarGemEffect";
constexpr const char* kPuzzleShowId = "WeeklyMission2View_TaskShowEffect";
constexpr const char* kMagnifierId = "WeeklyMission2View_MagnifierFly";
constexpr const char* kScoreId = "WeeklyMission2View_ScoreProgress";
constexpr float kRowStep = 1.0f / 15;
constexpr float kRowShow = 1.0f / 6;
constexpr float kGemFlight = 2.0f / 3;
constexpr float kMagnifierFlight = 0.5f;
constexpr float kMagnifierStep = 1.0f / 6;
constexpr int kMagnifiers = 5;
constexpr float kFollowUp = 0.8333334f;
constexpr float kScoreSeconds = 0.8333334f;
constexpr int kScoreMax = 3000;
constexpr float kArc = 500;
constexpr const char* kGemBreathId = "WeeklyMission1View_BreathingEffect";
constexpr const char* kPuzzleBreathId = "WeeklyMission2View_BreathingEffect";
constexpr const char* kLightId = "Mission1Light";
constexpr float kBreath = 1.02f;
constexpr float kBreathSeconds = 1.5f;

void PostButton(HomeButtonType type) {
    ZDEventCenter::Instance().PostEvent(DataConstant::UpdateHotButton, std::any(type), 0);
}

/// Rows fade and grow in one after another, then `shown` runs.
void ShowRows(Component& view, const std::vector<Ref<GameObject>>& rows, const char* id, Action<> shown) {
    Tween::KillById(id);
    Tween sequence = Tween::Sequence(&view).Id(id);
    for (size_t at = 0; at < rows.size(); ++at) {
        const Ref<GameObject>& row = rows[at];
        if (!row || !row->IsActiveSelf()) {
            continue;
        }
        Stagecraft::SetOpacity(*row, 0);
        row->SetLocalScale(0.f);
        const float start = static_cast<float>(at) * kRowStep;
        sequence = sequence.Insert(start, Tween::Fade(row, 1, kRowShow))
                       .Insert(start, Tween::Scale(row, 1, kRowShow).Ease(Ease::OutSine));
    }
    sequence.OnComplete(std::move(shown)).OnKill(Game::Bind(&view, [rows] {
        for (const Ref<GameObject>& row : rows) {
            if (row) {
                Stagecraft::SetOpacity(*row, 1);
                row->SetLocalScale(1.f);
            }
        }
    }));
}

/// A curved flight in the view's own space.
Tween Fly(const Ref<GameObject>& copy, Vec3 target, float seconds) {
    const Vec3 start = copy->LocalPosition();
    const Vec3 bend((start.x + target.x) / 2, (start.y + target.y) / 2 - kArc, 0);
    return Tween::LocalPath(copy, {target, start, bend}, seconds, PathType::CubicBezier).Ease(Ease::InOutQuad);
}

void Spark(const Ref<GameObject>& at) {
    if (!at) {
        return;
    }
    at->SetActive(true);
    const Ref<GameObject> spark = Stagecraft::Spawn("Other/GetSparks_MediumUI", at);
    if (spark) {
        spark->SetLocalScale(Vec3(60, 60, 1));
        Tween::After(0.4f, Game::Bind(spark, [spark] { spark->Destroy(); })).Id(kSparkId);
    }
}

}  // namespace

// What both views share.

bool MissionViewBase::IsNeedEscClick() const {
    return !IsAnimating() && !(_controller && _controller->IsInGuide()) && !_isPlayingAnimation;
}

void MissionViewBase::BindStages(int count) {
    const std::string stage = ZDLocalizedString::Localized("Common.Stage", "CommonText/CommonText.xml");
    for (int n = 1; n <= count; ++n) {
        const std::string on = fmt::format("Container/Stages/Stage{}On", n);
        const std::string off = fmt::format("Container/Stages/Stage{}Off", n);
        Stagecraft::Write(Node(), on + "/Text", Strings::Format(stage, n));
        Stagecraft::Write(Node(), off + "/Text", Strings::Format(stage, n));
        if (const Ref<GameObject> onNode = Child(on), offNode = Child(off); onNode && offNode) {
            _stagesOnList.push_back(onNode);
            _stagesOffList.push_back(offNode);
            BindButton(off, Game::Bind(this, [this, n] { OnStageToggleChanged(n); }));
        }
    }
    BindButton("Container/Helper", Game::Bind(this, [this] { OnClickHelper(); }));
}

void MissionViewBase::SetStageState(int stage, bool isOn) const {
    const int count = static_cast<int>(_stagesOnList.size());
    if (stage < 1 || stage > count || _stagesOffList.size() != _stagesOnList.size()) {
        return;
    }
    for (int n = 1; n <= count; ++n) {
        const bool shown = n == stage && isOn;
        _stagesOnList[n - 1]->SetActive(shown);
        _stagesOffList[n - 1]->SetActive(!shown);
    }
}

void MissionViewBase::BindClock(std::string_view path) {
    _clockPath = path;
    if (const auto clock = Find<ClockController>(path)) {
        clock->OnReload = clock->OnSecTickCallback = Game::Bind(this, [this] {
            if (_controller && _controller->Data()) {
                UpdataTimeTxt(_controller->Data()->EndTime - UtcTimeUtil::Now());
            }
        });
    }
}

void MissionViewBase::UpdataTimeTxt(int64_t remain) const {
    const bool running = remain > 0;
    Stagecraft::Show(Node(), _clockPath + "/Text", running);
    Stagecraft::Show(Node(), _clockPath + "/FinishedTxt", !running);
    if (running) {
        Stagecraft::Write(Node(), _clockPath + "/Text", TimeUtil::SecStringFormat_Activity(remain));
    } else if (const auto clock = Find<ClockController>(_clockPath)) {
        clock->ResetClock();
    }
}

void MissionViewBase::StartGuide(const std::function<MergeGuideCfgPtr()>& steps) {
    WeeklyMissionData* data = _controller ? _controller->Data() : nullptr;
    if (!data || data->IsFinishPlayGuide()) {
        return;
    }
    _controller->SetIsInGuide(true);
    data->SetFinishPlayGuide();
    const Ref<GameObject> missions = Child("Container/MissionRoot/Missions");
    _mergeGuideLayer =
        MergeGuideLayer::Run(steps(), SelfContained([missions](GuideButtonID id) {
                                 return id == GuideButtonID::WeeklyMission_Step1 ? missions : Ref<GameObject>();
                             }));
    if (!_mergeGuideLayer) {
        _controller->SetIsInGuide(false);
        return;
    }
    _mergeGuideLayer->SetGuideLocalizedFile("MissionText/MissionText.xml");
    _mergeGuideLayer->OnDidEndGuide += Game::Bind(this, [this] {
        _mergeGuideLayer = nullptr;
        _controller->SetIsInGuide(false);
    });
}

bool MissionViewBase::CloseExpired(Action<> finish) {
    if (_isPlayingAnimation || (_controller && _controller->IsInGuide())) {
        return false;
    }
    if (_controller && _controller->IsNeedRemain()) {
        if (const auto remain = AlertManager::Instance().PopView<MissionRemainView>(AlertType::MissionRemainView)) {
            remain->OnConfirmAction += std::move(finish);
        }
        return false;
    }
    return true;
}

void MissionViewBase::ReportCoins(const std::optional<RewardResult>& result, bool gem) {
    if (!result) {
        return;
    }
    for (size_t at = 0; at + 1 < result->Rewards.size(); at += 2) {
        if (result->Rewards[at] == static_cast<int>(PropID::Gold) && result->Rewards[at + 1] > 0) {
            TAManager::CoinsChanged(
                TAEventCoins(gem ? TACoinBonus::WeeklyMission1 : TACoinBonus::WeeklyMission2, result->Rewards[at + 1]));
        }
    }
}

void MissionViewBase::PresentRewards(const std::optional<RewardResult>& result, const char* title, Action<> done) {
    if (!result || result->Rewards.empty()) {
        done();
        return;
    }
    RewardsEffect& layer = RewardsEffect::Instance();
    layer.SetRoot(EffectMgr::GetOverAlertTransform());
    layer.ClearGetPropFlyTF();
    layer.NoResetRoot();
    layer.PlayManyRewardsAndCardPackOpen(*result, title, SelfContained([done = std::move(done)] {
        if (const Ref<HomeView> home = HomeView::Instance()) {
            home->ResetRewardEffectGetPropFlyTF();
        }
        done();
    }));
}

void MissionViewBase::PlayBreathingEffectForCompletedTasks(const char* id) {
    KillBreathingEffect(id);
    for (size_t at = 0; at < _missionsNodes.size(); ++at) {
        const Ref<GameObject>& row = _missionsNodes[at];
        if (row->IsActiveSelf() && IsClaimable(static_cast<int>(at))) {
            Tween::Scale(row, kBreath, kBreathSeconds).Ease(Ease::InOutSine).Loops(-1, LoopType::Yoyo).Id(id);
        }
    }
}

void MissionViewBase::KillBreathingEffect(const char* id) {
    Tween::KillById(id);
    for (const Ref<GameObject>& row : _missionsNodes) {
        row->SetLocalScale(1.f);
    }
}

void MissionViewBase::UpdateSingleTaskBreathing(int taskIndex) {
    if (taskIndex >= 0 && taskIndex < static_cast<int>(_missionsNodes.size())) {
        Tween::KillOf(_missionsNodes[taskIndex]);
        _missionsNodes[taskIndex]->SetLocalScale(1.f);
    }
}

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

bool WeeklyMission2View::IsClaimable(int taskIndex) const {
    const Ref<WeeklyMission2TaskItem> row = RowOf(taskIndex);
    return _weeklyMissionPuzzle && row && !row->IsLocked() &&
           taskIndex < static_cast<int>(_weeklyMissionPuzzle->Tasks.size()) &&
           _weeklyMissionPuzzle->Tasks[taskIndex].GetTaskStatus(_currentDisplayStage) == CanClaim;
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
    for (const char* id : {kGemShowId, kGemFlyId, kSparkId, kPillarId, kLightId}) {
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
    MissionViewBase::OnCloseClicked();
}

void WeeklyMission1View::OnCloseClicked() {
    if (!CloseExpired(Game::Bind(this, [this] { Leave(); }))) {
        return;
    }
    if (_controller && _controller->Data() && _controller->Data()->GetRemainTime() == 0) {
        Leave();
        return;
    }
    MissionViewBase::OnCloseClicked();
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
    for (const char* id : {kPuzzleShowId, kSparkId}) {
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
        MissionViewBase::OnCloseClicked();
        return;
    }
    ReportCoins(result, false);
    PresentRewards(result, "Other/RewardText_WeeklyMission2", Game::Bind(this, [this] {
                       RefreshRewardBox();
                       MissionViewBase::OnCloseClicked();
                   }));
}

void WeeklyMission2View::Leave() {
    if (!_weeklyMissionPuzzle) {
        MissionViewBase::OnCloseClicked();
        return;
    }
    if (_controller->Data()->GetRemainTime() == 0 && _weeklyMissionPuzzle->HasCanClaimBox()) {
        ClaimAllBoxRewards();
        return;
    }
    _weeklyMissionPuzzle->SetAllClaimed();
    PostButton(HomeButtonType::WeeklyMission2);
    _controller->SaveData();
    MissionViewBase::OnCloseClicked();
}

void WeeklyMission2View::OnCloseClicked() {
    if (!CloseExpired(Game::Bind(this, [this] { Leave(); }))) {
        return;
    }
    if (_controller && _controller->Data() && _controller->Data()->GetRemainTime() == 0) {
        Leave();
        return;
    }
    MissionViewBase::OnCloseClicked();
}

}  // namespace Game::WeeklyMission
