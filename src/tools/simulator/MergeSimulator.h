#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "economy/wallet/PropID.h"
#include "engine/core/OrderedMap.h"
#include "merge/config/EChessType.h"
#include "merge/config/MergeEnums.h"

namespace Game::Tests {

using Game::EChessType;
using Game::OrderChessType;
using Game::OrderDifficulty;
using Game::OrderRewardType;
using Game::PropID;

/// One open generated order of the simulation: what it asks and what it promises.
struct TestOrder {
    OrderDifficulty difficulty = OrderDifficulty::None;
    OrderRewardType rewardType = OrderRewardType::None;
};

/// Plays the merge game's order and building economy without a board, round after round, on the live tables, and
/// reports averages. It keeps a state of its own and never touches the player's merge state.
///
/// Every run draws from a generator seeded with `Seed`, so that one seed on one state gives one report. The open
/// generated orders and the lacking reward type carry over from run to run, as they do from round to round.
class MergeSimulator {
public:
    /// The most orders that one round plays before it gives up on a target that the tables never let it reach.
    static constexpr int kMaxOrdersPerRound = 20000;

    // Inputs of the first mode.
    int _testBuildId = 1;
    int _testBuildLevel = 1;
    int _testRound = 1;
    // Inputs of the second mode: 0 until the designer enters them.
    int _testStartBuildId = 0;
    int _testFinalBuildId = 0;
    int _testCostEnergy = 0;
    uint64_t Seed = 1;

    /// Plays from a fresh start to the first task of the chosen building level; the report, or none when the
    /// target is unknown.
    std::optional<std::string> StartTest();
    /// Measures the stretch between two buildings under an energy budget; none when an input is missing.
    std::optional<std::string> StartTest2();

    /// The per-round reset.
    void TestInit();
    /// Clears the statistics at the start point of the second mode; keeps level, producers and positions.
    void TestInit2();

    // What a round leaves behind, for the panel and for tests.
    int TownLevel() const { return _townLevel; }
    int CurrentBuildTaskId() const { return _curBuildTaskId; }
    const std::vector<int>& Producers() const { return _lastProductList; }
    const std::vector<TestOrder>& OpenOrders() const { return _testOrderList; }
    float GetPropCount(PropID propId) const;

    // The inventory of the simulation (also reached by tests).
    void AddProp(PropID propId, int num);
    void SubProp(PropID propId, int num);
    void SubProp(const std::vector<int>& props);
    void SaveBuildObj(EChessType buildType, int num);
    void SaveBuildObjByChessId(int chessId);
    std::optional<std::vector<EChessType>> GetCurBuildObjTypes() const;
    int GetBuilObjDiffNum(EChessType type) const;
    int GetRandomBuildObjId(int chessId);
    static PropID GetBuildPropType(EChessType type);
    void GetChessReward(int chessId);
    void SaveLastProduct(int chessId);
    bool IsCanFinishRequire(int taskId);
    void CheckFinishBuildTask(int targTaskId);
    void FinishBuildTask();
    void UpdateCurBuildTaskId();
    bool AddMergeExp(int num);
    void ClaimRewards(int level);
    void AddOrderCostEnergy(int num) { _orderCostEnergy += num; }
    int BuildObjUnits(EChessType type) const { return _buildObjDic.Get(type); }
    OrderRewardType NeedRewardType() const { return _needRewardType; }
    void SetProducers(std::vector<int> producers) { _lastProductList = std::move(producers); }

    // The orders of the simulation.
    void FinishOneBeginOrder();
    void FinishBeginOrder(int orderId);
    void FinishRandomOrder();
    void InitTestOrderList();
    void AddTestOrder();
    OrderDifficulty CreateOrderDifficulty();
    OrderRewardType CreateOrderRewardType() const;
    bool HaveSimpleOrder() const;
    bool HaveHardOrder() const;
    int GetRewardsTypeNumInTestOrders(OrderRewardType type) const;
    int GetOrderChessIdByDifficulty(OrderChessType productType, const std::vector<EChessType>& chessTypes, int power);
    std::vector<int> GetFininalOrderChessId(int chessId, EChessType type, OrderChessType orderChessType,
                                            int power) const;
    std::vector<OrderChessType> MayProductDifficulty(int chessId) const;
    std::vector<EChessType> GetLastProductListChessType() const;
    std::vector<EChessType> Shuffle(std::vector<EChessType> list);
    int GetProductIdByType(EChessType type) const;
    int GetProductIdByChessId(int chessId) const;
    float GetRequireCostPower(const std::vector<int>& require) const;
    float GetRequireGoldValue(const std::vector<int>& require) const;
    std::optional<std::pair<int, int>> GetCardPackReward(int powerCost);
    void AddOrderReward(int id, int num);
    // The report's counts of what orders paid and asked.
    void AddSalingMergeReward(int chessId, int num) { _salingMergeDic[chessId] += num; }
    void AddCardPackReward(int cardId, int num) { _cardPackDic[cardId] += num; }
    void AddOrderDifficulty(OrderDifficulty difficulty) { ++_orderDifficultyDic[difficulty]; }
    void AddOrderPower(int powerId) { ++_orderPowerDic[powerId]; }
    bool CouldFinishBeginOrder(int) const { return true; }
    int RandomOrderProduct();
    /// The power band of an order's total power, 1 to 12, or 0 above the last band.
    static int PowerBandOf(int power);
    /// The simulator's own class of one item's power: 5 to 40 Simple, 41 to 200 Normal, 201 to 1099 Hard.
    static OrderChessType ItemClassOf(int power);
    /// The build gold of a requirement worth `goldValue` at a merge level.
    static int BuildGoldFor(float goldValue, int townLevel);

private:
    struct RunTotals;
    class SeededRun;

    void Step(bool countOrders);
    void AddRound(RunTotals& totals) const;
    std::string Report1(const RunTotals& totals) const;
    std::string Report2(const RunTotals& totals) const;
    std::string ProducerLines() const;
    int PowerOf(int chessId, int producer) const;
    void PayBuildBoxes(float costPower);

    int _townLevel = 1;
    int _curExp = 0;
    int _orderCostEnergy = 0;
    int _buildGoldCost = 0;
    int _buildObjWoodCost = 0;
    int _buildObjSawCost = 0;
    int _buildObjColorCost = 0;
    int _buildObjHammerCost = 0;
    int _curBuildTaskId = 0;
    int _finishOrderCount = 0;
    int _lowPriceOrderCount = 0;
    /// Low-value generated orders over a whole run.
    int _testLowPower = 0;
    std::vector<int> _lastProductList;
    Engine::OrderedMap<PropID, int> _propDic;
    Engine::OrderedMap<EChessType, int> _buildObjDic;
    Engine::OrderedMap<int, int> _salingMergeDic;
    Engine::OrderedMap<int, int> _cardPackDic;
    Engine::OrderedMap<OrderDifficulty, int> _orderDifficultyDic;
    Engine::OrderedMap<int, int> _orderPowerDic;
    int _curBeginOrderBatch = 1;
    std::vector<int> _curBeginOrderList;
    std::vector<int> _confBuildTaskList;
    static constexpr int _confMaxBeginOrderBatch = 17;
    OrderRewardType _lastOrderRewardType = OrderRewardType::BuildGold;
    OrderRewardType _needRewardType = OrderRewardType::BuildGold;
    std::vector<TestOrder> _testOrderList;
    bool _zeroExpReported = false;
};

}  // namespace Game::Tests
