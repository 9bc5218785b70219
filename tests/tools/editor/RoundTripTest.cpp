#include <fstream>

#include "host/posix/Installation.h"
#include "host/posix/TemporaryDirectory.h"
#include "playtest/level/LevelRun.h"
#include "support/WorldTest.h"
#include "tools/editor/model/EditLevelCfg.h"

namespace LevelEditor {
namespace {

constexpr int kShippedLevels = LevelConstant::MaxLevelCount;
/// Every so many levels a bot plays the shipped level and the one the editor saved, on the same seed.
constexpr int kPlayedEvery = 37;

std::string Shipped(int number) {
    static const auto read = Host::Installation::CatalogueReader();
    return read(fmt::format("Configs/Levels/Level_{}.json", number)).value_or("");
}

/// What the editor saves of a level that it opened and left as it was.
std::string SavedByEditor(int number, const std::string& text) {
    EditLevelCfg level(number, *JsonData::Parse(text));
    return level.CreateLevelCfgData().ToJson();
}

std::string ReadByGame(int number, const std::string& text) {
    return LevelCfg(number, *JsonData::Parse(text)).CreateLevelCfgData().ToJson();
}

using RoundTrip = WorldTest;

// The game rewrites a level file in its own order; the editor's save must be that same text, which the game then
// reads as the same level.
TEST_F(RoundTrip, EveryShippedLevelSavedUnchangedIsTheSameLevel) {
    for (int number = 1; number <= kShippedLevels; ++number) {
        const std::string text = Shipped(number);
        ASSERT_FALSE(text.empty()) << "level " << number;
        EXPECT_EQ(SavedByEditor(number, text), ReadByGame(number, text)) << "level " << number;
    }
}

TEST_F(RoundTrip, EveryFeatureOfTheFileSurvives) {
    constexpr const char* kEveryFeature = R"({"2":1,"3":25,"6":"1=20#7=30","4":[5,1,2,3],"5":[{"1":"0,0",
    "2":{"1":",1|10:2,1,1|a:1","2":",3|2:3#2|4:1#1,3|11:2=2#3=1|3:11,3|9:1","4":",3|8:2#1#4#1,3,2"},
    "3":{"1":",#4=1#7=1=2,8#9=3#10=5,15#12=2-3","2":",23#1=2#8=8,-1,15#12=1-3","4":",1#5=4,56#14=1|3,38#13=2"},
    "4":["1:2|2:2=5#1=10|3:1=18#2=4#4=30#5=2|4:7-#4=3|5:0"],"a":["1=3#2=1,1-2,2"],"5":["1:4,1-4,3|2:true"],
    "6":["1,1|1,3"],"8":["2:0|1:1,2,2,2,3,15"],"7":["2:1|1:4,2-4,3"],"9":["1:3|2:4|3:1,2,5"],
    "10":["1:2|3:70,30|2:2,3"],"11":["402,403"],"12":["1,1,1,2,1,3,"]}],
    "10":[{"1":"1","2":"2,-3","3":["1,1","1,2"],"4":"true","7":"21","6":["{10,20,30,40}"]}]})";
    EXPECT_EQ(SavedByEditor(1, kEveryFeature), ReadByGame(1, kEveryFeature));
}

/// Lets the bot play every so many shipped levels, and the same levels saved by the editor, on one seed.
void ExpectTheSamePlay(int every) {
    const Host::TemporaryDirectory folder;
    const std::string shipped = folder.Path() + "/shipped.json";
    const std::string saved = folder.Path() + "/saved.json";
    for (int number = 1; number <= kShippedLevels; number += every) {
        const std::string text = Shipped(number);
        std::ofstream(shipped) << text;
        std::ofstream(saved) << SavedByEditor(number, text);
        const Playtest::LevelRun before({.Seed = 1}, {.Level = shipped});
        const Playtest::LevelRun after({.Seed = 1}, {.Level = saved});
        EXPECT_EQ(std::tuple(after.Result, after.MovesUsed, after.Frames, after.Hash),
                  std::tuple(before.Result, before.MovesUsed, before.Frames, before.Hash))
            << "level " << number;
    }
}

TEST(RoundTripPlay, ABotPlaysTheSavedLevelAsTheShippedOne) {
    ExpectTheSamePlay(kPlayedEvery);
}

// All of them, two plays of each level, take some twenty minutes: --gtest_also_run_disabled_tests
// --gtest_filter=RoundTripPlay.* The saved text of every level is compared above, and the same text plays the same.
TEST(RoundTripPlay, DISABLED_EveryShippedLevel) {
    ExpectTheSamePlay(1);
}

}  // namespace
}  // namespace LevelEditor
