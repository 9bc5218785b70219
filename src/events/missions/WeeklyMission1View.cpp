/*
 * Runs the gem mission's view: task rows for one stage at a time, a cup per stage that fills with
 * gems, and a pillar gem per finished stage. StartInit caches the nodes and the record, and
 * ReinvokeInOnEnable picks a stage and redraws. A claim changes and saves the record first; the
 * gem flight, the reward display, the pillar gem and the move to the next stage then follow as a
 * chain of callbacks. While a finished stage plays out, _isPlayingAnimation keeps the stage
 * toggles from interfering.
 */
#include "events/missions/MissionViews.h"

#include <array>

#include "app/time/UtcTimeUtil.h"
#include "app/views/AlertManager.h"
#include "app/widgets/PaticleHelper.h"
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
#include "home/screen/HomeButtonType.h"
#include "home/tasks/ControllerManager.h"
#include "services/analytics/TAManager.h"

namespace Game::WeeklyMission {

namespace {

using enum WeeklyMissionTaskStatus;

// FlyGemToCup starts the shrinking at half of this time, so flight and shrinking end together: 1/3
// of flight, then 1/3 of flight while shrinking.
constexpr float kGemFlight = 2.0f / 3;

}  // namespace

// The gem mission.

void WeeklyMission1View::OnEnable() {
    MissionViewBase::OnEnable();
    // The routine loops without end, so it has to be stopped by hand; StopEffects does that on
    // disable and destroy.
    _idleAnimationCo = StartRoutine(PlayIdleAnimation());
}

// Prepares the five pictures for the light sweep. It can be called repeatedly: a picture that
// already carries its own clone is not cloned again, just reset to the resting state.
void WeeklyMission1View::InitLightMaterial() {
    constexpr std::array kPictures = {"Container/CupRoot/Stage1/CupRoot/Cup", "Container/CupRoot/Stage2/CupRoot/Cup",
                                      "Container/CupRoot/Stage3/CupRoot/Cup", "Container/CupRoot/Stage4/CupRoot/Cup",
                                      "Container/CupRoot/Box"};
    // Pairs with kPictures by index, so both arrays must keep the same order and length.
    const std::array materials = {&_cup1Material, &_cup2Material, &_cup3Material, &_cup4Material, &_boxMaterial};
    for (size_t at = 0; at < kPictures.size(); ++at) {
        MaterialPtr& material = *materials[at];
        const auto image = Find<Image>(kPictures[at]);
        const MaterialPtr shared = image ? image->GetMaterial() : nullptr;
        // A picture without the light's material shows no sweep.
        if (!shared || shared->GetShader() != Shader::FlowLight) {
            material = nullptr;
            continue;
        }
        // The template's material is shared by every picture that names it; each sweep needs its own.
        if (shared != material) {
            material = shared->Clone();
            image->SetMaterial(material);
        }
        material->SetFloat("_Alpha", 1);
        // The sweep in PlayLightAnimation also ends at -1, so a picture looks the same before its
        // first sweep and after each one.
        material->SetTextureOffset("_FLowLightTex", {-1, 0});
    }
}

// Moves the light across one picture by sliding the texture offset from 1 to -1. A null material,
// left by InitLightMaterial for an unsuitable picture, is skipped, so callers need not test for
// it.
void WeeklyMission1View::PlayLightAnimation(const MaterialPtr& material) {
    constexpr float kSweep = 1.5f;
    if (!material) {
        return;
    }
    Tween::Value(this, 1, -1, kSweep, [material](float x) {
        material->SetTextureOffset("_FLowLightTex", {x, 0});
    }).Id(_mission1LightTweenId);
    material->SetFloat("_Alpha", 1);
}

void WeeklyMission1View::StopPlayIdleAnimation() {
    Log::Info("StopPlayIdleAnimation");
    _idleAnimationCo.Stop();
    // Dropping the handle as well leaves nothing to stop on a second call, which happens when the
    // view is disabled and then destroyed.
    _idleAnimationCo = {};
}

Routine WeeklyMission1View::PlayIdleAnimation() {
    constexpr float kShortestPause = 2;
    constexpr float kLongestPause = 4.5f;
    // Slightly longer than the 1.5 of a sweep, so one cup's light has finished before the next
    // cup's begins.
    constexpr float kStep = 1.6f;
    InitLightMaterial();
    co_await NextFrame();
    // Repeated a frame later so that a material put on a picture in the meantime also gets its own
    // clone.
    InitLightMaterial();
    for (;;) {
        // The pause is drawn anew for each round. With cups starting at 0, 1.6, 3.2 and 4.8 and
        // the box at 6.4, the next round starts between 8.4 and 10.9. The shortest pause still
        // outlasts the box's sweep, which has no wait of its own.
        co_await Seconds(Random::Decor().Range(kShortestPause, kLongestPause));
        for (const MaterialPtr* material : {&_cup1Material, &_cup2Material, &_cup3Material, &_cup4Material}) {
            PlayLightAnimation(*material);
            co_await Seconds(kStep);
        }
        PlayLightAnimation(_boxMaterial);
    }
}

// Judges the task by the stage on display. Only the upper bound is tested, so the index must not
// be negative.
bool WeeklyMission1View::IsClaimable(int taskIndex) const {
    return _weeklyMissionGem && taskIndex < static_cast<int>(_weeklyMissionGem->Tasks.size()) &&
           _weeklyMissionGem->Tasks[taskIndex].GetTaskStatus(_currentDisplayStage) == CanClaim;
}

void WeeklyMission1View::StartInit() {
    MissionViewBase::StartInit();
    _controller = &WeeklyMissionController::Instance();
    WeeklyMissionData* data = _controller->Data();
    // Returning here leaves _weeklyMissionGem unassigned; ReinvokeInOnEnable and the claim methods
    // test it before they touch the record.
    if (!data || !data->GemData) {
        Log::Error("WeeklyMission1View: 找不到 Controller 或 WeeklyMissionGem 数据");
        return;
    }
    // A borrowed pointer: the data keeps ownership, so it is valid only as long as the controller
    // holds this data.
    _weeklyMissionGem = data->GemData.get();
    BindStages(WeeklyMissionGem::StageCount);
    // Elsewhere a row's index is taken as the task index and a pillar gem's index as its stage
    // minus one. That holds only if the template has all the nodes, since a missing one is not
    // given a placeholder.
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
        // Added even when no slot was found, so that index n - 1 is the cup of stage n in any
        // case.
        _cupGemsList.push_back(std::move(cup));
    }
    BindClock("Container/MissionRoot/TimeRoot/Time");
}

void WeeklyMission1View::ReinvokeInOnEnable() {
    MissionViewBase::ReinvokeInOnEnable();
    if (!_weeklyMissionGem) {
        return;
    }
    RefreshLanguage();
    // A stage with a reward waiting to be claimed is shown before the lowest unfinished one; a
    // result of zero or less means there is none.
    const int claimable = _weeklyMissionGem->GetHasTaskRewardStage();
    const int stage = claimable > 0 ? claimable : _weeklyMissionGem->GetMinIncompleteStage();
    SetStageState(stage, true);
    // Has to run before PlayTaskShowEffect, because it sets the displayed stage and decides which
    // rows are active.
    RefreshMissionsItems(stage);
    PlayTaskShowEffect();
    UpdatePillarGems();
    UpdateCupGems();
    StartGuide([] { return GuideMainData::Instance().WeeklyMission1GuideConfig(); });
    const WeeklyMissionData& data = *_controller->Data();
    UpdataTimeTxt(data.ShownRemain(data.EndTime - UtcTimeUtil::Now()));
    Log::Info("WeeklyMission1View: ReinvokeInOnEnable");
}

void WeeklyMission1View::OnShowCompleted() {
    MissionViewBase::OnShowCompleted();
    for (const Ref<GameObject>& row : _missionsNodes) {
        if (const auto item = row->Get<WeeklyMissionTaskItem>()) {
            item->OnShowCompleted();
        }
    }
    // Picks up a final reward still due when the last cup was claimed and saved but the view went
    // away before StageEnd reached it. ClaimFinalReward returns by itself when nothing is due.
    ClaimFinalReward();
}

void WeeklyMission1View::OnDisable() {
    StopEffects();
    MissionViewBase::OnDisable();
}

void WeeklyMission1View::OnDestroy() {
    StopEffects();
    MissionViewBase::OnDestroy();
}

// Ends what the view has running, found by tween id. Both OnDisable and OnDestroy call it, so it
// must tolerate being run twice.
void WeeklyMission1View::StopEffects() {
    KillTaskShowEffect();
    KillBreathingEffect(_breathingEffectTweenId);
    for (const std::string_view id : {_doTweenGemFlyId, _pillarGemEffectTweenId, _weeklyMissionDoTweenId}) {
        Tween::KillById(id);
    }
    StopPlayIdleAnimation();
    Tween::KillById(_mission1LightTweenId);
    // A killed flight does not get to the landing callback that clears this flag; left set, it
    // would block the stage toggles when the view is shown again.
    _isPlayingAnimation = false;
}

// Handles the player's toggles and ignores them during the end of a stage. StageEnd calls
// DoStageToggleChanged directly, since the flag is still set at that point.
void WeeklyMission1View::OnStageToggleChanged(int stage) {
    if (!_isPlayingAnimation) {
        DoStageToggleChanged(stage);
    }
}

void WeeklyMission1View::DoStageToggleChanged(int stage) {
    // StageEnd asks for the displayed stage plus one. After the last stage that is StageCount + 1,
    // which is dropped here, so the last stage stays on display.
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
    // Set before the loop because RefreshSingleTaskItem reads the stage from this field.
    _currentDisplayStage = stage;
    const std::vector<WeeklyMissionTask>& tasks = _weeklyMissionGem->Tasks;
    for (size_t at = 0; at < _missionsNodes.size(); ++at) {
        // Rows without a task are hidden: with five nodes and four tasks, the node at index 4 is
        // switched off.
        const bool shown = at < tasks.size();
        _missionsNodes[at]->SetActive(shown);
        if (shown) {
            RefreshSingleTaskItem(static_cast<int>(at));
        }
    }
}

// Expects the record to be set, which the callers ensure. RowOf returns null for a negative index,
// so the task list is not indexed with one.
void WeeklyMission1View::RefreshSingleTaskItem(int taskIndex) {
    if (const Ref<WeeklyMissionTaskItem> item = RowOf(taskIndex);
        item && taskIndex < static_cast<int>(_weeklyMissionGem->Tasks.size())) {
        item->Init(_weeklyMissionGem->Tasks[taskIndex], taskIndex, _currentDisplayStage,
                   [this](int index) { OnTaskItemClicked(index); });
    }
}

Ref<WeeklyMissionTaskItem> WeeklyMission1View::RowOf(int taskIndex) const {
    return taskIndex >= 0 && taskIndex < static_cast<int>(_missionsNodes.size())
               ? _missionsNodes[taskIndex]->Get<WeeklyMissionTaskItem>()
               : nullptr;
}

std::string WeeklyMission1View::GetGemIconSpriteName() const {
    return GemSpriteName(_currentDisplayStage);
}

SpritePtr WeeklyMission1View::GetWeeklyMissionSprite(const std::string& name) {
    return WebpAtlasManager::Instance().GetSprite("MissionAtlas", name);
}

// Gems fill a cup from the first slot on, by number of claims and not by task: two claimed tasks
// light slots 0 and 1, whichever tasks they were.
void WeeklyMission1View::UpdateCupGems() const {
    for (size_t at = 0; at < _cupGemsList.size(); ++at) {
        const int claimed = _weeklyMissionGem->GetTaskClaimedCount(static_cast<int>(at) + 1);
        for (size_t slot = 0; slot < _cupGemsList[at].size(); ++slot) {
            _cupGemsList[at][slot]->SetActive(static_cast<int>(slot) < claimed);
        }
    }
}

// Lights just the newest gem when a flight lands, without touching the other slots. With three
// tasks claimed, that is the slot at index 2.
void WeeklyMission1View::UpdateSingleCupGem(int stage) const {
    if (stage < 1 || stage > static_cast<int>(_cupGemsList.size()) || !_weeklyMissionGem) {
        return;
    }
    const std::vector<Ref<GameObject>>& cup = _cupGemsList[stage - 1];
    const int claimed = _weeklyMissionGem->GetTaskClaimedCount(stage);
    if (claimed < 1 || claimed > static_cast<int>(cup.size())) {
        return;
    }
    Log::Info("UpdateSingleCupGem: stage {}, claimedCount {}", stage, claimed);
    cup[claimed - 1]->SetActive(true);
}

void WeeklyMission1View::UpdatePillarGems() const {
    for (size_t at = 0; at < _pillarGemList.size(); ++at) {
        _pillarGemList[at]->SetActive(_weeklyMissionGem->IsStageRewardClaimed(static_cast<int>(at) + 1));
    }
}

void WeeklyMission1View::PlayTaskShowEffect() {
    // The breathing tweens are stopped before the rows come in and started again from the
    // callback, so the two effects do not run on the same rows together.
    KillBreathingEffect(_breathingEffectTweenId);
    ShowRows(*this, _missionsNodes, _taskShowEffectTweenId, Game::Bind(this, [this] {
        for (const Ref<GameObject>& row : _missionsNodes) {
            if (const auto item = row->Get<WeeklyMissionTaskItem>(); item && row->IsActiveSelf()) {
                item->OnShowCompleted();
            }
        }
        PlayBreathingEffectForCompletedTasks(_breathingEffectTweenId);
    }));
}

void WeeklyMission1View::KillTaskShowEffect() const {
    Tween::KillById(_taskShowEffectTweenId);
}

void WeeklyMission1View::OnTaskItemClicked(int taskIndex) {
    if (!_weeklyMissionGem || taskIndex < 0 || taskIndex >= static_cast<int>(_weeklyMissionGem->Tasks.size())) {
        return;
    }
    const int stage = _currentDisplayStage;
    // A refused claim ends here, before anything is granted, saved or animated, so a click on a
    // row that cannot be claimed has no effect.
    if (!_weeklyMissionGem->ClaimTaskReward(taskIndex, stage)) {
        return;
    }
    std::optional<RewardResult> result;
    const bool stageEnded =
        _weeklyMissionGem->IsStageCompleted(stage) && _weeklyMissionGem->IsStageRewardClaimed(stage);
    if (stageEnded) {
        // The cup's reward is granted with the claim and saved in the same frame, once in the mission's window.
        const auto rewards =
            _controller->Data()->Pays(stage) ? WeeklyMissionHelper::GetGemRewards(std::to_string(stage)) : std::nullopt;
        // Without rewards the result stays empty, yet the claim is still saved and the stage still
        // plays to its end.
        if (rewards) {
            result = ControllerManager::OpenClaimRewards(*rewards);
        }
        ReportCoins(result, true);
        TAManager::WeeklyMissionRewardClaim(WeeklyMissionType::Type1, stage);
        // Set just for the claim that finishes a stage; after other claims the toggles stay usable
        // while the gem flies.
        _isPlayingAnimation = true;
    }
    // The save comes before the flight, so an interrupted animation cannot undo the claim.
    _controller->SaveData();
    DispatchUpdateHotButton();
    FlyGemToCup(taskIndex, stageEnded, result);
}

void WeeklyMission1View::FlyGemToCup(int taskIndex, bool stageEnded, const std::optional<RewardResult>& result) {
    const int stage = _currentDisplayStage;
    // The count already includes the claim just made, so the gem's target is the slot at claimed -
    // 1: the third claim flies to index 2.
    const int claimed = _weeklyMissionGem->GetTaskClaimedCount(stage);
    const Ref<WeeklyMissionTaskItem> row = RowOf(taskIndex);
    const std::vector<Ref<GameObject>>& cup = _cupGemsList[stage - 1];
    const Ref<GameObject> slot = claimed >= 1 && claimed <= static_cast<int>(cup.size()) ? cup[claimed - 1] : nullptr;
    // Shared ending for a completed flight and for the two early exits below. The row, the cup and
    // the stage therefore catch up even when no gem can be shown flying.
    const Action<> land = Game::Bind(this, [this, taskIndex, slot, stageEnded, result] {
        PlayGemSpark(slot);
        RefreshSingleTaskItem(taskIndex);
        UpdateSingleCupGem(_currentDisplayStage);
        UpdateSingleTaskBreathing(taskIndex);
        if (stageEnded) {
            StageEnd(result);
        } else {
            _isPlayingAnimation = false;
        }
    });
    const Ref<GameObject> gem = row && row->Node().IsActiveSelf() ? row->GemObj() : nullptr;
    if (!gem || !gem->IsActive() || !slot) {
        land();
        return;
    }
    const Ref<GameObject> copy = ResManager::PrefabInstantiate("Alert/Common/WeeklyMission/MissionGem", Node());
    if (!copy) {
        land();
        return;
    }
    copy->SetName("GemCopy_Flying");
    const SpritePtr sprite = GetWeeklyMissionSprite(GetGemIconSpriteName());
    for (const char* part : {"Gem", "Shadow"}) {
        if (const auto image = copy->Find<Image>(part)) {
            image->SetSprite(sprite);
        }
    }
    if (const auto ground = copy->Find<Image>("GemBg")) {
        ground->SetSprite(GetWeeklyMissionSprite("MissionAtlas-Mission2-mission_bg_06"));
    }
    // The gem leaves from where the row showed it once the rows had come in.
    copy->SetLocalPosition(Node().ToLocal(row->GemStartPos));
    copy->SetLocalScale(1.f);
    copy->SetAsLastSibling();
    // The copy is a child of this view, so start and target are both converted into the view's
    // local space.
    const Vec3 target = Node().ToLocal(slot->Position());
    // Completion removes the copy and lands; a kill removes it without landing, which is enough
    // because the record was saved before the flight.
    Tween::Sequence(copy)
        .Id(_doTweenGemFlyId)
        .Append(Fly(copy, target, kGemFlight))
        .Insert(kGemFlight / 2, Tween::Scale(copy, 0.2f, kGemFlight / 2).Ease(Ease::InBack))
        .OnComplete(SelfContained([copy, land] {
            copy->Destroy();
            land();
        }))
        .OnKill(SelfContained([copy] { copy->Destroy(); }));
}

// Closes a finished stage in a fixed order: cup reward, pillar gem, final reward if due, next
// stage, and last the release of the toggles. Each of the first two steps starts the next through
// its callback.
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
    constexpr float kStarScale = 100;
    constexpr float kStep = 2.0f / 15;
    if (stage < 1 || stage > static_cast<int>(_pillarGemList.size())) {
        // The callback still has to run when there is no pillar gem, or StageEnd would stop
        // halfway with the toggles blocked.
        onComplete();
        return;
    }
    const Ref<GameObject> gem = _pillarGemList[stage - 1];
    const Vec3 at = Node().ToLocal(gem->Position());
    PaticleHelper::CreateUIPaticle(Ref<GameObject>(Node()), at, "Other/GetSparks_Tiny_Star_OverUI", kStarScale);
    // The bounce is played on a copy directly under the view; the real gem is switched on once the
    // copy has finished.
    const Ref<GameObject> copy = gem->Clone(Node());
    copy->SetLocalPosition(at);
    copy->SetLocalScale(0.f);
    copy->SetActive(true);
    // Five steps of 2/15 take 2/3 in total: the copy grows from nothing to 3.6, swings through 2.4
    // and 3.3 to 3.0, and settles at 1.
    Tween::Sequence(copy)
        .Id(_pillarGemEffectTweenId)
        .Append(Tween::Scale(copy, 3.6f, kStep).Ease(Ease::OutQuad))
        .Append(Tween::Scale(copy, 2.4f, kStep).Ease(Ease::InOutQuad))
        .Append(Tween::Scale(copy, 3.3f, kStep).Ease(Ease::InOutQuad))
        .Append(Tween::Scale(copy, 3.0f, kStep).Ease(Ease::OutQuad))
        .Append(Tween::Scale(copy, 1.0f, kStep).Ease(Ease::OutQuad))
        .OnComplete(Game::Bind(this,
                               [this, gem, copy, onComplete] {
                                   gem->SetActive(true);
                                   copy->Destroy();
                                   PlayGemSpark(gem);
                                   onComplete();
                               }))
        .OnKill(SelfContained([copy] { copy->Destroy(); }));
}

// Called both when the view has come in and at the end of each stage, so it relies on
// FinalRewardClaimed to pay no more than once and on all cups being claimed.
void WeeklyMission1View::ClaimFinalReward() {
    if (!_weeklyMissionGem || _weeklyMissionGem->FinalRewardClaimed || !_weeklyMissionGem->IsAllCupRewardsClaimed()) {
        return;
    }
    _weeklyMissionGem->ClaimFinalReward();
    // Granted before the save, in the same frame: a kill keeps both or neither. Once in the mission's window.
    const auto rewards = _controller->Data()->Pays(WeeklyMissionData::GemFinalReward)
                             ? WeeklyMissionHelper::GetGemFinalRewards()
                             : std::nullopt;
    const std::optional<RewardResult> result = rewards ? ControllerManager::OpenClaimRewards(*rewards) : std::nullopt;
    _controller->SaveData();
    // Cups are reported under their own stage number, and the final reward under the number after
    // the last cup.
    TAManager::WeeklyMissionRewardClaim(WeeklyMissionType::Type1, WeeklyMissionGem::StageCount + 1);
    DispatchUpdateHotButton();
    ReportCoins(result, true);
    PresentRewards(result, "Other/RewardText_WeeklyMission1", [] {});
}

void WeeklyMission1View::Leave() {
    if (_weeklyMissionGem) {
        // This is the record's method, not the view's ClaimFinalReward, so leaving does not go
        // through OpenClaimRewards or show a reward.
        _weeklyMissionGem->ClaimFinalReward();
        DispatchUpdateHotButton();
        _controller->SaveData();
    }
    Dismiss();
}

}  // namespace Game::WeeklyMission
