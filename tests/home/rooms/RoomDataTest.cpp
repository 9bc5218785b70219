#include <gtest/gtest.h>

#include "home/rooms/data/RoomConfig.h"
#include "home/rooms/data/RoomData.h"
#include "support/SaveTest.h"

namespace Game {

namespace {

using RoomDataTest = SaveTest;

TEST_F(RoomDataTest, ARoomWhoseTableIsUnreadableKeepsItsFileAndShowsNoProgress) {
    RoomData room(StoryBuildingType::Main, 1, 99);
    EXPECT_FALSE(Log::TakeFaults().empty());
    files.Contents[room.DataFileName()] = "progress";
    room.ClaimReward();
    EXPECT_EQ(files.Contents[room.DataFileName()], "progress");
    EXPECT_EQ(room.Progress(), 0);
}

// A row is found under its member name, and a key that comes again keeps the row that came first.
TEST(RoomConfigTest, RowsAreKeyedByTheirNameAndTheFirstOfAKeyWins) {
    RoomConfig table(1);
    table.Parse(*JsonData::Parse(R"({"1": {"Id": 1, "Cost": 5}, "2": {"Id": 1, "Cost": 9, "PreIds": [1]},
                                     "3": {"Id": 3, "Cost": 7}})"));
    EXPECT_EQ(table.GetNodeCount(), 3);
    EXPECT_EQ(table.GetCost(1), 5);
    EXPECT_EQ(table.GetCost(2), 9);
    EXPECT_EQ(table.GetLastNodeId(), 3);
}

}  // namespace

}  // namespace Game
