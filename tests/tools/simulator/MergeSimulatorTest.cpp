/*
 * Runs the merge simulator on the game's tables and checks its text reports, its stores of
 * building units and producers, and the way it prices orders and reads tasks. Inputs are set
 * through public fields, then StartTest or StartTest2 plays the run and returns an optional
 * report, empty when the run cannot be done. The other tests skip the run and call single steps
 * directly. State lives in the simulator object, so a case that must start clean builds a new one.
 */
#include "tools/simulator/MergeSimulator.h"

#include "merge/config/ChessConf.h"
#include "merge/config/MergeBuildingTaskConf.h"
#include "merge/config/WarehouseStorageConf.h"
#include "support/MergeTest.h"

namespace Game {
namespace {

using Tests::MergeSimulator;

/// The simulator on the game's own tables.
class Simulator : public MergeTest {
protected:
    // Items are named by line and level and looked up in the table, so the tests need not hold
    // their ids.
    static int ItemOf(EChessType type, int level) { return ChessConf::Get().GetChessIdByTypeAndLevel(type, level); }
};

TEST_F(Simulator, OneSeedGivesOneReportInEitherMode) {
    // A new simulator for each call leaves the seed and the mode as the only differences between
    // runs.
    const auto run = [](uint64_t seed, bool second) {
        MergeSimulator simulator;
        simulator.Seed = seed;
        simulator._testBuildId = 4;
        simulator._testRound = 3;
        simulator._testStartBuildId = 2;
        simulator._testFinalBuildId = 6;
        simulator._testCostEnergy = 3000;
        return second ? simulator.StartTest2() : simulator.StartTest();
    };
    const auto first = run(7, false);
    // The optionals are compared whole, so two runs without a report would count as equal; this
    // check rules that out and also guards the dereferences below.
    ASSERT_TRUE(first);
    EXPECT_EQ(run(7, false), first);
    EXPECT_NE(run(8, false), first);
    // No building level was set above, yet the report gives it as 1.
    EXPECT_THAT(*first, testing::HasSubstr("输入建筑ID:4, 输入建筑等级:1，测试轮数:3\n小镇等级:"));
    EXPECT_THAT(*first, testing::HasSubstr("订单难度统计:\n订单难度"));
    // Generated orders pay the voyage's pieces as the game's orders do.
    EXPECT_THAT(*first, testing::HasSubstr("合成小游戏奖励统计:\n平均获得合成小游戏棋子100010"));

    const auto second = run(7, true);
    ASSERT_TRUE(second);
    EXPECT_EQ(run(7, true), second);
    EXPECT_THAT(*second, testing::HasSubstr("***************完成订单数量统计***************\n平均完成订单数量: "));
}

TEST_F(Simulator, ARunDrawsNothingFromTheGamesOwnGenerator) {
    // Both are copies, so the numbers drawn from them at the end compare the two states without
    // moving the game's generator.
    const Random before = Random::Rules();
    MergeSimulator simulator;
    simulator._testBuildId = 3;
    ASSERT_TRUE(simulator.StartTest());
    Random after = Random::Rules();
    EXPECT_EQ(after.Next(), Random(before).Next());
}

TEST_F(Simulator, TheFirstTaskAsTargetPlaysNoOrder) {
    const int firstTask = MergeBuildingTaskConf::Get().GetConfBuildTaskList().front();
    MergeSimulator simulator;
    // The target is read from the table, so the test still aims at the first task when the table
    // changes.
    simulator._testBuildId = MergeBuildingTaskConf::Get().GetBuildId(firstTask);
    simulator._testBuildLevel = MergeBuildingTaskConf::Get().GetLevel(firstTask);
    const auto report = simulator.StartTest();
    ASSERT_TRUE(report);
    EXPECT_THAT(*report,
                testing::HasSubstr("平均消耗体力:0\n平均低价值订单次数:0.0\n平均消耗建造币:0.0, 平均剩余建造币:0.0\n"));
    // With no order played, the list still holds just the one producer that the run starts with.
    EXPECT_EQ(simulator.Producers(), std::vector<int>{200104});
}

TEST_F(Simulator, MissingInputsOrTargetsEndTheRunWithoutAReport) {
    MergeSimulator simulator;
    EXPECT_FALSE(simulator.StartTest2());
    // The same simulator goes on to StartTest, now with a level of 100 and the other inputs at
    // their defaults.
    simulator._testBuildLevel = 100;
    EXPECT_FALSE(simulator.StartTest());
}

TEST_F(Simulator, SixteenUnitsOfAKindMakeOnePropAndTheRestIsFolded) {
    struct Case {
        std::vector<int> units;
        int props;
        int left;
    };
    // A single save of 40 units passes 16 twice but pays one prop and keeps 40 % 16 = 8. In {12,
    // 8} the first save stays below 16 and the second brings the store to 20, so one prop is paid
    // and 4 units stay.
    for (const Case& c : {Case{{8, 8}, 1, 0}, Case{{12, 8}, 1, 4}, Case{{30}, 1, 14}, Case{{40}, 1, 8}}) {
        MergeSimulator simulator;
        for (const int units : c.units) {
            simulator.SaveBuildObj(EChessType::Wood, units);
        }
        EXPECT_EQ(simulator.GetPropCount(PropID::Build_Wood), c.props);
        EXPECT_EQ(simulator.BuildObjUnits(EChessType::Wood), c.left);
    }
    MergeSimulator simulator;
    // A level 3 hammer counts as 4 units, so 16 - 4 = 12 are lacking; no saw was saved, so all 16
    // are.
    simulator.GetChessReward(ItemOf(EChessType::Hammer, 3));
    EXPECT_EQ(simulator.BuildObjUnits(EChessType::Hammer), 4);
    EXPECT_EQ(simulator.GetBuilObjDiffNum(EChessType::Hammer), 12);
    EXPECT_EQ(simulator.GetBuilObjDiffNum(EChessType::Saw), 16);
}

TEST_F(Simulator, AProducerReplacesALowerOneOfItsLineAndASixthLinePushesOutTheOldest) {
    const ChessConf& chess = ChessConf::Get();
    std::vector<EChessType> lines;
    for (const EChessType line : WarehouseStorageConf::Get().DicItems().Keys()) {
        // Keeps lines that produce from level 1 and whose next id produces too, because the test
        // needs an upgrade within one line. Adding 1 to the id relies on the ids of a line rising
        // with its levels.
        const int first = chess.GetFirstProductChessIdByType(line);
        if (chess.GetChessLevel(first) == 1 && !chess.GetChessProduct(first).empty() &&
            !chess.GetChessProduct(first + 1).empty() && chess.GetChessCategories(first) != ECategories::ChessBase) {
            lines.push_back(line);
        }
    }
    ASSERT_GE(lines.size(), 6u);
    MergeSimulator simulator;
    // Starting from an empty list makes the counts below come from the saved items alone.
    simulator.SetProducers({});
    simulator.SaveLastProduct(ItemOf(lines[0], 1));
    simulator.SaveLastProduct(ItemOf(lines[0], 2));
    // Going back to level 1 must change nothing, as the line already has its level 2 producer.
    simulator.SaveLastProduct(ItemOf(lines[0], 1));
    EXPECT_EQ(simulator.Producers(), std::vector<int>{ItemOf(lines[0], 2)});
    // New lines go to the front. The fifth pass brings the sixth line, so lines[0] drops off the
    // back and the list runs from lines[5] down to lines[1].
    for (size_t i = 1; i < 6; ++i) {
        simulator.SaveLastProduct(ItemOf(lines[i], 1));
    }
    ASSERT_EQ(simulator.Producers().size(), 5u);
    EXPECT_EQ(simulator.Producers().front(), ItemOf(lines[5], 1));
    EXPECT_EQ(simulator.Producers().back(), ItemOf(lines[1], 1));
}

TEST_F(Simulator, OrdersArePricedAndBandedByTheirPower) {
    EXPECT_EQ(MergeSimulator::BuildGoldFor(120, 3), 40);
    EXPECT_EQ(MergeSimulator::BuildGoldFor(0, 3), 0);
    // A band includes its upper end: 50 is still in band 1 and 51 opens band 2. Above 1500 there
    // is no band, which is given as 0.
    for (const auto& [power, band] :
         std::vector<std::pair<int, int>>{{0, 1}, {50, 1}, {51, 2}, {800, 11}, {1500, 12}, {1501, 0}}) {
        EXPECT_EQ(MergeSimulator::PowerBandOf(power), band) << power;
    }
    for (const auto& [power, type] : std::vector<std::pair<int, OrderChessType>>{{4, OrderChessType::None},
                                                                                 {5, OrderChessType::Simple},
                                                                                 {41, OrderChessType::Normal},
                                                                                 {1099, OrderChessType::Hard},
                                                                                 {1100, OrderChessType::None}}) {
        EXPECT_EQ(MergeSimulator::ItemClassOf(power), type) << power;
    }
    MergeSimulator simulator;
    // One call could come out right by chance if the reward were drawn at random, so each power is
    // tried fifty times.
    for (int i = 0; i < 50; ++i) {
        EXPECT_FALSE(simulator.GetCardPackReward(100));
        EXPECT_FALSE(simulator.GetCardPackReward(801));
        EXPECT_EQ(simulator.GetCardPackReward(600), (std::pair{4, 1}));
    }
}

TEST_F(Simulator, TheLackingRewardTypeFollowsTheFirstUnmetPairOfTheTask) {
    const MergeBuildingTaskConf& tasks = MergeBuildingTaskConf::Get();
    const std::vector<int> all = tasks.GetConfBuildTaskList();
    const auto mixed = std::ranges::find_if(all, [&](int task) {
        // A requirement is a flat list of prop id and amount by turns, so four entries are two
        // pairs, with need[1] the amount of gold.
        const std::vector<int>& need = tasks.GetRequirement(task);
        return need.size() >= 4 && need[0] == static_cast<int>(PropID::BuildGold);
    });
    ASSERT_NE(mixed, all.end());
    const std::vector<int>& need = tasks.GetRequirement(*mixed);
    MergeSimulator simulator;
    // Exactly the needed gold meets the first pair, so the second decides the type. One coin less
    // makes the first pair the unmet one again.
    simulator.AddProp(PropID::BuildGold, need[1]);
    EXPECT_FALSE(simulator.IsCanFinishRequire(*mixed));
    EXPECT_EQ(simulator.NeedRewardType(), OrderRewardType::BuildBox);
    simulator.SubProp(PropID::BuildGold, 1);
    EXPECT_FALSE(simulator.IsCanFinishRequire(*mixed));
    EXPECT_EQ(simulator.NeedRewardType(), OrderRewardType::BuildGold);
}

}  // namespace
}  // namespace Game
