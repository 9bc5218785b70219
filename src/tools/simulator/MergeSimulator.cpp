#include "tools/simulator/MergeSimulator.h"

#include "framework/language/ZDLocalizedString.h"
#include "merge/config/MergeBuildingTaskConf.h"
#include "merge/config/OrderBeginnerConf.h"
#include "merge/state/MergeHelper.h"

namespace Game::Tests {
namespace {

constexpr int kFirstProducer = 200104;
constexpr const char* kChessNames = "ChessNameText/ChessNameText.xml";
constexpr std::array kStockProps{PropID::BuildGold, PropID::Build_Wood, PropID::Build_Saw, PropID::Build_Color,
                                 PropID::Build_Hammer};
constexpr std::array<const char*, kStockProps.size()> kSpentLabels{
    "平均消耗建造币:", "平均消耗木材:", "平均消耗锯子:", "平均消耗颜料:", "平均消耗锤子:"};
constexpr std::array<const char*, kStockProps.size()> kLeftLabels{
    ", 平均剩余建造币:", ", 平均剩余木材:", ", 平均剩余锯子:", ", 平均剩余颜料:", ", 平均剩余锤子:"};
constexpr std::array<const char*, 12> kPowerBandLabels{"体力消耗0 - 50",    "体力消耗51 - 100",  "体力消耗101 - 150",
                                                       "体力消耗151 - 200", "体力消耗201 - 250", "体力消耗251 - 300",
                                                       "体力消耗301 - 400", "体力消耗401 - 500", "体力消耗501 - 600",
                                                       "体力消耗601 - 700", "体力消耗701 - 800", "体力消耗801 - 1500"};
constexpr const char* kOverview = "***************测试数据总览***************";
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
    return band >= 1 && band <= static_cast<int>(kPowerBandLabels.size()) ? kPowerBandLabels[band - 1] : "区间";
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
        return Strings::Format("{0:F1}", static_cast<float>(sum) / static_cast<float>(rounds));
    }
};

/// Draws the run's chances from a generator of the run's seed, and gives the game's generator back afterwards, so
/// that neither the run nor the game sees the other's draws.
class MergeSimulator::SeededRun {
public:
    explicit SeededRun(uint64_t seed) : _saved(Random::Rules()) { Random::Rules().Seed(seed); }
    ~SeededRun() { Random::Rules() = _saved; }
    SeededRun(const SeededRun&) = delete;
    SeededRun& operator=(const SeededRun&) = delete;

private:
    Random _saved;
};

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
        for (int orders = 0; _curBuildTaskId < target; ++orders) {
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
                if (!counting && _curBuildTaskId == startTask) {
                    TestInit2();
                    counting = true;
                }
            }
            if (counting && _orderCostEnergy > _testCostEnergy) {
                break;
            }
        }
        AddRound(totals);
        totals.finalBuildId += tasks.GetBuildId(_curBuildTaskId);
        totals.finalBuildLevel += tasks.GetLevel(_curBuildTaskId);
        totals.finishedOrders += _finishOrderCount;
        totals.lowValueOrders += _lowPriceOrderCount;
    }
    std::string report = Report2(totals);
    Log::Info("{}", report);
    return report;
}

std::string MergeSimulator::ProducerLines() const {
    std::string lines;
    for (const int producer : _lastProductList) {
        lines += Strings::Format("最终生成器棋子棋子:{0}{1}\n", producer,
                                 ZDLocalizedString::Localized(MergeHelper::GetNameKey(producer), kChessNames));
    }
    return lines;
}

std::string MergeSimulator::Report1(const RunTotals& totals) const {
    std::string text = std::string(kOverview) + "\n";
    text +=
        Strings::Format("输入建筑ID:{0}, 输入建筑等级:{1}，测试轮数:{2}\n", _testBuildId, _testBuildLevel, _testRound);
    text += Strings::Format("小镇等级:{0}\n", _townLevel);
    text += Strings::Format("平均消耗体力:{0}\n", totals.energy / totals.rounds);
    text += "平均低价值订单次数:" + totals.Average(_testLowPower) + "\n";
    for (size_t i = 0; i < kStockProps.size(); ++i) {
        text +=
            kSpentLabels[i] + totals.Average(totals.spent[i]) + kLeftLabels[i] + totals.Average(totals.left[i]) + "\n";
    }
    text += "合成小游戏奖励统计:\n";
    for (const auto& [item, count] : totals.miniGameItems) {
        text += Strings::Format("平均获得合成小游戏棋子{0}: 数量{1}\n", item, totals.Average(count));
    }
    text += "卡包奖励统计:\n";
    for (const auto& [grade, count] : totals.cardPacks) {
        text += Strings::Format("平均获得卡包等级{0}: 数量{1}\n", grade, totals.Average(count));
    }
    text += "订单难度统计:\n";
    for (const auto& [difficulty, count] : totals.difficulties) {
        text += Strings::Format("订单难度{0}: 数量{1}\n", DifficultyName(difficulty), totals.Average(count));
    }
    text += "订单体力消耗统计:\n";
    for (const auto& [band, count] : totals.powerBands) {
        text += PowerBandLabel(band) + ": 数量" + totals.Average(count) + "\n";
    }
    return text + ProducerLines();
}

std::string MergeSimulator::Report2(const RunTotals& totals) const {
    std::string text = std::string(kOverview) + "\n";
    text += Strings::Format("输入开始建筑:{0}, 输入最终建筑:{1}，测试轮数:{2}\n", _testStartBuildId, _testFinalBuildId,
                            _testRound);
    text += Strings::Format("小镇等级:{0}\n", _townLevel);
    text += Strings::Format("平均消耗体力:{0}\n", totals.energy / totals.rounds);
    text += "平均最终建筑ID:" + totals.Average(totals.finalBuildId) +
            ", 平均最终建筑等级:" + totals.Average(totals.finalBuildLevel) + "\n";
    for (size_t i = 0; i < kStockProps.size(); ++i) {
        text +=
            kSpentLabels[i] + totals.Average(totals.spent[i]) + kLeftLabels[i] + totals.Average(totals.left[i]) + "\n";
    }
    text += "***************合成小游戏奖励统计***************\n";
    for (const int item : Ascending(totals.miniGameItems)) {
        text += Strings::Format("平均获得合成小游戏棋子{0}: 数量{1}\n", item,
                                totals.Average(totals.miniGameItems.Get(item)));
    }
    text += "***************卡包奖励统计***************\n";
    for (const int grade : Ascending(totals.cardPacks)) {
        text += Strings::Format("平均获得卡包等级{0}: 数量{1}\n", grade, totals.Average(totals.cardPacks.Get(grade)));
    }
    text += "***************订单体力消耗统计***************\n";
    for (const int band : Ascending(totals.powerBands)) {
        text += PowerBandLabel(band) + ": 数量" + totals.Average(totals.powerBands.Get(band)) + "\n";
    }
    text += "***************最终生成器棋子统计***************\n" + ProducerLines();
    text += "***************订单难度统计***************\n";
    for (const auto& [difficulty, count] : totals.difficulties) {
        text += Strings::Format("订单难度{0}: 数量{1}\n", DifficultyName(difficulty), totals.Average(count));
    }
    text += "***************完成订单数量统计***************\n";
    text += "平均完成订单数量: " + totals.Average(totals.finishedOrders) + "\n";
    text += "平均低价值订单数量: " + totals.Average(totals.lowValueOrders) + "\n";
    return text;
}

}  // namespace Game::Tests
