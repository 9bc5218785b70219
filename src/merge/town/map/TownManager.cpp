/*
 * Places the town's buildings, keeps their nodes by id, and plays what follows a finished task as
 * a chain. MergeEvent_BuildUpgrade starts a routine that swaps the building's model, then hands
 * over to the story, the level gains and the unlocked buildings. MergeData holds both what the
 * player has and what has been shown, and the gap between them decides whether another link runs.
 * The zoom controller must be set, and InitBuilding run, before EnterTown can aim the camera.
 * Apart from this chain, a train passes at intervals while its chunk is visible.
 */
#include "merge/town/map/TownManager.h"

#include "app/data/AppInfo.h"
#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/util/PraiseHelper.h"
#include "app/views/AlertManager.h"
#include "assets/AddressableRes.h"
#include "assets/Device.h"
#include "assets/sound/SoundManager.h"
#include "economy/presentation/Stagecraft.h"
#include "engine/animation/Animation.h"
#include "framework/runtime/ZDEventCenter.h"
#include "home/guides/GuideMainData.h"
#include "merge/config/MergeBuildingTaskConf.h"
#include "merge/config/MergeConstant.h"
#include "merge/config/MergeExpConf.h"
#include "merge/state/MergeData.h"
#include "merge/town/map/BuildingNode.h"
#include "merge/town/map/ZoomController.h"
#include "merge/town/story/MergePlotConfig.h"
#include "merge/town/story/MergePlotView.h"
#include "merge/town/tasks/MergeLevelUpView.h"
#include "merge/town/tasks/MergeTaskUnlockView.h"

namespace Game {
namespace {

using namespace MergeConstant;
using Stagecraft::Frames;

constexpr float kGlideSeconds = 0.5f;

}  // namespace

// The map grows with the highest unlocked building: below MinArea1BuildID it ends with the first
// area, below MinArea2BuildID with the second, and otherwise it is whole. An old town user skips
// the first step and so gets at least the second area.
int TownManager::GetMaxBuildID() {
    const int unlocked = MergeData::Current().MaxBuildID;
    if (!DataManager::SharedAppInfo().IsTownOldUser() && unlocked < MinArea1BuildID) {
        return MaxArea1BuildID;
    }
    return unlocked < MinArea2BuildID ? MaxArea2BuildID : MaxBuildID;
}

bool TownManager::IsDefaultBuild(int buildingID) {
    return buildingID == DefaultBuildId.front() ||
           (!Device::IsLowMem3000() && std::ranges::count(DefaultBuildId, buildingID) > 0);
}

int TownManager::GetBuildingLevel(int buildingID) {
    return MergeData::Current().GetBuildLevelById(buildingID);
}

std::string TownManager::GetBuildingPrefab(int buildingID, int level) {
    return fmt::format("Merge/MergeScene/Builds/Build{0}/Build_{0}_{1}", buildingID, level);
}

bool TownManager::HasUnlockBuild() {
    return MergeData::Current().DisplayMaxBuildID < MergeData::Current().MaxBuildID;
}

void TownManager::RestoreInterface() {
    ZDEventCenter::Instance().PostEvent(DataConstant::MergeEvent_ShowTip);
    ZDEventCenter::Instance().PostEvent(DataConstant::Event_HomeUIMoveIn);
}

void TownManager::Awake() {
    Global<Ref<TownManager>>() = this;
    ZDEventCenter& events = ZDEventCenter::Instance();
    // All three handlers cast their argument to int, so an event posted with another type makes
    // std::any_cast throw.
    events.AddListener(DataConstant::MergeEvent_BuildUpgrade, Bind(this, &TownManager::OnUpdateBuildLevel));
    events.AddListener(DataConstant::MergeEvent_BecameVisible, Bind(this, &TownManager::ChuckBecameVisible));
    events.AddListener(DataConstant::MergeEvent_BecameInvisible, Bind(this, &TownManager::ChuckBecameInVisible));
}

void TownManager::OnDestroy() {
    ZDEventCenter::Instance().RemoveListeners(*this);
}

void TownManager::SetZoomController(const Ref<ZoomController>& zoomController) {
    _zoomController = zoomController;
    _zoomController->SetExtraHeight(_extraHeight);
}

void TownManager::InitBuilding() {
    // An id whose model cannot be made is skipped. With MaxBuildID at 5, buildings 1 to 5 are
    // unlocked and those from 6 on get a lock status.
    for (int id = 1; id <= GetMaxBuildID(); ++id) {
        if (const Ref<BuildingNode> building = UpdateBuild(id)) {
            id > MergeData::Current().MaxBuildID ? building->SetLockStatus(IsDefaultBuild(id)) : building->Unlock();
        }
    }
}

// Finds the old model before making the new one, since both go by the same name under the root.
// The old one is destroyed only once the new one exists, so a failed load keeps the present model
// and its entry in _allBuildings. After a success, a node fetched earlier belongs to the destroyed
// model and must be fetched again.
Ref<BuildingNode> TownManager::UpdateBuild(int buildID) {
    const int level = GetBuildingLevel(buildID);
    const Ref<GameObject> old = BuildingsRoot()->Find(std::to_string(buildID));
    const Ref<GameObject> model = Instantiate(GetBuildingPrefab(buildID, level), BuildingsRoot());
    if (!model) {
        return nullptr;
    }
    if (old) {
        old->DestroyNow();
    }
    model->SetName(std::to_string(buildID));
    const Ref<BuildingNode> building = model->Child<BuildingNode>(std::to_string(level));
    building->Init(buildID, level);
    building->SetSortOrder();
    return _allBuildings[buildID] = building;
}

Ref<BuildingNode> TownManager::GetBuildingNode(int buildID) const {
    const auto found = _allBuildings.find(buildID);
    return found == _allBuildings.end() ? nullptr : found->second;
}

Ref<BuildingNode> TownManager::EnterTown(bool isBuild) {
    const MergeData& merge = MergeData::Current();
    const int target = isBuild && merge.GetMinAllowBuildId() >= 1 ? merge.GetMinAllowBuildId() : merge.MaxBuildID;
    if (isBuild) {
        // The size comes before the position, because LookDefaultPosition clamps to limits that
        // depend on it.
        _zoomController->SetCameraSize(TownViewShowSize);
    } else {
        ZDEventCenter::Instance().PostEvent(DataConstant::MergeEvent_ShowTip);
    }
    LookDefaultPosition(target);
    StartRoutine(RunTrain());
    return isBuild ? GetBuildingNode(target) : nullptr;
}

void TownManager::LookDefaultPosition(int buildId) const {
    // A little above the building, so that the labels of the row behind it clear the counters' timers.
    constexpr Vec2 kAboveBuilding(0, 1.4f);
    if (const Ref<BuildingNode> building = GetBuildingNode(buildId)) {
        _zoomController->SetCameraPosition(building->UpLookPositon() + kAboveBuilding);
    }
}

void TownManager::GlideTo(const BuildingNode& building, float seconds) const {
    _zoomController->CameraMoveTo(building.UpLookPositon(), TownDefaultSize, seconds);
}

void TownManager::PlayGuildUnlockReady() const {
    if (const Ref<BuildingNode> building = GetBuildingNode(MergeData::Current().MaxBuildID)) {
        GlideTo(*building, 1);
    }
}

Ref<GameObject> TownManager::GetBuildUnlockBtn() const {
    const Ref<BuildingNode> building = GetBuildingNode(MergeData::Current().MaxBuildID);
    if (!building) {
        Log::Info("GetBuildUnlockBtn buildingNode null");
        return nullptr;
    }
    const auto view = building->ShowingView().As<MergeTaskUnlockView>();
    if (!view) {
        Log::Info("GetBuildUnlockBtn unlock view null");
        return nullptr;
    }
    return view->UnlockBtn();
}

void TownManager::OnUpdateBuildLevel(const std::any& orderId) {
    const int buildId = MergeBuildingTaskConf::Get().GetBuildId(std::any_cast<int>(orderId));
    const Ref<BuildingNode> building = GetBuildingNode(buildId);
    if (!building) {
        return;
    }
    // Set before the routine starts, which takes its building from here. CheckUnlockBuild reads it
    // again at the end of the chain.
    _currentUpgradeBuildID = buildId;
    _playingBuildUpgrade = true;
    building->SetTipActive(false);
    building->SetPlayingUpgrade(true);
    GlideTo(*building, kGlideSeconds);
    StartRoutine(PlayUpgradeAnimation(std::any_cast<int>(orderId)));
    if (MergeData::Current().IsFinishAllBuildTask(buildId)) {
        PraiseHelper::MergeBuildPrepare(buildId);
    }
}

// The camera glides for 0.5 seconds, the effect plays over the old model for 35 frames, and the
// new model then stands for 200 frames before the chain goes on. The effect is removed 2.5 seconds
// later, when the next link may already be running.
Routine TownManager::PlayUpgradeAnimation(int orderId) {
    constexpr float kHammerTimes[] = {0, 1, 2};
    constexpr float kAfterglowSeconds = 2.5f;
    const int buildId = _currentUpgradeBuildID;
    for (const float time : kHammerTimes) {
        SoundManager::DelayPlayEffect(SoundEffect::Merge_Build, time);
    }
    co_await Seconds(kGlideSeconds);

    const Ref<BuildingNode> old = GetBuildingNode(buildId);
    const Vec3 place = old->Node().Position() + Vec3(old->AnimationOffset, 0);
    // Parented to the manager and not to the building, whose model is destroyed while the effect
    // still plays.
    const Ref<GameObject> effect = Stagecraft::Spawn(AddressableRes::Merge_BuildLevelUp, &Node(), place);
    effect->SetLocalScale(old->AnimationScale);
    old->SortOver(*effect);
    co_await Seconds(Frames(35));

    UpdateBuild(buildId);
    // Fetched from the map and not taken from UpdateBuild's result, which is null when the model
    // could not be made. The old node is then still there to finish with.
    const Ref<BuildingNode> building = GetBuildingNode(buildId);
    building->Node().SetActive(true);
    // The flag set in OnUpdateBuildLevel was on the old node, so the new one needs it too.
    building->SetPlayingUpgrade(true);
    co_await Seconds(Frames(200));

    building->Unlock();
    building->SetPlayingUpgrade(false);
    _playingBuildUpgrade = false;
    ShowMergePlotView(orderId);
    if (const GuideMainData& guides = GuideMainData::Instance(); guides.HasMergeGuide(GuideID::UnlockBuild)) {
        guides.GuideFinish(GuideID::UnlockBuild);
    }
    co_await Seconds(kAfterglowSeconds);
    effect->Destroy();
}

void TownManager::ShowMergePlotView(int orderId) {
    // The tutorial goes on from here.
    constexpr int kTutorialTask = 40010101;
    if (orderId == kTutorialTask) {
        return RestoreInterface();
    }
    // The view is null when the task has no story and also when none could be opened. Both cases
    // go on to the levels, so the chain does not stall.
    const auto view = MergePlotConfig::HavePlot(orderId)
                          ? AlertManager::Instance().PopView<MergePlotView>(AlertType::MergePlotView)
                          : nullptr;
    if (view) {
        view->Init(orderId);
    } else {
        Log::Info("没有剧情!!!!!");
        CheckPlayLevelUp();
    }
}

// Presents one level per pass, and the view's OnCheckPlayLevelUp calls back for the next. With
// level 3 shown and 5 reached, it opens for 4 and then looks again. When nothing is left, or no
// view opens, it goes on to the buildings.
bool TownManager::CheckPlayLevelUp() {
    MergeData& merge = MergeData::Current();
    const int level = merge.DisplayMergeLevel;
    Log::Info("CheckPlayLevelUp: {0} >= {1}", level, merge.MergeLevel);
    const auto view = level < merge.MergeLevel
                          ? AlertManager::Instance().PopView<MergeLevelUpView>(AlertType::MergeLevelUpView)
                          : nullptr;
    if (!view) {
        return CheckUnlockBuild();
    }
    const MergeExpConf& levels = MergeExpConf::Get();
    // Rewards, energy and gold are looked up by the level being left: a rise from 3 to 4 uses the
    // entries of 3.
    view->Init(level + 1, levels.GetRewards(level), levels.GetEnergy(level), levels.GetGold(level));
    merge.DisplayLevelFinished();
    view->OnCheckPlayLevelUp += Bind(this, [this] { CheckPlayLevelUp(); });
    return true;
}

bool TownManager::CheckUnlockBuild() {
    MergeData& merge = MergeData::Current();
    Log::Info("CheckUnlockBuild: {0} >= {1}", merge.DisplayMaxBuildID, merge.MaxBuildID);
    // Worked out afresh on each pass, so the pass that finds nothing left also clears the flag.
    _playingUnlockBuild = HasUnlockBuild();
    if (_playingUnlockBuild) {
        merge.DisplayUnlockBuildFinished();
        // The id is read after DisplayUnlockBuildFinished has updated it, so the order of these
        // two lines matters.
        StartRoutine(DisplayUnlockBuild(merge.DisplayMaxBuildID));
        return true;
    }
    if (merge.IsFinishAllBuildTask(_currentUpgradeBuildID)) {
        PraiseHelper::MergeTryShowAppReview(_currentUpgradeBuildID);
    }
    RestoreInterface();
    return false;
}

// Both branches last 0.5 + 1.6 + 0.1 = 2.2 seconds. The closing CheckUnlockBuild starts this
// routine again for the next building or, with none left, ends the chain.
Routine TownManager::DisplayUnlockBuild(int displayBuildID) {
    constexpr float kCloudSeconds = 1.6f;
    constexpr float kPauseSeconds = 0.1f;
    // A building off this map shows nothing, and the next one still waits its turn.
    if (const Ref<BuildingNode> building = GetBuildingNode(displayBuildID)) {
        GlideTo(*building, kGlideSeconds);
        co_await Seconds(kGlideSeconds);
        building->PlayUnlockAnimation();
        co_await Seconds(kCloudSeconds);
        building->Unlock();
    } else {
        co_await Seconds(kGlideSeconds + kCloudSeconds);
    }
    co_await Seconds(kPauseSeconds);
    CheckUnlockBuild();
}

Ref<Animation> TownManager::TrainAnimation() const {
    if (!BuildingsRoot()->Find("train")) {
        Stagecraft::Spawn(AddressableRes::Merge_Train, BuildingsRoot())->SetName("train");
    }
    return BuildingsRoot()->Child<Animation>("train");
}

// Tries first after a random wait of 4 to 30 seconds, then every 30. A pass that falls due while
// the railway's chunk is out of sight is dropped, not put off.
Routine TownManager::RunTrain() {
    constexpr int kRailwayChunk = 2000;
    constexpr int kIntervalSeconds = 30;
    constexpr int kEarliestSeconds = 4;
    if (Device::ISLow()) {
        co_return;
    }
    co_await Seconds(static_cast<float>(Random::Decor().Range(kEarliestSeconds, kIntervalSeconds)));
    for (;;) {
        if (IsChuckVisible(kRailwayChunk)) {
            TrainAnimation()->Play("Pass");
        }
        co_await Seconds(kIntervalSeconds);
    }
}

}  // namespace Game
