/*
 * Runs the simulator's two modes and writes their reports. In both, a round starts with TestInit,
 * plays one order per Step, and pays the build tasks it can afford until the target task is
 * reached. StartTest measures the whole way to one building level; StartTest2 measures from one
 * building on and can also end at an energy limit. AddRound collects a round's counters in
 * RunTotals before the next TestInit clears them, and the reports average these sums. A SeededRun
 * covers the draws until the run returns.
 */
#include "tools/simulator/MergeSimulator.h"

#include "framework/language/ZDLocalizedString.h"
#include "merge/config/MergeBuildingTaskConf.h"
#include "merge/config/OrderBeginnerConf.h"
#include "merge/state/MergeHelper.h"
#include "tools/testscene/TestText.h"

namespace Game::Tests {
namespace {

constexpr int kFirstProducer = 200104;
constexpr const char* kChessNames = "ChessNameText/ChessNameText.xml";
// This order is shared by kStockNames, by the list of costs in AddRound and by the arrays of
// RunTotals, which are matched by index. A change here has to be made in all of them.
constexpr std::array kStockProps{PropID::BuildGold, PropID::Build_Wood, PropID::Build_Saw, PropID::Build_Color,
                                 PropID::Build_Hammer};
constexpr std::array<const char*, kStockProps.size()> kStockNames{"BuildGold", "Wood", "Saw", "Color", "Hammer"};
// Has to agree with the highest band that PowerBandOf returns, or counted bands would be labelled
// as "Other".
constexpr int kPowerBands = 12;
constexpr const char* kTargetFailed = "初始化目标任务失败";

std::string DifficultyName(OrderDifficulty difficulty) {
    switch (difficulty) {
        case OrderDifficulty::Simple: return "Simple";
        case OrderDifficulty::Normal: return "Normal";
        case OrderDifficulty::Hard: return "Hard";
        case OrderDifficulty::Limit: return "Limit";
        default: return "None";
    }
}

std::string PowerBandLabel(int band) {
    return TestText(band >= 1 && band <= kPowerBands ? "Report.Band." + std::to_string(band) : "Report.Band.Other");
}

template <class Key>
void AddInto(Engine::OrderedMap<Key, int>& total, const Engine::OrderedMap<Key, int>& round) {
    for (const auto& [key, count] : round) {
        total[key] += count;
    }
}

/// The keys in ascending order, for the second report.
template <class Key>
std::vector<Key> Ascending(const Engine::OrderedMap<Key, int>& map) {
    std::vector<Key> keys = map.Keys();
    std::ranges::sort(keys);
    return keys;
}

}  // namespace

/// The sums of a run over its rounds.
struct MergeSimulator::RunTotals {
    // The divisor of the averages, so it must not be 0. Each run sets it to its number of rounds
    // before adding anything.
    int rounds = 1;
    int energy = 0;
    std::array<int, kStockProps.size()> spent{};
    std::array<int, kStockProps.size()> left{};
    int finalBuildId = 0;
    int finalBuildLevel = 0;
    int finishedOrders = 0;
    int lowValueOrders = 0;
    Engine::OrderedMap<int, int> miniGameItems;
    Engine::OrderedMap<int, int> cardPacks;
    Engine::OrderedMap<OrderDifficulty, int> difficulties;
    Engine::OrderedMap<int, int> powerBands;

    /// In single precision, with one decimal place.
    std::string Average(int sum) const {
        // The casts come before the division, so 7 over 3 rounds gives 2.3 instead of a whole 2.
        return Strings::Format("{0:F1}", static_cast<float>(sum) / static_cast<float>(rounds));
    }
};

/// Draws the run's chances from a generator of the run's seed, and gives the game's generator back afterwards, so
/// that neither the run nor the game sees the other's draws.
class MergeSimulator::SeededRun {
public:
    // The copy is taken in the initialiser, before the seeding overwrites the generator's state.
    explicit SeededRun(uint64_t seed) : _saved(Random::Rules()) { Random::Rules().Seed(seed); }
    ~SeededRun() { Random::Rules() = _saved; }
    // A second copy would put the old state back twice, possibly while draws are still being made.
    SeededRun(const SeededRun&) = delete;
    SeededRun& operator=(const SeededRun&) = delete;

private:
    Random _saved;
};

// Puts a round at its start: town level 1, one producer, the first beginner batch and the first
// build task, or task 0 if none is configured. The open random orders and _needRewardType are not
// touched here, so they carry over from the round before.
void MergeSimulator::TestInit() {
    _townLevel = 1;
    _curExp = 0;
    _finishOrderCount = 0;
    _lowPriceOrderCount = 0;
    TestInit2();
    _lastProductList = {kFirstProducer};
    _lastOrderRewardType = OrderRewardType::BuildGold;
    _curBeginOrderBatch = 1;
    _curBeginOrderList = OrderBeginnerConf::Get().GetBeginOrderList(1);
    _confBuildTaskList = MergeBuildingTaskConf::Get().GetConfBuildTaskList();
    _curBuildTaskId = _confBuildTaskList.empty() ? 0 : _confBuildTaskList.front();
}

// Clears the stock and the counters but leaves town level, experience, producers, order batch and
// build task as they are. StartTest2 relies on this to begin measuring in the middle of a round.
void MergeSimulator::TestInit2() {
    _orderCostEnergy = 0;
    _buildGoldCost = _buildObjWoodCost = _buildObjSawCost = _buildObjColorCost = _buildObjHammerCost = 0;
    _finishOrderCount = 0;
    _lowPriceOrderCount = 0;
    _propDic.clear();
    _buildObjDic.clear();
    _salingMergeDic.clear();
    _cardPackDic.clear();
    _orderDifficultyDic.clear();
    _orderPowerDic.clear();
}

// The batch is checked anew at each step, so the first random order comes in the step after the
// last beginner batch has ended. A step that meets an empty beginner batch counts as an order too.
void MergeSimulator::Step(bool countOrders) {
    if (_curBeginOrderBatch <= _confMaxBeginOrderBatch) {
        FinishOneBeginOrder();
    } else {
        FinishRandomOrder();
    }
    if (countOrders) {
        ++_finishOrderCount;
    }
}

void MergeSimulator::AddRound(RunTotals& totals) const {
    totals.energy += _orderCostEnergy;
    const std::array spent{_buildGoldCost, _buildObjWoodCost, _buildObjSawCost, _buildObjColorCost,
                           _buildObjHammerCost};
    for (size_t i = 0; i < kStockProps.size(); ++i) {
        totals.spent[i] += spent[i];
        totals.left[i] += static_cast<int>(GetPropCount(kStockProps[i]));
    }
    AddInto(totals.miniGameItems, _salingMergeDic);
    AddInto(totals.cardPacks, _cardPackDic);
    AddInto(totals.difficulties, _orderDifficultyDic);
    AddInto(totals.powerBands, _orderPowerDic);
}

// Returns no report when no round is asked for or when the building has no task at the given
// level. Leaving early is fine for the game's generator, as the destructor of the SeededRun
// restores it on every return.
std::optional<std::string> MergeSimulator::StartTest() {
    if (_testRound < 1) {
        return std::nullopt;
    }
    const SeededRun seeded(Seed);
    RunTotals totals;
    totals.rounds = _testRound;
    _testLowPower = 0;
    for (int round = 0; round < _testRound; ++round) {
        TestInit();
        const std::vector<int> targets = MergeBuildingTaskConf::Get().GetTaskLists(_testBuildId, _testBuildLevel);
        if (targets.empty()) {
            Log::Error(kTargetFailed);
            return std::nullopt;
        }
        const int target = targets.front();
        // The round ends as soon as the target becomes the current task; the target itself is not
        // paid for.
        for (int orders = 0; _curBuildTaskId < target; ++orders) {
            // Without this limit, a task that the orders cannot pay for would keep the loop
            // running for ever. The round ends here but still enters the totals.
            if (orders == kMaxOrdersPerRound) {
                Log::Error("round {} stopped after {} orders: build task {} is never paid", round + 1, orders,
                           _curBuildTaskId);
                break;
            }
            Step(false);
            CheckFinishBuildTask(target);
        }
        AddRound(totals);
    }
    std::string report = Report1(totals);
    Log::Info("{}", report);
    return report;
}

// Each round is played from the very beginning, so that town level and producers have grown
// naturally when the start building's first task comes up. Both buildings are looked up at level
// 1.
std::optional<std::string> MergeSimulator::StartTest2() {
    if (_testStartBuildId == 0 || _testFinalBuildId == 0 || _testCostEnergy == 0 || _testRound == 0) {
        Log::Error("请输入开始建筑ID和最终建筑ID");
        return std::nullopt;
    }
    const SeededRun seeded(Seed);
    RunTotals totals;
    totals.rounds = _testRound;
    _testLowPower = 0;
    const MergeBuildingTaskConf& tasks = MergeBuildingTaskConf::Get();
    for (int round = 0; round < _testRound; ++round) {
        TestInit();
        const std::vector<int> starts = tasks.GetTaskLists(_testStartBuildId, 1);
        const std::vector<int> finals = tasks.GetTaskLists(_testFinalBuildId, 1);
        if (starts.empty() || finals.empty()) {
            Log::Error(kTargetFailed);
            return std::nullopt;
        }
        const int startTask = starts.front();
        const int finalTask = finals.front();
        bool counting = false;
        for (int orders = 0; _curBuildTaskId < finalTask; ++orders) {
            if (orders == kMaxOrdersPerRound) {
                Log::Error("round {} stopped after {} orders: build task {} is never paid", round + 1, orders,
                           _curBuildTaskId);
                break;
            }
            Step(true);
            while (IsCanFinishRequire(_curBuildTaskId) && _curBuildTaskId < finalTask) {
                FinishBuildTask();
                // What was earned and spent on the way here is dropped, so the measured part
                // begins without props or stored units. The enclosing loop then checks the next
                // task against the emptied stock.
                if (!counting && _curBuildTaskId == startTask) {
                    TestInit2();
                    counting = true;
                }
            }
            // The limit is checked after an order and its tasks, so it can be overshot: with a
            // limit of 1000, a round at 990 plays on, and an order of 60 ends it at 1050. Energy
            // spent before measuring began does not count.
            if (counting && _orderCostEnergy > _testCostEnergy) {
                break;
            }
        }
        AddRound(totals);
        // Summed to be averaged like the counters: rounds that end at buildings 3 and 4 are
        // reported as 3.5.
        totals.finalBuildId += tasks.GetBuildId(_curBuildTaskId);
        totals.finalBuildLevel += tasks.GetLevel(_curBuildTaskId);
        totals.finishedOrders += _finishOrderCount;
        totals.lowValueOrders += _lowPriceOrderCount;
    }
    std::string report = Report2(totals);
    Log::Info("{}", report);
    return report;
}

// Shows the producers held at the end of the last round, since the list is not part of the totals.
std::string MergeSimulator::ProducerLines() const {
    std::string lines;
    for (const int producer : _lastProductList) {
        lines += TestText("Report.Producer", producer,
                          ZDLocalizedString::Localized(MergeHelper::GetNameKey(producer), kChessNames)) +
                 "\n";
    }
    return lines;
}

std::string MergeSimulator::Report1(const RunTotals& totals) const {
    std::string text = TestText("Report.Overview") + "\n";
    text += TestText("Report.Inputs1", _testBuildId, _testBuildLevel, _testRound) + "\n";
    text += TestText("Report.TownLevel", _townLevel) + "\n";
    // A whole number division, unlike the averages: 7 over 2 rounds gives 3. The town level above
    // is that of the last round alone.
    text += TestText("Report.Energy", totals.energy / totals.rounds) + "\n";
    // Taken from the member and not from the totals, because it already adds up over the rounds; a
    // run sets it to 0 once, before its first round.
    text += TestText("Report.LowValue1") + totals.Average(_testLowPower) + "\n";
    for (size_t i = 0; i < kStockProps.size(); ++i) {
        text += TestText(std::string("Report.Spent.") + kStockNames[i]) + totals.Average(totals.spent[i]) +
                TestText(std::string("Report.Left.") + kStockNames[i]) + totals.Average(totals.left[i]) + "\n";
    }
    text += TestText("Report.MiniGame1") + "\n";
    for (const auto& [item, count] : totals.miniGameItems) {
        text += TestText("Report.MiniGameItem", item, totals.Average(count)) + "\n";
    }
    text += TestText("Report.CardPacks1") + "\n";
    for (const auto& [grade, count] : totals.cardPacks) {
        text += TestText("Report.CardPack", grade, totals.Average(count)) + "\n";
    }
    text += TestText("Report.Difficulties1") + "\n";
    for (const auto& [difficulty, count] : totals.difficulties) {
        text += TestText("Report.Difficulty", DifficultyName(difficulty), totals.Average(count)) + "\n";
    }
    text += TestText("Report.PowerBands1") + "\n";
    for (const auto& [band, count] : totals.powerBands) {
        text += PowerBandLabel(band) + TestText("Report.Count") + totals.Average(count) + "\n";
    }
    return text + ProducerLines();
}

std::string MergeSimulator::Report2(const RunTotals& totals) const {
    std::string text = TestText("Report.Overview") + "\n";
    text += TestText("Report.Inputs2", _testStartBuildId, _testFinalBuildId, _testRound) + "\n";
    text += TestText("Report.TownLevel", _townLevel) + "\n";
    text += TestText("Report.Energy", totals.energy / totals.rounds) + "\n";
    text += TestText("Report.FinalBuilding") + totals.Average(totals.finalBuildId) + TestText("Report.FinalLevel") +
            totals.Average(totals.finalBuildLevel) + "\n";
    for (size_t i = 0; i < kStockProps.size(); ++i) {
        text += TestText(std::string("Report.Spent.") + kStockNames[i]) + totals.Average(totals.spent[i]) +
                TestText(std::string("Report.Left.") + kStockNames[i]) + totals.Average(totals.left[i]) + "\n";
    }
    text += TestText("Report.MiniGame2") + "\n";
    for (const int item : Ascending(totals.miniGameItems)) {
        text += TestText("Report.MiniGameItem", item, totals.Average(totals.miniGameItems.Get(item))) + "\n";
    }
    text += TestText("Report.CardPacks2") + "\n";
    for (const int grade : Ascending(totals.cardPacks)) {
        text += TestText("Report.CardPack", grade, totals.Average(totals.cardPacks.Get(grade))) + "\n";
    }
    text += TestText("Report.PowerBands2") + "\n";
    for (const int band : Ascending(totals.powerBands)) {
        text += PowerBandLabel(band) + TestText("Report.Count") + totals.Average(totals.powerBands.Get(band)) + "\n";
    }
    text += TestText("Report.Producers2") + "\n" + ProducerLines();
    text += TestText("Report.Difficulties2") + "\n";
    // The difficulties keep the map's own order, while the other maps in this report are sorted by
    // key.
    for (const auto& [difficulty, count] : totals.difficulties) {
        text += TestText("Report.Difficulty", DifficultyName(difficulty), totals.Average(count)) + "\n";
    }
    text += TestText("Report.Orders2") + "\n";
    // Both figures come from counters that TestInit2 clears, so once measuring has begun they
    // leave out the orders before it. The first report's low value figure uses _testLowPower,
    // which TestInit2 does not clear.
    text += TestText("Report.FinishedOrders") + totals.Average(totals.finishedOrders) + "\n";
    text += TestText("Report.LowValue2") + totals.Average(totals.lowValueOrders) + "\n";
    return text;
}

}  // namespace Game::Tests
