#include "match3/model/board/TilePage.h"
#include "support/WorldTest.h"

namespace Game {
namespace {

using LevelFile = WorldTest;

constexpr const char* kEveryFeature = R"({"2":1,"3":25,"6":"1=20#7=30","4":[5,1,2,3],"5":[{"1":"0,0",
    "2":{"1":",1|10:2,1,1|a:1","2":",3|2:3#2|4:1#1,3|11:2=2#3=1|3:11,3|9:1","4":",3|8:2#1#4#1,3,2"},
    "3":{"1":",#4=1#7=1=2,8#9=3#10=5,15#12=2-3","2":",23#1=2#8=8,-1,15#12=1-3","4":",1#5=4,56#14=1|3,38#13=2"},
    "4":["1:2|2:2=5#1=10|3:1=18#2=4#4=30#5=2|4:7-#4=3|5:0"],"a":["1=3#2=1,1-2,2"],"5":["1:4,1-4,3|2:true"],
    "6":["1,1|1,3"],"8":["2:0|1:1,2,2,2,3,15"],"7":["2:1|1:4,2-4,3"],"9":["1:3|2:4|3:1,2,5"],
    "10":["1:2|3:70,30|2:2,3"],"11":["402,403"],"12":["1,1,1,2,1,3,"]}],
    "10":[{"1":"1","2":"2,-3","3":["1,1","1,2"],"4":"true","7":"21","6":["{10,20,30,40}"]}]})";

std::shared_ptr<LevelCfg> Read(std::string_view text) {
    return std::make_shared<LevelCfg>(1, JsonData::Parse(text).value_or(JsonData()));
}

TEST_F(LevelFile, IsWrittenAsItWasRead) {
    EXPECT_EQ(Read(kEveryFeature)->CreateLevelCfgData().ToJson(), JsonData::Parse(kEveryFeature)->ToJson());
}

TEST_F(LevelFile, WithoutGoalsMovesOrTilesCannotBePlayed) {
    EXPECT_TRUE(Read(kEveryFeature)->IsPlayable());
    for (const char* text : {"{}", "not json", R"({"6":"7=0"})", R"({"6":"0=5"})", R"({"6":"27=0","3":0})",
                             R"({"6":"7=3","5":[{"2":{}}]})"}) {
        EXPECT_FALSE(Read(text)->IsPlayable()) << text;
    }
    // A goal whose kind or count cannot be read is dropped, not taken as a goal of one or of the first colour.
    for (const auto& [goals, isPlayable] :
         {std::pair{"1=|0#7=", false}, {"1=#7=x", false}, {"|=6#=2", false}, {"1=20#7=", true}, {"1=20#|=6", true}}) {
        std::string text = kEveryFeature;
        text.replace(text.find("1=20#7=30"), std::string_view("1=20#7=30").size(), goals);
        const std::shared_ptr<LevelCfg> level = Read(text);
        EXPECT_EQ(level->IsPlayable(), isPlayable) << goals;
        EXPECT_EQ(level->Goals.Contains(GoalType::Normal_1), isPlayable) << goals;
    }
}

// Read as they stand, pages that are not pages would be played as stray boards of default cells.
TEST_F(LevelFile, IsALevelFileOnlyWhenEveryPageIsAPage) {
    const std::pair<const char*, std::string_view> cases[] = {
        {kEveryFeature, ""},
        {R"({"5":[{"2":{}}]})", ""},
        {"[]", "it is no JSON object"},
        {"{}", "it has no pages"},
        {R"({"5":7})", "it has no pages"},
        {R"({"5":[]})", "it has no pages"},
        {R"({"5":[{}]})", "page 1 has no rows of tiles"},
        {R"({"5":["abc"]})", "page 1 is no object"},
        {R"({"5":[{"2":{}},{"2":["3,3"]}]})", "page 2 has no rows of tiles"},
        {R"({"5":[{"2":7}]})", "page 1 has no rows of tiles"},
        {R"({"5":[{"2":{},"3":[]}]})", "page 1 has rows of elements that are no object"},
    };
    for (const auto& [text, problem] : cases) {
        std::string found = "not said";
        EXPECT_EQ(LevelCfg::IsLevelFile(*JsonData::Parse(text), &found), problem.empty()) << text;
        EXPECT_EQ(found, problem) << text;
    }
}

TEST_F(LevelFile, KeepsMovesWithinOurLimit) {
    for (const auto& [moves, read] : {std::pair{"0", 0}, {"99", 99}, {"100", 20}, {"-1", 20}, {"2147483647", 20}}) {
        EXPECT_EQ(Read(fmt::format(R"({{"3":{}}})", moves))->Moves, read) << moves;
    }
}

TEST_F(LevelFile, FedTooFewColoursCannotBePlayed) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1,2,3,4", "1:0|2:1=10#2=|0#3=10#4=10", false},
        {"1,2,3,4", "1:0|2:1=10#==10#3=10#4=10", false},
        {"1,2,3,4", "1:0|2:1=10#2=10", false},
        {"1,1,1,1", "1:0", false},
        {"1,2,3,4", "1:0|2:1=10#2=10#3=10", true},
        {"1,2,3,4", "1:0|2:1=0", true},
        {"1,2,3,4", "1:5|2:1=10", true},
    };
    for (const auto& [colors, generator, isPlayable] : cases) {
        const std::string text =
            fmt::format(R"({{"6":"1=9","4":[{}],"5":[{{"2":{{"0":"1,1,1","1":"3,3,3","2":"3,3,3"}},"4":["{}"]}}]}})",
                        colors, generator);
        EXPECT_EQ(Read(text)->IsPlayable(), isPlayable) << text;
    }
}

TEST_F(LevelFile, AFallThatRunsInACircleCannotBePlayed) {
    // Entries on top; in the rows below, `R`, `L`, `U` turn the fall right, left and up.
    const std::pair<const char*, bool> cases[] = {
        {"R D . / U L . / . . .", false},  // four cells round a square
        {"R D . / U . L / . . .", true},   // the circle broken
        {"R R D / U L L / . . .", false},  // six cells
        {"R L . / . . . / . . .", true},   // two cells that fall into each other hold still
        {". . . / . . . / . . .", true},
    };
    for (const auto& [rows, isPlayable] : cases) {
        std::vector<std::string> cells;
        for (const std::string& row : Strings::Split(rows, '/')) {
            std::vector<std::string> line;
            for (const std::string& cell : Strings::Split(Strings::Trim(row), ' ')) {
                const std::map<std::string, std::string> tiles = {
                    {".", "3"}, {"D", "3"}, {"L", "3|9:1"}, {"R", "3|9:2"}, {"U", "3|9:3"}};
                line.push_back(tiles.at(cell));
            }
            cells.push_back(fmt::format(R"("{}":"{}")", cells.size() + 1, Strings::Join(line, ",")));
        }
        const std::string text =
            fmt::format(R"({{"6":"1=9","4":[1,2,3,4],"5":[{{"2":{{"0":"1,1,1",{}}}}}]}})", Strings::Join(cells, ","));
        EXPECT_EQ(Read(text)->IsPlayable(), isPlayable) << rows;
    }
}

// Such a board has no move when play begins, and the reshuffle that follows finds none: the level is lost at its start,
// a life gone, every try. A board whose pieces can be rearranged or recoloured into a move is played.
TEST_F(LevelFile, ABoardWithoutAMoveFromItsStartCannotBePlayed) {
    const std::pair<const char*, bool> cases[] = {
        {R"("2":{"0":"3,3,3","1":"3,3,3","2":"3,3,3"},"3":{"0":"2,2,2","1":"2,2,2","2":"2,2,2"})", false},  // boxes
        {R"("2":{"0":"3,3"})", false},                                                                      // two cells
        {R"("2":{"0":"3,3,3"})", false},  // a row of three: a move would be a match
        {R"("2":{"0":"3,3,3","1":"3,3,3","2":"3,3,3"},"3":{"0":",,","1":",,","2":",,"})", true},  // drawn at random
        {R"("2":{"0":"1,1,1","1":"3,3,3","2":"3,3,3"})", true},  // empty cells that pieces fall into
        // Fixed colours without a move: the reshuffle rearranges them into one.
        {R"("2":{"0":"3,3,3,3","1":"3,3,3,3"},"3":{"0":"#4=3,#4=3,#4=1,#4=4","1":"#4=1,#4=2,#4=4,#4=3"})", true},
        // A square of four: a swap keeps its colours, so it could only make a square of one colour out of one.
        {R"("2":{"0":"3,3","1":"3,3"},"3":{"0":"#4=1,#4=2","1":"#4=2,#4=1"})", false},
    };
    for (const auto& [page, isPlayable] : cases) {
        EXPECT_EQ(Read(fmt::format(R"({{"3":20,"6":"1=9","4":[1,2,3,4],"5":[{{{}}}]}})", page))->IsPlayable(),
                  isPlayable)
            << page;
    }
}

// The check deals a board of its own, and leaves the draws of the level that is played as they would have been.
TEST_F(LevelFile, TheCheckOfTheStartLeavesTheRulesDrawsAlone) {
    const std::shared_ptr<LevelCfg> level = Read(kEveryFeature);
    Random::Rules().Seed(7);
    const uint64_t next = Random(Random::Rules()).Next();
    EXPECT_TRUE(level->IsPlayable());
    EXPECT_EQ(Random::Rules().Next(), next);
}

TEST_F(LevelFile, DropsWhatCannotLieOnAPage) {
    const TilePageCfg page(*JsonData::Parse(R"({"2":{"0":"3|8:1#2#3,3,3","-1":"3","2000000000":"3"},
        "3":{"0":"2#1=99999999,23#1=3,23#1=4#8=2"},"5":["","1:0,2000000000"],"6":["0,0|0,2000000000"],
        "8":["1:0,0,50000,50000,1,1"]})"));
    EXPECT_EQ(page.TileCfgs.size(), 3u);
    EXPECT_EQ(TileCfg("3|9:4", {0, 0}).Gravity, TileGravity::Down);
    EXPECT_FALSE(ElementCfg("1#5=6", {0, 0}).IsUsable());
    EXPECT_TRUE(ElementCfg("1#5=4", {0, 0}).IsUsable());
    EXPECT_EQ(TileCfg("3|9:-1", {0, 0}).Gravity, TileGravity::Down);
    EXPECT_FALSE(page.GetTilePortalEnter({0, 0}));
    EXPECT_TRUE(page.ElementCfgs.empty() && page.ConveyorCfgs.empty());
    EXPECT_TRUE(page.ScarfCfgs.empty() && page.CurtainCfgs.empty());
}

TEST_F(LevelFile, KeepsOnlyPortalsThatLeadDownOverAGapIntoTheirOwnCell) {
    // (2, 0) is fed from (0, 0). Then: one more from that entry, one stored on the wrong cell, one over a tile, one
    // from no cell, one into itself and one from just above.
    const TilePageCfg page(*JsonData::Parse(R"({"2":{"0":"3,3,3,3","1":",,,3",
        "2":"3|8:0#0#2#0,3|8:0#0#2#1,3|8:0#2#3#2,3|8:0#3#2#3","3":"3|8:9#9#3#0,3|8:3#1#3#1,3|8:2#2#3#2"}})"));
    EXPECT_TRUE(page.GetTilePortalEnter({2, 0}) && page.GetTilePortalExit({0, 0}));
    for (const TilePos cell : {TilePos{2, 1}, {2, 2}, {2, 3}, {3, 0}, {3, 1}, {3, 2}}) {
        EXPECT_FALSE(page.GetTilePortalEnter(cell)) << cell.ToString();
    }
    for (const TilePos cell : {TilePos{0, 2}, {0, 3}, {2, 2}, {3, 1}}) {
        EXPECT_FALSE(page.GetTilePortalExit(cell)) << cell.ToString();
    }
}

TEST_F(LevelFile, KeepsBeltsApart) {
    // The second and third run onto the first, which came before them.
    const TilePageCfg page(
        *JsonData::Parse(R"({"5":["1:2,1-2,3-3,3-3,1|2:true","1:3,4-3,2","1:1,1-2,1","1:5,0-5,2"]})"));
    ASSERT_EQ(page.ConveyorCfgs.size(), 2u);
    EXPECT_EQ(page.ConveyorCfgs[1].TilePoints().front(), (TilePos{5, 0}));
}

TEST_F(LevelFile, DamagedFilesReachAStableForm) {
    constexpr std::string_view kDamage = "0123456789#=|:,-x";
    Random random(7);
    for (int attempt = 0; attempt < 400; ++attempt) {
        std::string text = kEveryFeature;
        for (int wound = 0; wound < 3; ++wound) {
            char& victim = random.Pick(text);
            victim = kDamage.find(victim) == std::string_view::npos ? victim : random.Pick(kDamage);
        }
        const JsonData written = Read(Read(text)->CreateLevelCfgData().ToJson())->CreateLevelCfgData();
        EXPECT_EQ(Read(written.ToJson())->CreateLevelCfgData().ToJson(), written.ToJson()) << text;
    }
}

TEST_F(LevelFile, ARandomBoardStartsWithAMoveAndNoMatch) {
    const auto level = std::make_shared<LevelCfg>(1);
    for (int seed = 0; seed < 20; ++seed) {
        Random::SeedAll(seed);
        const TilePage page(level->CurrentTilePageCfg(), level);
        EXPECT_TRUE(page.GetMatchingElements().empty());
        EXPECT_GT(page.GetMatchHintsCount(), 0);
    }
}

TEST_F(LevelFile, AGeneratorKeepsItsQueueBoundsAndGoals) {
    // A cup first; then walnuts, at least two on the page but only three in all; bears only while a goal wants them.
    TileGenerator generator(TileGeneratorCfg::Parse("2:1=10|3:1=6#4=100-1=37#2=3#6=2|4:25"));
    const auto next = [&](int walnuts) {
        return generator.CreateNewElementCfg({{SpecialElementType::Walnut, walnuts}}, Goal()).Type;
    };
    EXPECT_EQ(next(0), ElementType::Cup);
    EXPECT_EQ(next(2), ElementType::Normal);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(next(1), ElementType::Walnut);
    }
    EXPECT_EQ(next(0), ElementType::Normal);
    EXPECT_EQ(TileGeneratorCfg::Parse("2:1=10#2=2147483647#3=-1#4=99").NormalOdds.GetTotalOdds(), 109);
    // Only kinds that exist are made, and only single pieces that fall are let in: no slot machine or box.
    EXPECT_EQ(TileGeneratorCfg::Parse("4:34-25-2-1#5=4").InitialElementCfgs.size(), 2u);
    EXPECT_EQ(TileGeneratorCfg::Parse("3:1=50#4=10-1=0#4=10-4=10-1=6#4=10").SpecialElementOddsCfg.size(), 1u);
}

TEST_F(LevelFile, OnlyCellsAndStringsStartWithNoTargetListAndACapacityOfThree) {
    struct Case {
        ElementCfg Element;
        int TargetList;
        int Capacity;
    };
    const Case cases[] = {
        {ElementCfg(TilePos{2, 3}), -1, 3},
        {ElementCfg("17", TilePos{}), -1, 3},
        {ElementCfg(ElementType::Normal, ElementColor::Red), -1, 3},
        {ElementCfg(ElementType::Effect, ElementLevel::Lv1), 0, 0},
        {ElementCfg(SpecialElementType::Pinata, ElementLevel::Lv2), 0, 0},
        {ElementCfg(SpecialElementType::IceLock, ElementLevel::Lv3), 0, 0},
    };
    for (const auto& [element, targetList, capacity] : cases) {
        EXPECT_EQ(element.TargetPointCfgID, targetList) << element.CreateCfgString();
        EXPECT_EQ(element.Capacity, capacity) << element.CreateCfgString();
    }
}

TEST_F(LevelFile, LinkedGroupsMergeAndFallApart) {
    LinkedCfg shelves;
    shelves.Parse({"200", "202"});
    shelves.AddLinkedPoints({{1, 0}, {1, 1}, {1, 2}});
    EXPECT_EQ(shelves.GetArrayList(), std::vector<std::string>{"200,202,201"});
    EXPECT_TRUE(shelves.RemovePoint({1, 1}));
    EXPECT_FALSE(shelves.IsConnected({1, 0}, {1, 2}));
}

}  // namespace
}  // namespace Game
