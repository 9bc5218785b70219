#include <gtest/gtest.h>

#include <filesystem>

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/startup/AppLifeCycle.h"
#include "framework/coding/ZDEncoder.h"
#include "home/help/HelpData.h"
#include "home/rooms/data/RoomData.h"
#include "playtest/Driver.h"
#include "playtest/Progress.h"

namespace Game {
namespace {

namespace fs = std::filesystem;
using Playtest::Driver;

// Another record's file in a room's place would read as no room at all, whose table does not exist: a start that no
// player could get past. With the sums beside it, and without them (a save from before they were kept).
TEST(DamagedSaves, AnotherRecordUnderARescueRoomsNameGivesWayToItsBackup) {
    for (const bool isSummed : {true, false}) {
        SCOPED_TRACE(isSummed ? "with the sums" : "without them");
        Driver game;
        Playtest::Progress::SkipTo(5);
        Playtest::Progress::EnterRoom(StoryBuildingType::Help, 2, 1);
        game.UntilScene(SceneType::Room);
        // A start reads the room, and its backup is that.
        game.Restart();
        game.UntilScene(SceneType::Room);
        const std::string saved = ZDEncoder::ToJson(DataManager::GetHelpRoomData(StoryBuildingType::Help, 1, 2));
        game.Quit();
        const fs::path folder = game.DataDirectory();
        fs::copy_file(folder / "userdata.bin", folder / "helproomdata2.bin", fs::copy_options::overwrite_existing);
        if (!isSummed) {
            fs::remove(folder / "saves.sums");
        }
        game.Restart();
        game.UntilScene(SceneType::Room);
        game.Wait(1);
        const RoomData& room = DataManager::GetHelpRoomData(StoryBuildingType::Help, 1, 2);
        EXPECT_EQ(room.RoomID, 2);
        EXPECT_EQ(ZDEncoder::ToJson(room), saved);
        EXPECT_EQ(game.TakeErrors(), std::vector<std::string>());
    }
}

}  // namespace
}  // namespace Game
