/*
 * Plugs the town into the shared registries: its components by type, its resources as the factory
 * for one story type, and a red dot test for its tab on the main view. The factory and the test
 * are stored as functions, so resources are created and player state is read when they are called,
 * not during registration.
 */
#include "merge/town/RegisterTown.h"

#include "app/util/GameConstant.h"
#include "engine/scene/ComponentRegistry.h"
#include "home/screen/EventView.h"
#include "home/screen/MainView.h"
#include "merge/state/MergeData.h"
#include "merge/state/MergeHelper.h"
#include "merge/town/map/BuildingNode.h"
#include "merge/town/map/Scenery.h"
#include "merge/town/map/TownGestures.h"
#include "merge/town/map/TownManager.h"
#include "merge/town/map/TownResources.h"
#include "merge/town/map/ZoomController.h"
#include "merge/town/story/MergePlotView.h"
#include "merge/town/tasks/MergeLevelUpView.h"
#include "merge/town/tasks/MergeTaskFinishView.h"
#include "merge/town/tasks/MergeTaskUnlockView.h"
#include "merge/town/tasks/MergeTaskView.h"

namespace Game {

void RegisterTown() {
    RegisterComponents<TownManager, TownGestures, ZoomController, BuildingNode, BuildingLock, BuildingTip>();
    RegisterComponents<MapChunkNode, TownEffect, CloudNode, FishController, LevelUnlockText, KeepInView, EventView>();
    RegisterComponents<MergeTaskView, MergeTaskUnlockView, MergeTaskFinishView, MergeLevelUpView, MergePlotView>();
    IResources::Factories()[StoryBuildingType::Town] = [] { return std::make_shared<TownResources>(); };
    // The order of the test matters: while the merge game is closed, the merge data is not
    // consulted at all.
    MainView::RedPoints()[GameConstant::TownViewIndex] = [] {
        return MergeHelper::IsOpenMergeGame() && MergeData::Current().IsHaveBuildTask100Pro();
    };
}

}  // namespace Game
