#include "playtest/level/LevelRun.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "match3/model/LevelConstant.h"

namespace Playtest {
namespace {
namespace fs = std::filesystem;

fs::path Folder() {
    return fs::read_symlink("/proc/self/exe").parent_path() / TEST_LEVELS;
}

std::string PathOf(const std::string& name) {
    return Folder() / (name + ".json");
}

std::string TextOf(const std::string& name) {
    return (std::ostringstream() << std::ifstream(PathOf(name)).rdbuf()).str();
}

std::vector<std::string> LevelNames() {
    std::set<std::string> names;
    for (const fs::directory_entry& file : fs::directory_iterator(Folder())) {
        names.insert(file.path().stem());
    }
    return {names.begin(), names.end()};
}

std::string Rewritten(const std::string& text) {
    return Game::LevelCfg(1, *JsonData::Parse(text)).CreateLevelCfgData().ToJson();
}

using SmallLevel = testing::TestWithParam<std::string>;

TEST_P(SmallLevel, IsWonByTheGreedyBot) {
    constexpr uint64_t kAttempts = 5;
    for (uint64_t seed = 1; seed <= kAttempts; ++seed) {
        const LevelRun run({.Seed = seed}, {.Level = PathOf(GetParam())});
        ASSERT_TRUE(run.IsSound()) << run.ToJson();
        if (run.Result == LevelResult::Won) {
            return;
        }
    }
    FAIL() << "lost every attempt";
}

TEST_P(SmallLevel, SurvivesChaos) {
    const LevelRun run({}, {.Level = PathOf(GetParam()), .Bot = BotStyle::Chaos});
    EXPECT_TRUE(run.IsSound()) << run.ToJson();
}

TEST_P(SmallLevel, ASeedGivesTheSameGameDrawnOrNot) {
    const Host::TemporaryDirectory shots;
    LevelRun::Order order{.Level = PathOf(GetParam()), .Bot = BotStyle::Chaos, .FramesPerShot = 900};
    const std::string unseen = LevelRun({}, order).ToJson();
    order.ShotDirectory = shots.Path();
    EXPECT_EQ(LevelRun({}, order).ToJson(), unseen);
}

TEST_P(SmallLevel, SurvivesADamagedCopy) {
    const LevelRun run({.Seed = std::hash<std::string>()(GetParam())},
                       {.Level = PathOf(GetParam()), .IsDamaged = true});
    EXPECT_TRUE(run.IsSound()) << run.ToJson();
}

INSTANTIATE_TEST_SUITE_P(Bots, SmallLevel, testing::ValuesIn(LevelNames()), [](const auto& level) {
    std::string name = level.param;
    std::ranges::replace(name, '-', '_');
    return name;
});

TEST(SmallLevels, AreWrittenAsTheyAreRead) {
    const Driver world;
    for (const std::string& name : LevelNames()) {
        const std::string written = Rewritten(TextOf(name));
        EXPECT_EQ(Rewritten(written), written) << name;
    }
}

TEST(SmallLevels, AnotherSeedGivesAnotherGame) {
    const LevelRun::Order order{.Level = PathOf("plain"), .Bot = BotStyle::Chaos};
    EXPECT_NE(LevelRun({.Seed = 2}, order).Hash, LevelRun({}, order).Hash);
}

TEST(SmallLevels, DamagedOnesNeverHangAndAreNotWonForFree) {
    constexpr std::string_view kDamage = "0123456789#=|:,-";
    constexpr int kFiles = 8;
    constexpr int kWounds = 40;
    const Host::TemporaryDirectory folder;
    const std::string file = fs::path(folder.Path()) / "damaged.json";
    const std::vector<std::string> names = LevelNames();
    Random random(1);
    for (int count = 0; count < kFiles; ++count) {
        std::string text = TextOf(random.Pick(names));
        for (int wound = 0; wound < kWounds; ++wound) {
            char& victim = random.Pick(text);
            victim = std::isdigit(victim) ? random.Pick(kDamage) : victim;
        }
        std::ofstream(file) << text;
        const LevelRun run({}, {.Level = file});
        EXPECT_NE(run.Result, LevelResult::Stuck) << run.ToJson() << text;
        EXPECT_FALSE(run.Result == LevelResult::Won && run.MovesUsed == 0) << text;
    }
}

// Copies that once hung, got stuck or met an error, of small levels or shipped ones. The shipped ones lost the kind
// or the count of their goal and had it read as the first colour or as one, which the opening cascade collected before
// the first move.
TEST(SmallLevels, DamagedCopiesThatOnceFailedArePlayedToAnEnd) {
    const std::pair<const char*, uint64_t> kRuns[] = {
        {"crystal-balls", 128},
        {"croissants", 112},
        {"refrigerator", 410},
        {"bears", 12},
        {"belts", 27},
        {"fences", 206},
        {"portals", 356},
        {"coins", 95},
        {"boxes", 33},
        {"jam", 274},
        {"light-bulb", 294},
        {"target", 5047},
        {"9", 2},
        {"271", 2},
        {"351", 2},
        {"1501", 2},
    };
    for (const auto& [name, seed] : kRuns) {
        const std::string level = std::isdigit(*name) ? name : PathOf(name);
        const LevelRun run({.Seed = seed}, {.Level = level, .IsDamaged = true});
        EXPECT_TRUE(run.IsSound()) << name << " " << seed << ": " << run.ToJson();
    }
}

LevelRun PlayText(const std::string& text) {
    const Host::TemporaryDirectory folder;
    const std::string file = fs::path(folder.Path()) / "level.json";
    std::ofstream(file) << text;
    return {{}, {.Level = file}};
}

// As the game refuses them: played, each would be a stray board of default cells.
TEST(SmallLevels, AFileWhosePagesAreNoPagesIsRefused) {
    for (const char* text : {R"({"3":20,"6":"1=6","5":[{}]})", R"({"3":20,"6":"1=6","5":[{"2":["3,3,3"]}]})"}) {
        EXPECT_EQ(PlayText(text).Result, LevelResult::Refused) << text;
    }
}

// A cell of gravity -1, which stands for no cell, would keep its piece for good, over a cell that only it feeds.
TEST(SmallLevels, APieceOnACellOfNoGravityStillFalls) {
    const LevelRun run = PlayText(R"({"3":20,"6":"1=6","4":[1,2,3],"5":[{"2":{"0":"1,1,1","1":",3|9:-1,",)"
                                  R"("2":"3,3,3","3":"3,3,3","4":"3,3,3"},"3":{"2":",-1,"}}]})");
    EXPECT_NE(run.Result, LevelResult::Refused);
    EXPECT_TRUE(run.IsSound()) << run.ToJson();
}

// Three red pieces that the file puts in a row clear as the board opens, which makes all that the goal asks for.
TEST(SmallLevels, GoalPiecesLinedUpOnTheOpeningBoardWinOnlyAfterAMove) {
    const LevelRun run = PlayText(R"({"3":20,"6":"1=3","4":[1,2,3,4],"5":[{"2":{"0":"1,1,1,1","1":"3,3,3,3",)"
                                  R"("2":"3,3,3,3","3":"3,3,3,3","4":"3,3,3,3"},"3":{"3":"0#4=1,0#4=1,0#4=1,"}}]})");
    EXPECT_EQ(run.Result, LevelResult::Won);
    EXPECT_GE(run.MovesUsed, 1);
    EXPECT_TRUE(run.IsSound()) << run.ToJson();
}

// Four cells that fall into one another round a square would keep a piece over a hole for good.
TEST(SmallLevels, AFallRoundACircleIsNoLevel) {
    const LevelRun run = PlayText(R"({"3":30,"6":"1=40#2=40","4":[1,2,3,4],"5":[{"2":{"0":"1,1,1,1,1",)"
                                  R"("1":"3,3,3,3,3","2":"3,3|9:2,3,3,3","3":"3,3|9:3,3|9:1,3,3","4":"3,3,3,3,3"}}]})");
    EXPECT_EQ(run.Result, LevelResult::Refused) << run.ToJson();
}

// A rainbow with nothing to sweep is no move, and no reshuffle finds one: played, the level would be lost at its start,
// so it is not started.
TEST(SmallLevels, ARainbowWithNothingToSweepIsADeadBoard) {
    const LevelRun run = PlayText(R"({"6":"7=2","5":[{"2":{"0":"3,3,3"},"3":{"0":"2,1#5=5,2"}}]})");
    EXPECT_EQ(run.Result, LevelResult::Refused) << run.ToJson();
}

/// The moves and the winning seed that the levels' table keeps for a level.
struct Recorded {
    int Moves = 0;
    uint64_t Seed = 0;
};

std::map<int, Recorded> RecordedSeeds() {
    std::ifstream file(Folder() / "../../content/levels/rates.csv");
    std::string line;
    std::getline(file, line);
    std::map<int, Recorded> table;
    for (int level = 0, variant = 0, moves = 0, runs = 0, wins = 0, seed = 0;
         std::getline(file, line) &&
         std::sscanf(line.c_str(), "%d,%d,%d,%d,%d,%d", &level, &variant, &moves, &runs, &wins, &seed) == 6;) {
        table[level] = {moves, static_cast<uint64_t>(seed)};
    }
    return table;
}

// Each level is played at its own number, as a player meets it: below the level at which the win streak opens no
// box puts pieces on the board before the first move. The table is tuned that way too, so its seeds win there. The
// first levels are where that matters, and every so many after them stand for the rest: a change to the rules or to
// the bot that the table was not tuned again for loses some of them. `levelgen check --runs 0` replays every level.
TEST(ShippedLevels, WinWithTheSeedsOfTheirTable) {
    constexpr int kFirstLevels = 40;
    constexpr int kThenEvery = 37;
    const std::map<int, Recorded> table = RecordedSeeds();
    ASSERT_EQ(std::ssize(table), Game::LevelConstant::MaxLevelCount);
    for (const auto& [level, recorded] : table) {
        if (level > kFirstLevels && level % kThenEvery != 0) {
            continue;
        }
        const LevelRun run({.Seed = recorded.Seed}, {.Level = std::to_string(level)});
        EXPECT_EQ(run.Result, LevelResult::Won) << run.ToJson();
        EXPECT_LE(run.MovesUsed, recorded.Moves) << run.ToJson();
        EXPECT_TRUE(run.IsSound()) << run.ToJson();
    }
}

// The tuner and the seed checks play copies of the shipped files, which must play as the levels themselves.
TEST(ShippedLevels, ACopyNamedAfterItsLevelPlaysAsThatLevel) {
    const Host::TemporaryDirectory folder;
    const std::string copy = folder.Path() + "/Level_14.json";
    fs::copy_file(Folder() / "../../content/levels/Level_14.json", copy);
    const LevelRun shipped({}, {.Level = "14"});
    const LevelRun copied({}, {.Level = copy});
    EXPECT_EQ(std::tuple(copied.Result, copied.MovesUsed, copied.Frames, copied.Hash),
              std::tuple(shipped.Result, shipped.MovesUsed, shipped.Frames, shipped.Hash));
}

}  // namespace
}  // namespace Playtest
