#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "app/data/DataBase.h"
#include "app/data/DataManager.h"
#include "app/data/GameStats.h"
#include "app/startup/AppLifeCycle.h"
#include "events/dig/MergeDessertData.h"
#include "events/duel/HamburgerModule.h"
#include "events/hairy/HairyData.h"
#include "events/mergepass/MergePassTaskData.h"
#include "events/missions/WeeklyMissionData.h"
#include "home/rooms/data/RoomData.h"
#include "playtest/Driver.h"
#include "playtest/Progress.h"

namespace Game {
namespace {

namespace fs = std::filesystem;
using Playtest::Driver;
using WeeklyMission::WeeklyMissionData;

/// The dig's level, the duel's round, the hairy orders' level, the first-try wins of the statistics, and the weekly
/// missions' opening and the merge pass tasks' refreshes: one value of each record that the merge board or a level is
/// the first to use, or that waits for the player to reach its feature.
using Values = std::array<int64_t, 6>;

Values Held() {
    return {MergeDessertData::Current().DessertLevel,
            HamburgerModule::Current().Round,
            HairyData::Current().Level,
            DataManager::Instance().GetGameStats().FirstTryWins,
            WeeklyMissionData::Current().OpenTime,
            MergePassTaskData::Current().SplashNum};
}

void Set(int value) {
    MergeDessertData::Current().DessertLevel = value;
    MergeDessertData::Current().Save();
    HamburgerModule::Current().Round = value;
    HamburgerModule::Current().Save();
    HairyData::Current().Level = value;
    HairyData::Current().Save();
    DataManager::Instance().GetGameStats().FirstTryWins = value;
    DataManager::Instance().GetGameStats().Save();
    WeeklyMissionData::Current().OpenTime = value;
    WeeklyMissionData::Current().Save();
    MergePassTaskData::Current().SplashNum = value;
    MergePassTaskData::Current().Save();
}

// The records that only the merge board or a level uses, or a feature that the player has not reached, are read as the
// game starts, while the data folder is the player's. Met for the first time with the folder moved away, removed, or
// with an older copy of it at its path, each is the player's own: none starts afresh to pay its levels again, none is
// read from the copy, and what is played in it goes into the player's folder once that is back, or made again.
TEST(RecordsReadAtStart, AreThePlayersOwnWhenTheFolderChangesLater) {
    enum class Way { MovedAway, Removed, OlderCopy };
    for (const Way way : {Way::MovedAway, Way::Removed, Way::OlderCopy}) {
        SCOPED_TRACE(way == Way::MovedAway ? "moved away" : way == Way::Removed ? "removed" : "an older copy");
        Driver game;
        Playtest::Progress::SkipTo(5);
        game.UntilScene(SceneType::Room);
        const fs::path folder = game.DataDirectory();
        const fs::path older = folder.string() + ".older";
        const fs::path aside = folder.string() + ".aside";
        Set(3);
        game.Wait(1);
        fs::copy(folder, older, fs::copy_options::recursive);
        Set(4);
        game.Wait(1);
        game.Restart();
        game.UntilScene(SceneType::Room);
        game.Wait(1);

        if (way == Way::Removed) {
            fs::remove_all(folder);
        } else {
            fs::rename(folder, aside);
            if (way == Way::OlderCopy) {
                fs::rename(older, folder);
            }
        }
        EXPECT_EQ(Held(), (Values{4, 4, 4, 4, 4, 4}));
        Set(5);
        // A folder removed is made again once it has been away for some seconds.
        game.Wait(way == Way::Removed ? 10 : 2);
        if (way != Way::Removed) {
            fs::remove_all(folder);
            fs::rename(aside, folder);
        }
        game.Wait(3);
        EXPECT_EQ(DataBase::KeptFile(), "");
        game.Quit();

        game.Restart();
        game.UntilScene(SceneType::Room);
        EXPECT_EQ(Held(), (Values{5, 5, 5, 5, 5, 5}));
        game.Quit();
        fs::remove_all(older);
        fs::remove_all(aside);
    }
}

/// The skins chosen in the first two slots of the first room of each house: rooms of the past, which the home screen
/// does not show.
using Skins = std::array<int, 4>;

Skins PastSkins() {
    RoomData& main = DataManager::GetRoomData(StoryBuildingType::Main, 1, 1);
    RoomData& help = DataManager::GetHelpRoomData(StoryBuildingType::Help, 1, 1);
    return {main.GetSlotData(1)->SelectedSkinID, main.GetSlotData(2)->SelectedSkinID,
            help.GetSlotData(1)->SelectedSkinID, help.GetSlotData(2)->SelectedSkinID};
}

void Choose(int first, int second) {
    for (RoomData* room : {&DataManager::GetRoomData(StoryBuildingType::Main, 1, 1),
                           &DataManager::GetHelpRoomData(StoryBuildingType::Help, 1, 1)}) {
        room->GetSlotData(1)->SelectedSkinID = first;
        room->GetSlotData(2)->SelectedSkinID = second;
        room->Save();
    }
}

// Every room of both houses is read as the game starts, not once the player goes back to it: a past room first met with
// the folder moved away, removed, or with an older copy of it at its path is the player's own, and what is built in it
// then goes into the player's folder once that is back, or made again, with every other room that the player reached.
TEST(RecordsReadAtStart, RoomsOfThePastAreThePlayersOwnWhenTheFolderChangesLater) {
    enum class Way { MovedAway, Removed, OlderCopy };
    for (const Way way : {Way::MovedAway, Way::Removed, Way::OlderCopy}) {
        SCOPED_TRACE(way == Way::MovedAway ? "moved away" : way == Way::Removed ? "removed" : "an older copy");
        Driver game;
        Playtest::Progress::SkipTo(60);
        Playtest::Progress::EnterRoom(StoryBuildingType::Main, 1, 3);
        Playtest::Progress::EnterRoom(StoryBuildingType::Main, 2, 1);
        game.UntilScene(SceneType::Room);
        const fs::path folder = game.DataDirectory();
        const fs::path older = folder.string() + ".older";
        const fs::path aside = folder.string() + ".aside";
        Choose(2, 2);
        game.Wait(1);
        fs::copy(folder, older, fs::copy_options::recursive);
        Choose(3, 2);
        game.Wait(1);
        game.Restart();
        game.UntilScene(SceneType::Room);
        game.Wait(1);

        if (way == Way::Removed) {
            fs::remove_all(folder);
        } else {
            fs::rename(folder, aside);
            if (way == Way::OlderCopy) {
                fs::rename(older, folder);
            }
        }
        EXPECT_EQ(PastSkins(), (Skins{3, 2, 3, 2}));
        Choose(3, 3);
        game.Wait(way == Way::Removed ? 10 : 2);
        if (way != Way::Removed) {
            fs::remove_all(folder);
            fs::rename(aside, folder);
        }
        game.Wait(3);
        EXPECT_EQ(DataBase::KeptFile(), "");
        game.Quit();

        game.Restart();
        game.UntilScene(SceneType::Room);
        EXPECT_EQ(PastSkins(), (Skins{3, 3, 3, 3}));
        EXPECT_TRUE(DataManager::GetRoomData(StoryBuildingType::Main, 1, 1).TaskIsCompleted(3));
        EXPECT_TRUE(DataManager::GetRoomData(StoryBuildingType::Main, 1, 2).TaskIsCompleted(1));
        game.Quit();
        fs::remove_all(older);
        fs::remove_all(aside);
    }
}

}  // namespace
}  // namespace Game
