#include <gtest/gtest.h>

#include <set>

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/WorldClock.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/EventRewards.h"
#include "engine/net/Http.h"
#include "events/dig/DessertBoard.h"
#include "events/dig/DessertHelper.h"
#include "events/dig/MergeDessertConf.h"
#include "events/dig/MergeDessertData.h"
#include "framework/time/ZDDateOnline.h"
#include "host/headless/ScriptedHttp.h"
#include "main/Features.h"
#include "merge/orders/OrderData.h"
#include "merge/state/MergeHooks.h"
#include "support/DuelRules.h"
#include "support/MissionReports.h"
#include "support/SaveTest.h"

namespace Game {
namespace {

/// The game's features over a small dig: level n is a board of side 3 + n / 3 holding one 1 × 2 cookie and, from
/// level 2, a 2 × 2 cupcake; level n pays n coins. Level 1 has its cookie laid down the first column by the table.
class DigTest : public SaveTest {
protected:
    /// Monday 2025-06-02 12:00 UTC.
    static constexpr int64_t kMonday = 1748865600;
    static constexpr int64_t kHour = 3600;
    static constexpr int64_t kDay = 24 * kHour;

    DigTest() {
        RegisterFeatures();
        UseTables(Levels());
        clock.Now = kMonday;
        DataManager::CurrentUser().LocalZone = 0;
    }

    static std::string Levels() {
        std::string rows;
        for (int level = 1; level <= 8; ++level) {
            rows += fmt::format(R"({}{{"Level": {}, "Size": {}, "Target": "{}", "Rewards": "1,{}"}})",
                                level > 1 ? "," : "", level, 3 + level / 3, level == 1 ? "1,1" : "1,1,5,1", level);
        }
        return "[" + rows + "]";
    }

    static void UseTables(const std::string& levels,
                          const std::string& layout = R"([{"Level": 1, "Target1": [1, 0, 3]}])") {
        UseCatalogue({{"Configs/Game/Global.json", R"([{"Id": 62, "Num": 0}])"},
                      {"Configs/Game/BuildUnlockConf.json", "[]"},
                      {"Configs/Game/Props.json", R"([{"Id": 1, "PropType": 5}])"},
                      {"Configs/Game/MergeDessertConf.json", levels},
                      {"Configs/Game/MergeDessertBoardConf.json", layout},
                      {"Configs/Game/HamburgerConf.json", DuelRules()}});
    }

    static MergeDessertData& Dig() { return MergeDessertData::Current(); }

    /// Every shape's cells hold its id, and no two shapes share a cell.
    static void ExpectEveryShapePlaced(const DessertBoard& board) {
        std::set<int> used;
        for (const DessertTargetShape& shape : board.Targets) {
            ASSERT_EQ(static_cast<int>(shape.TargetCellIDs.size()), shape.Area()) << "shape " << shape.ID;
            for (const int cell : shape.TargetCellIDs) {
                ASSERT_NE(board.GetBoardCell(cell), nullptr);
                EXPECT_EQ(board.GetBoardCell(cell)->TargetID, shape.ID);
                EXPECT_TRUE(used.insert(cell).second) << "cell " << cell << " is shared";
            }
        }
    }

    /// Digs every cell of the current board with shovels given for it, as the view pays a level.
    static void DigLevel() {
        MergeDessertData& dig = Dig();
        const int cells = dig.GetBoardSize() * dig.GetBoardSize();
        dig.AddShovelNum(cells);
        for (int cell = 0; cell < cells && !dig.IsAllTargetsCollected(); ++cell) {
            if (!dig.IsCellRevealed(cell)) {
                ASSERT_TRUE(dig.UseShovel());
                dig.RevealCell(cell);
            }
        }
        ASSERT_TRUE(dig.IsAllTargetsCollected());
        ASSERT_FALSE(dig.IsLevelRewardsClaimed());
        dig.CliamLevelRewards();
        dig.NextLevel();
    }
};

TEST_F(DigTest, CellsAreNumberedRowByRowAndADigUncoversOnce) {
    DessertBoard board(3);
    board.Board->at(5).TargetID = 1;
    int shape = -1;
    EXPECT_TRUE(board.RevealCell(5, shape));
    EXPECT_EQ(shape, 1);
    EXPECT_TRUE(board.IsCellRevealed(1, 2));
    EXPECT_FALSE(board.RevealCell(5, shape));
    EXPECT_EQ(shape, 0);
    EXPECT_FALSE(board.RevealCell(4, shape));
    EXPECT_TRUE(board.IsCellRevealed(4));
    EXPECT_FALSE(board.IsCellRevealed(9));
    EXPECT_EQ(board.GetBoardCell(-1), nullptr);
}

TEST_F(DigTest, AShapeIsCollectedByTheDigOfItsLastCellAndReportedOnce) {
    DessertBoard board(3);
    board.AddTargetShape(1, 2);
    board.PlaceTargetByConfig(1);  // the first cookie down cells 0 and 3
    board.Targets[1].AddPosition(1);
    board.Targets[1].AddPosition(2);
    board.Board->at(1).TargetID = board.Board->at(2).TargetID = 1;
    int shape = 0;
    board.RevealCell(3, shape);
    EXPECT_EQ(board.CheckTargetCollected(shape, 3), -1);
    board.RevealCell(2, shape);
    EXPECT_EQ(board.CheckTargetCollected(shape, 2), -1);
    board.RevealCell(0, shape);
    EXPECT_EQ(board.CheckTargetCollected(shape, 0), 0);
    EXPECT_EQ(board.CheckTargetCollected(shape, 0), -1);
    board.RevealCell(1, shape);
    EXPECT_EQ(board.CheckTargetCollected(shape, 1), 1);
    EXPECT_TRUE(board.AllTargetsCollected());
}

TEST_F(DigTest, RandomPlacementCoversEveryShapeAndNeverTurnsASquare) {
    for (uint64_t seed = 0; seed < 40; ++seed) {
        DessertBoard board(6, seed);
        board.AddTargetShape(9, 1);
        board.AddTargetShape(3, 2);
        board.AddTargetShape(5, 1);
        if (!board.PlaceAllTargets()) {
            continue;
        }
        ExpectEveryShapePlaced(board);
        EXPECT_EQ(board.Targets[0].ID, 9) << "the shapes keep their order";
        EXPECT_FALSE(board.Targets[0].Horizontal);
        EXPECT_FALSE(board.Targets[3].Horizontal);
    }
}

/// A placement that failed halfway, or a layout table without the cells of a shape, must not leave a level that can
/// never be finished: every shape gets a place of its own.
TEST_F(DigTest, ShapesThatThePlacementsLeftWithoutCellsArePlacedAfterAll) {
    DessertBoard board(4);
    board.AddTargetShape(4, 4);       // four 1 × 4 bars: the board is full only when all lie alike
    board.Targets[0].AddPosition(0);  // a failed random try's stale cell, which no longer holds the shape
    board.PlaceTargetByConfig(4);     // no row for level 4
    EXPECT_EQ(board.SecureAllTargets(), 0);
    ExpectEveryShapePlaced(board);

    DessertBoard tight(3);
    tight.AddTargetShape(8, 1);
    tight.AddTargetShape(1, 1);  // no room left beside a 3 × 3 cake
    EXPECT_EQ(tight.SecureAllTargets(), 1);
    ASSERT_EQ(tight.Targets.size(), 1u);
    ExpectEveryShapePlaced(tight);
}

TEST_F(DigTest, ShovelsComeFromEach60OfAnOrdersPower) {
    const std::pair<int, int> cases[] = {{0, 0}, {59, 0}, {60, 1}, {119, 1}, {120, 2}, {600, 10}};
    for (const auto& [power, shovels] : cases) {
        EXPECT_EQ(DessertHelper::GetDessertRewardNum(power), shovels) << power;
    }
}

TEST_F(DigTest, OrdersPayShovelsOnlyWhileAWeekRunsAndTheyReachTheDig) {
    OrderData order(OrderType::Normal, {}, {}, 1);
    OrderData beginner(OrderType::Beginner, {}, {}, 1);
    MergeHooks::Instance().OrderCreated.Run(&order, 130);
    EXPECT_EQ(order.DessertRewardNum, 0) << "no week runs";
    Dig().DessertOpen();
    MergeHooks::Instance().OrderCreated.Run(&order, 130);
    MergeHooks::Instance().OrderCreated.Run(&beginner, 130);
    EXPECT_EQ(order.DessertRewardNum, 2);
    EXPECT_EQ(beginner.DessertRewardNum, 0);
    EXPECT_TRUE(EventRewards::Deliver(1217, 3, false));
    EXPECT_EQ(Dig().ShovelNum, 5);
    Dig().DessertEnd();
    EXPECT_TRUE(EventRewards::Deliver(1217, 3, false));
    EXPECT_EQ(Dig().ShovelNum, 8) << "after the end the view still digs with the shovels left";
    EXPECT_EQ(DataManager::GetBagData().GetPropCount(PropID::Merge_DessertShovel), 0) << "never into the bag";
}

TEST_F(DigTest, ListsReadCommaSeparatedPairsAndABadPieceCountsAsZero) {
    EXPECT_EQ(MergeDessertConf::IntList("3,2,5,1"), (std::vector<int>{3, 2, 5, 1}));
    EXPECT_EQ(MergeDessertConf::IntList("1,x"), (std::vector<int>{1, 0}));
    EXPECT_TRUE(MergeDessertConf::IntList("").empty());
}

// A level's pay that is there but is no list of numbers pays nothing rather than a 0 for the piece, and says so.
TEST_F(DigTest, APayTextThatIsNoListOfNumbersPaysNothing) {
    UseTables(R"([{"Level": 1, "Size": 3, "Target": "1,1", "Rewards": "1,x", "CardReward": "201, 1"},
                  {"Level": 2, "Size": 3, "Target": "1,1", "Rewards": "1,5", "CardReward": ""}])");
    const MergeDessertConf& conf = MergeDessertConf::Get();
    // Levels 3 to 8 are left out.
    EXPECT_EQ(Log::TakeFaults().size(), 6u);
    struct Listener : Trackable {
        std::vector<std::string> Errors;
    } listener;
    Log::OnMessage() += Bind(&listener, [&](Log::Level level, std::string_view message) {
        if (level >= Log::Level::Error) {
            listener.Errors.emplace_back(message);
        }
    });
    EXPECT_TRUE(conf.GetRewards(1).empty());
    EXPECT_EQ(conf.GetCardReward(1), (std::vector<int>{201, 1}));
    EXPECT_TRUE(conf.GetCardReward(2).empty());
    EXPECT_EQ(listener.Errors, (std::vector<std::string>{"MergeDessertConf Level:1 Rewards No Int Array"}));
}

TEST_F(DigTest, ALevelThatCannotBeFinishedIsAContentError) {
    UseTables(R"([{"Level": 1, "Size": 3, "Target": "9,1", "Rewards": "1,5"},
                  {"Level": 2, "Size": 3, "Target": "1,1,2", "Rewards": "1,5"},
                  {"Level": 3, "Size": 3, "Target": "1,1", "Rewards": ""}])");
    MergeDessertConf::Get();
    // Level 1's cake is wider than its board, level 2's shapes are not in pairs, level 3 pays nothing, 4 to 8 are
    // missing.
    EXPECT_EQ(Log::TakeFaults().size(), 8u);
}

struct WindowCase {
    const char* when;
    int64_t fromMonday;
    bool duelOpen;
    bool open;
};

TEST_F(DigTest, TheWeekOpensFromSundayEveningToWednesdayEveningWhileNoDuelRuns) {
    const WindowCase cases[] = {
        {"Monday noon", 0, false, true},
        {"Wednesday 20:59", 2 * kDay + 9 * kHour - 60, false, true},
        {"Wednesday 21:00", 2 * kDay + 9 * kHour, false, false},
        {"Thursday noon", 3 * kDay, false, false},
        {"Sunday 20:59", -15 * kHour - 60, false, false},
        {"Sunday 21:00", -15 * kHour, false, true},
        {"Sunday 21:00 with a duel", -15 * kHour, true, false},
    };
    for (const WindowCase& test : cases) {
        clock.Now = static_cast<double>(kMonday + test.fromMonday);
        MergeDessertData::IsDuelOpen = [&] { return test.duelOpen; };
        EXPECT_EQ(Dig().CouldDessertOpen(), test.open) << test.when;
    }
    MergeDessertData::IsDuelOpen = [] { return false; };
}

TEST_F(DigTest, AWeekStartsWithTwoShovelsAndTheGuidedBoardAndEndsOnThursday) {
    Dig().ShovelNum = 7;
    Dig().DessertOpen();
    EXPECT_TRUE(Dig().IsOpen);
    EXPECT_EQ(Dig().ShovelNum, 2);
    EXPECT_EQ(Dig().EndDate, kMonday - 12 * kHour + 3 * kDay);
    ASSERT_EQ(Dig().GetMaxCollectTargetNum(), 1);
    EXPECT_EQ(Dig().GetTargetShape(0)->TargetCellIDs, (std::vector<int>{0, 3}));
    EXPECT_FALSE(Dig().CouldDessertOpen()) << "joined this week";

    clock.Now = static_cast<double>(Dig().EndDate + 1);
    EXPECT_TRUE(Dig().CouldDessertEnd());
    EXPECT_TRUE(Dig().ShowRemainView());
    Dig().ClearShovelNum();
    EXPECT_FALSE(Dig().ShowRemainView());
}

// A week dug to its end holds until Thursday on a clock set back too, as its rules say: set back a week it lands in the
// week before, where a dig opened would end in the past, and once the clock is right this week has had its dig. Only a
// week opened under a clock that ran further ahead of the servers' than a week holds none once they tell the time.
TEST_F(DigTest, AClockSetBackOpensNoSecondDigInTheWeekUnlessAClockAheadOpenedIt) {
    WorldClock::Raise();
    Dig().DessertOpen();
    Dig().DessertEnd();
    clock.Now = static_cast<double>(kMonday - 7 * kDay);
    WorldClock::Raise();
    ASSERT_TRUE(Dig().IsInOpenTime_BTest()) << "the Monday before";
    EXPECT_FALSE(Dig().CouldDessertOpen()) << "a dig opened now would end in the past";
    clock.Now = static_cast<double>(kMonday + kHour);
    EXPECT_FALSE(Dig().CouldDessertOpen()) << "this week has had its dig";

    Host::ScriptedHttp network;
    for (const bool online : {false, true}) {
        SCOPED_TRACE(online ? "opened ahead, put right online" : "opened ahead, put right offline");
        // A player who has not dug this week: the dig above was this week's.
        files.Contents.clear();
        Restart();
        UseTables(Levels());
        DataManager::CurrentUser().LocalZone = 0;
        clock.Now = static_cast<double>(kMonday + 396 * kDay);
        WorldClock::Raise();
        Dig().DessertOpen();
        Dig().DessertEnd();
        clock.Now = static_cast<double>(kMonday);
        if (online) {
            ports.Provide<HttpPort>(network);
            settings.Set("kZDDateServerTimeUrl1", "https://time.test");
            network.Server = [](const HttpRequest&) {
                return HttpResponse{200, fmt::format(R"({{"servertimestamp": {}}})", kMonday * 1000), ""};
            };
            ZDDateOnline::UpdateServerTime();
            Http::Deliver();
            ASSERT_TRUE(ZDDateOnline::IsUpdated());
        }
        EXPECT_EQ(Dig().CouldDessertOpen(), online);
    }
}

TEST_F(DigTest, EightLevelsDugEndTheWeekAndTheRecordSurvivesARestart) {
    Dig().DessertOpen();
    for (int level = 1; level <= 8; ++level) {
        ASSERT_EQ(Dig().DessertLevel, level);
        EXPECT_EQ(Dig().GetCurLevelRewards(), (std::vector<int>{1, level}));
        ExpectEveryShapePlaced(*Dig().DessertBoard);
        DigLevel();
        if (level == 4) {
            Restart();
            UseTables(Levels());
            ASSERT_EQ(Dig().DessertLevel, 5);
            EXPECT_EQ(Dig().FinishLevelList, (std::vector<int>{1, 2, 3, 4}));
            EXPECT_EQ(Dig().GetBoardSize(), 4);
        }
    }
    EXPECT_TRUE(Dig().IsFinishAllLevel());
    EXPECT_FALSE(Dig().IsOpen);
    EXPECT_FALSE(Dig().ShowRemainView());
    EXPECT_FALSE(Dig().CouldDessertOpen()) << "not again before Thursday";
}

TEST_F(DigTest, EachLevelDugInsideTheWeekCountsOnceForTheWeeklyMissions) {
    EXPECT_TRUE(WeeklyMission::MissionProgress::IsReported(MissionReports::Type::CompleteMining));
    Dig().DessertOpen();
    const MissionReports reports;
    DigLevel();
    DigLevel();
    EXPECT_EQ(reports.Of(MissionReports::Type::CompleteMining), 2);
    clock.Now = static_cast<double>(Dig().EndDate + 1);
    DigLevel();
    EXPECT_EQ(reports.Of(MissionReports::Type::CompleteMining), 2) << "a level claimed after the week";
}

}  // namespace
}  // namespace Game
