/*
 * Plays taps and pinches on the town's map, and prepares the building progress the map is to show.
 * Actions on a building first move the camera to it and then work out its screen point, because
 * that point depends on the camera. They need the town to be on show, so Enter comes before them,
 * while Reach and Build work on the merge data alone.
 */
#include "playtest/merge/TownPlayer.h"

#include "app/scenes/LoadingScene.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "merge/config/BuildUnlockConf.h"
#include "merge/state/MergeData.h"
#include "merge/town/map/BuildingNode.h"
#include "merge/town/map/TownManager.h"
#include "merge/town/map/ZoomController.h"
#include "playtest/merge/MergePlayer.h"

namespace Playtest {
using namespace Game;
namespace {

constexpr float kSettleSeconds = 0.6f;

const BuildingNode& Building(int buildId) {
    const Ref<TownManager>& town = TownManager::Current();
    // A missing town and an unknown building both end up as null, and so give the same error.
    const Ref<BuildingNode> building = town ? town->GetBuildingNode(buildId) : nullptr;
    if (!building) {
        throw std::runtime_error(fmt::format("building {} is not on show", buildId));
    }
    return *building;
}

}  // namespace

void TownPlayer::Reach(int buildId) {
    MergeData& merge = MergeData::Current();
    // The level goes first, since SetLevel unlocks buildings and overwrites the displayed maximum;
    // the next line then puts both maxima at this building.
    MergePlayer::SetLevel(BuildUnlockConf::Get().GetBuildUnlockLv(buildId));
    merge.MaxBuildID = merge.DisplayMaxBuildID = buildId;
}

void TownPlayer::Build(int buildId, int tasks) {
    MergeData& merge = MergeData::Current();
    // Stops early when the building is complete: asked for 5 tasks with 3 left, it finishes 3. The
    // current task is looked up anew each round.
    for (; tasks > 0 && !merge.IsFinishAllBuildTask(buildId); --tasks) {
        merge.FinishBuildTask(buildId, merge.GetCurLastBuildTask(buildId));
    }
}

void TownPlayer::Enter() {
    _driver.Tap("BottomPanel/BottomBtn4");
    _driver.Until("the town is on show", [] { return TownManager::Current() && !LoadingScene::IsLoadingActive(); });
    _driver.Wait(kSettleSeconds);
}

void TownPlayer::LookAt(int buildId) {
    TownManager::Current()->LookDefaultPosition(Building(buildId).ID());
    _driver.Step();
}

void TownPlayer::Visit(int buildId) {
    LookAt(buildId);
    _driver.Tap(PointOf(buildId));
    _driver.Until("the building's view is open",
                  [buildId] { return static_cast<bool>(Building(buildId).ShowingView()); });
    _driver.Wait(kSettleSeconds);
}

void TownPlayer::TapOn(int buildId) {
    LookAt(buildId);
    _driver.Tap(PointOf(buildId));
}

void TownPlayer::Pinch(float from, float to) {
    constexpr int kSteps = 8;
    // While the camera glides, the map takes no touches.
    _driver.Until("the camera to rest",
                  [] { return !TownManager::Current()->Get<ZoomController>()->IsCameraMoving(); });
    const Vec2 middle = Screen::Size() / 2.0f;
    const auto touch = [&](TouchPhase phase, float gap) {
        // Each finger is half the gap from the middle: a gap of 200 puts them 100 pixels to either
        // side. Both are posted before the step, so they move in the same frame.
        Input::PostTouch(0, phase, middle - Vec2(gap / 2, 0));
        Input::PostTouch(1, phase, middle + Vec2(gap / 2, 0));
        _driver.Step();
    };
    touch(TouchPhase::Began, from);
    for (int step = 1; step <= kSteps; ++step) {
        // From 100 to 300, the gap grows by 25 a frame: 125, 150 and so on, up to 300 at the
        // eighth step.
        touch(TouchPhase::Moved, std::lerp(from, to, static_cast<float>(step) / kSteps));
    }
    touch(TouchPhase::Ended, to);
    _driver.Wait(kSettleSeconds);
}

Vec2 TownPlayer::PointOf(int buildId) {
    const BuildingNode& building = Building(buildId);
    // The offset is in world units, so it is added before the camera turns the position into a
    // screen point.
    return MergePlayer::PointOf(Vec2(building.Node().Position()) + building.AnimationOffset);
}

}  // namespace Playtest
