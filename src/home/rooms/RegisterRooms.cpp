/*
 * Ties the rooms of the two houses into the rest of the game. RegisterRooms registers their
 * components and then hands out closures: a hook that reads the rooms, a factory for each house's
 * resources, tests for the red points, and popup tasks. Each task pairs a test of whether it is
 * due with the run that it starts. The closures look up the page, the guide step and the current
 * room when they are called, so none of them holds on to a room that may since have changed.
 */
#include "home/rooms/RegisterRooms.h"

#include "app/data/DataHooks.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/startup/InAppEventManager.h"
#include "app/util/Cache.h"
#include "app/util/GameConstant.h"
#include "app/views/EventSystemHelper.h"
#include "home/guides/GuideMainData.h"
#include "home/help/HelpBuildView.h"
#include "home/help/HelpData.h"
#include "home/help/HelpSceneCtrl.h"
#include "home/rooms/HouseFlow.h"
#include "home/rooms/areas/AreaView.h"
#include "home/rooms/areas/AreasAndStoryView.h"
#include "home/rooms/areas/AreasListItem.h"
#include "home/rooms/areas/StoryView.h"
#include "home/rooms/build/BuildButton.h"
#include "home/rooms/build/BuildItem.h"
#include "home/rooms/build/BuildView.h"
#include "home/rooms/build/SkinSelect.h"
#include "home/rooms/cards/BuildingPanel.h"
#include "home/rooms/cards/RoomPanel.h"
#include "home/rooms/popups/AreaCompleteView.h"
#include "home/rooms/popups/BuildGiftView.h"
#include "home/rooms/popups/EarnStartsView.h"
#include "home/rooms/popups/ShowBuildView.h"
#include "home/rooms/popups/UnlockNewRoomView.h"
#include "home/rooms/popups/VideoBuildingView.h"
#include "home/rooms/scene/BuildAnimation.h"
#include "home/rooms/scene/RoomResources.h"
#include "home/rooms/tree/SkinItemNode.h"
#include "home/screen/HomeView.h"
#include "home/screen/MainView.h"
#include "home/story/PlotLoading.h"
#include "home/story/PlotOpenView.h"
#include "home/story/PlotRoleItem.h"
#include "home/story/PlotView.h"
#include "home/tasks/ControllerManager.h"
#include "home/tasks/HomeTasks.h"
#include "home/tasks/MainTaskFactory.h"

namespace Game {

namespace {

using House = StoryBuildingType;
using Task = EMainTaskType;

constexpr int kReadRoomsOrder = -100;

/// The music hall stands on the house's page while the player is inside it; the house's flow waits outside.
bool IsInTreasureRoom() {
    // With no resources active the answer is false, so the player counts as outside the hall.
    const auto shown = IResources::Active();
    return shown && shown->BuildingType() == House::MusicHouse;
}

// Registers the task that offers the next room of one house. It is due on the page that `isOnPage`
// tests for, and for the main house only outside the music hall. The closures capture by value, so
// they do not depend on this call's arguments staying alive.
void RegisterUnlock(Task kind, House house, bool (*isOnPage)()) {
    const auto run = [house](Action<> complete) {
        if (house == House::Help) {
            Log::Info("MainTaskUnlockNewHelpRoom Run!!!");
        }
        // Touch goes back on before the offer, because the player has to be able to answer it.
        EventSystemHelper::SetTouchEnable(true);
        InAppEventManager::Instance().EventRoom.clear();
        // The end of the task is handed over with `complete`: it runs after the first plot of the
        // new room, or at once, and not when this call returns.
        HouseFlow::JudgeShowUnlockView(house, std::move(complete));
    };
    const auto isDue = [=] {
        if (!isOnPage()) {
            return false;
        }
        if (house == House::Main && IsInTreasureRoom()) {
            Log::Info("InTreasureRoom Return!!!!");
            return false;
        }
        return HouseFlow::CanUnlockNextRoom(house);
    };
    MainTaskFactory::Register({.TaskType = kind, .IsEnable = isDue, .Run = run, .IsForce = true});
}

// Any one of three things is enough: tasks to build, a completed room whose gift is unclaimed, or
// a next room that can be unlocked. With a count of 0 and the gift claimed, the last test alone
// decides.
bool HasWork(const RoomData& room) {
    return room.GetBuildingTaskCount() > 0 || (room.CheckCompletedAllTasks() && !room.DidClaimReward) ||
           HouseFlow::CanUnlockNextRoom(room.BuildingType);
}

// The part shared by the steps that bring a new player from the rescues to the main house. The
// house has to be unlocked and on the screen, with the music hall not entered.
bool IsOnWayToMainHouse(GuideID step) {
    return Cache::IsNewPlayerHaveHelp() && Cache::IsUnlockMainPL() && Cache::IsHome() && !IsInTreasureRoom() &&
           GuideMainData::HasGuide(step);
}

/// The first plot has been seen, but the run ended before anything was built.
bool IsFirstBuildDue() {
    // A guide to building needs something to build, so with a count of 0 the step is not yet due.
    return IsOnWayToMainHouse(GuideID::Buid) && DataManager::GetMainCurRoom().GetBuildingTaskCount() > 0;
}

// Sets the guide to Plot whichever step it is called from, so a player who is at PlotOpen goes
// past that step. The step is set and the old guide view removed before JudgeGuide, which does
// nothing unless its step is due.
void ShowHelpToPLPlotGuide() {
    Log::Info("ShowFinishFirstHelpBuildGuide2!!!!");
    GuideMainData::SetGuideId(GuideID::Plot);
    HomeView::Instance()->RemoveGuideView();
    HouseFlow::JudgeGuide();
}

bool IsHelpOpeningDue() {
    return Cache::IsHelpPage() && DataManager::GetHelpData().GuideID == HelpGuideID::PlotOpen;
}

/// A player from before the rescues meets them on first opening their page.
bool IsOldPlayerHelpOpeningDue() {
    if (!Cache::IsOldPlayer190() || !Cache::IsHelpPage()) {
        return false;
    }
    // This test also writes. Where no step is set, it moves the player to PlotOpen and saves, and
    // the check below then reads the new step. Later calls find the step set and do not save
    // again.
    if (HelpData& help = DataManager::GetHelpData(); help.GuideID == HelpGuideID::None) {
        help.SetGuideId(HelpGuideID::PlotOpen);
        DataManager::SaveUserData();
    }
    return IsHelpOpeningDue();
}

void RegisterGuideSteps() {
    const auto isWithoutRescuesAt = [](GuideID step) {
        // The inner test copies the step, so it can outlive the call that made it.
        return [step] { return !Cache::IsHaveHelpBuild() && GuideMainData::HasGuide(step); };
    };
    RegisterGuideStep(Task::PLPlotOpen, isWithoutRescuesAt(GuideID::PlotOpen), HouseFlow::ShowPlPlotOpen);
    RegisterGuideStep(Task::PLPlot1Guide, isWithoutRescuesAt(GuideID::Plot), HouseFlow::JudgeGuide);
    RegisterGuideStep(
        Task::HelpPlotOpen, [] { return Cache::IsNewPlayerHaveHelp() && IsHelpOpeningDue(); },
        HouseFlow::ShowHelpGuidePlotOpen);
    // One task serves two steps, so its run asks IsFirstBuildDue again to tell them apart: if the
    // first build is due it shows the guide to building, and otherwise it goes on to the plot.
    RegisterGuideStep(
        Task::HelpToPLPlotGuide, [] { return IsOnWayToMainHouse(GuideID::Plot) || IsFirstBuildDue(); },
        [] { IsFirstBuildDue() ? HomeView::Instance()->ShowEnterBuildGuide() : ShowHelpToPLPlotGuide(); });
    RegisterGuideStep(
        Task::HelpToPLPlotGuide2, [] { return IsOnWayToMainHouse(GuideID::PlotOpen); }, ShowHelpToPLPlotGuide);
    RegisterGuideStep(Task::OldPlayerHelpGuidePlotOpen, IsOldPlayerHelpOpeningDue, [] {
        HomeView::Instance()->RemoveGuideView();
        HouseFlow::ShowOldPlayerHelpGuidePlotOpen();
    });
}

}  // namespace

void RegisterRooms() {
    RegisterComponents<RoomNodeInfo, RoomResInfo, ClearAnimationCtrl, BuildAnimationController, BuildAnimationItem,
                       HelpSceneCtrl, HelpRoomSound>();
    RegisterComponents<BuildButton, BuildItem, BuildView, HelpBuildView, SkinSelect, SkinSelectItem, ShowBuildView>();
    RegisterComponents<BuildGiftView, HelpBuildGiftView, OpenBuildGift, UIPropTipView_BuildGift,
                       UIPropTipView_HelpBuildGift, EarnStartsView, EarnMagicStickView, UnlockNewRoomView,
                       HelpUnlockNewRoomView, ContinueAniCtrl, AreaCompleteView, VideoBuildingView>();
    RegisterComponents<RoomPanelBase, RoomPanel, RoomComingSoonPanel, BuildingPanel, SkinItemNode>();
    RegisterComponents<PlotView, PlotRoleItem, PlotOpenView, PlotLoading>();
    RegisterComponents<AreasAndStoryView, AreaView, AreasListItem, StoryView, MemoirItem>();

    // Every room is read as the start settles, while the folder is known to be the player's, and before the features'
    // records: a room first read later, as the player goes back to it or reaches it, could meet the folder away, or
    // another in its place, and start afresh there or be read from that one.
    DataHooks::Instance().Settled.Add(kReadRoomsOrder, [](bool&) { DataManager::ReadRooms(); });

    auto& places = IResources::Factories();
    // The current room is looked up each time a factory is called, so resources made after a
    // change of room are those of the new one.
    places[House::Main] = [] { return std::make_shared<RoomResources>(DataManager::GetMainCurRoom()); };
    places[House::Help] = [] { return std::make_shared<HelpResources>(DataManager::GetHelpCurRoom()); };
    // Unlike the rescues' point below, this one also needs the house to be unlocked, and it asks
    // ControllerManager about a new room.
    MainView::RedPoints()[GameConstant::HomeViewIndex] = [] {
        return Cache::IsUnlockMainPL() &&
               (ControllerManager::HasMatchNewRoom() || DataManager::GetMainCurRoom().GetBuildingTaskCount() > 0);
    };
    MainView::RedPoints()[GameConstant::HelpViewIndex] = [] { return HasWork(DataManager::GetHelpCurRoom()); };
    // Cache is given a question and not an answer, so the result turns true as soon as the room's
    // tasks are completed.
    Cache::Instance().IsFirstHelpRoomComplete = [] {
        return DataManager::GetHelpRoomData(House::Help, 1, 1).CheckCompletedAllTasks();
    };

    RegisterUnlock(Task::UnlockNewRoom, House::Main, Cache::IsHome);
    RegisterUnlock(Task::UnlockNewHelpRoom, House::Help, Cache::IsHelpPage);
    RegisterGuideSteps();
}

}  // namespace Game
