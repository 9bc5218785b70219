#include <gtest/gtest.h>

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

}  // namespace

}  // namespace Game
