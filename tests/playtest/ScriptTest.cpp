#include "playtest/Script.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "host/posix/TemporaryDirectory.h"

namespace Playtest {
namespace {
using testing::HasSubstr;

// A script draws only inside the folder of shots that its run is given, so that no run of the tests writes at a name
// that another run, or another user, holds.
TEST(Script, DrawsItsShotsInsideItsFolderOfShotsAlone) {
    const Host::TemporaryDirectory shots;
    Driver game;
    for (const std::string name : {"/tmp/home.png", "../home.png", "home/../../home.png", "home.jpg"}) {
        std::istringstream script("wait 0.1\nshot " + name + "\n");
        try {
            RunScript(game, script, "home.play", shots.Path());
            ADD_FAILURE() << name << " was drawn";
        } catch (const std::exception& failure) {
            EXPECT_THAT(failure.what(), HasSubstr("home.play:2: shot " + name + ": a shot is named as NAME.png"));
        }
    }
    EXPECT_TRUE(std::filesystem::is_empty(shots.Path()));

    std::istringstream script("shot home.png 0.1\nshot views/home.png 0.1\n");
    RunScript(game, script, "home.play", shots.Path());
    EXPECT_TRUE(std::filesystem::is_regular_file(shots.Path() + "/home.png"));
    EXPECT_TRUE(std::filesystem::is_regular_file(shots.Path() + "/views/home.png"));
}

// A command about a thing that is not there is refused with a line, and the driver goes on.
TEST(Script, RefusesToPutAnEmptyCellInABubble) {
    Driver game;
    std::istringstream script("merge clear\nmerge put 30 300101\nmerge bubble 30 60\nmerge bubble 31 60\n");
    try {
        RunScript(game, script, "board.play", "");
        ADD_FAILURE() << "an empty cell was put in a bubble";
    } catch (const std::exception& failure) {
        EXPECT_THAT(failure.what(),
                    HasSubstr("board.play:4: merge bubble 31 60: there is nothing in cell 31 to put in a bubble"));
    }
}

}  // namespace
}  // namespace Playtest
