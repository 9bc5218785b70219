/*
 * Edits the player's progress directly through DataManager instead of playing for it. The public
 * functions change the shared user data in memory and then write it with SaveUserData, while a
 * room they touch is saved separately through its own Save. SkipTo reaches furthest: it sets the
 * level and closes the guides, and only after saving does it register the event plugins and settle
 * them.
 */
#include "playtest/Progress.h"

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/util/GameConstant.h"
#include "economy/wallet/BagData.h"
#include "home/guides/GuideConstant.h"
#include "home/guides/GuideData.h"
#include "home/help/HelpData.h"
#include "home/rooms/data/RoomData.h"
#include "home/story/StoryData.h"
#include "playtest/events/EventPlugins.h"

namespace Playtest::Progress {
using namespace Game;
namespace {

void FinishHouseGuides(UserData& user) {
    user.GetHelpData().SetGuideId(HelpGuideID::End);
    user.MainGuideId = ToInt(GuideID::End);
    user.IsAcceptPrompt = true;
    user.IsStoryGuide = true;
    user.SetPageIndex(GameConstant::HomeViewIndex);
}

// The room is fetched, completed and saved before NextRoom moves the help data on; the user's
// current room id is then copied from the new RoomID.
void FinishFirstRescue(UserData& user) {
    RoomData& room = DataManager::GetHelpCurRoom();
    for (const int taskId : room.Tasks().Keys()) {
        room.GetTaskData(taskId)->Status = TaskStatus::Completed;
    }
    room.IsShowHelpOpen = room.IsFinishLastPlot = room.DidClaimReward = true;
    room.Save();
    user.GetHelpData().NextRoom();
    user.UpdateCurHelpRoomId(user.GetHelpData().RoomID);
}

void FinishMergeGuides(GuideData& guides) {
    guides.MergeGuideID = GuideID::End;
    guides.FinishMergeGuide();
    // Both ends are included, and each integer between them is cast to a GuideID, so the range
    // must hold merge feature guides alone.
    for (int id = ToInt(GuideID::MergeWareHouse); id <= ToInt(GuideID::MergeAirDrop); ++id) {
        guides.FinishMergeFuncGuide(static_cast<GuideID>(id));
    }
}

}  // namespace

void Enrich() {
    using enum PropID;
    constexpr std::pair<PropID, int> kRiches[] = {{Gold, 50000}, {Star, 200},  {MagicStick, 300}, {BuildGold, 5000},
                                                  {RowCol, 20},  {Bomb, 20},   {Rainbow, 20},     {Hammer, 20},
                                                  {Darts, 20},   {Magnet, 20}, {Shuffle, 20}};
    for (const auto& [prop, count] : kRiches) {
        DataManager::GetBagData().Add(prop, count);
    }
    DataManager::SaveUserData();
}

void SkipIntro() {
    DataManager::GetHelpData().SetGuideId(HelpGuideID::PlotOpen);
    DataManager::CurrentUser().SetPageIndex(GameConstant::HelpViewIndex);
    DataManager::SaveUserData();
}

void EnterRoom(StoryBuildingType house, int roomId, int builtTasks) {
    UserData& user = DataManager::CurrentUser();
    if (house == StoryBuildingType::Help) {
        user.GetHelpData().SetUnlockedRoomID(roomId);
        user.GetHelpData().SetRoomId(roomId);
        user.UpdateCurHelpRoomId(roomId);
        user.SetPageIndex(GameConstant::HelpViewIndex);
    } else {
        user.GetStoryData().SetRoomId(roomId);
        user.UpdateCurMainRoomId(roomId);
        user.SetPageIndex(GameConstant::HomeViewIndex);
    }
    // Fetched only after the branch above has set the room ids and the page.
    RoomData& room = DataManager::GetCurRoom();
    // Task ids start at 1 and the count is capped: 5 asked of a room with 3 tasks completes 1, 2
    // and 3. Zero completes none and leaves IsFinishClear as it was; tasks already completed are
    // not reset.
    for (int taskId = 1; taskId <= std::min(builtTasks, room.TaskCount()); ++taskId) {
        room.GetTaskData(taskId)->Status = TaskStatus::Completed;
        room.IsFinishClear = true;
    }
    room.CheckUnlockTasks();
    room.Save();
    DataManager::SaveUserData();
}

void SkipTo(int level) {
    UserData& user = DataManager::CurrentUser();
    user.UnlockedLevelID = level;
    FinishHouseGuides(user);
    if (user.GetHelpData().UnlockedRoomID == 1) {
        FinishFirstRescue(user);
    }
    // Strictly above: at exactly the opening level the merge and prop guides are left as they
    // stand.
    if (level > GuideConstant::OpenMergeLevel()) {
        FinishMergeGuides(user.GetGuideData());
        user.GetGuideData().FinishPropGuide();
    }
    DataManager::SaveUserData();
    RegisterEventPlugins();
    EventPlugins::SettleSkipped();
}

}  // namespace Playtest::Progress
