#pragma once

#include <cstdint>
#include <vector>

#include "app/data/DataBase.h"
#include "engine/core/OrderedMap.h"
#include "framework/Prelude.h"
#include "framework/coding/NestedRecords.h"
#include "framework/util/ZDVersion.h"
#include "merge/items/ChessBaseData.h"
#include "merge/orders/OrderData.h"
#include "merge/state/BuildObjData.h"
#include "merge/state/BuildingTaskData.h"
#include "merge/state/ChessTypeInfoData.h"
#include "merge/state/EnergyAssistType.h"

namespace Game {

class UserData;
struct OrderBeginnerItem;
struct OrderNewProductItem;

/// Everything that the merge game saves, and the rules that change it. There is a source file for each subject.
///
/// Callers save after a change, unless an operation says that it does. A query that finds nothing answers -1 for an
/// id or cell, and otherwise 0, null or an empty list. "First" always means first in a map's own order.
class MergeData final : public DataBase {
public:
    using ItemMap = OrderedMap<int, ChessPtr>;
    using Ids = std::vector<int>;
    using Types = std::vector<EChessType>;
    using Orders = std::vector<OrderPtr>;

    /// Stands in a list of cells for an item that is to come from the storehouse.
    static constexpr int kFromStorehouse = -1000;

    /// The state that `DataManager` holds.
    static MergeData& Current();
    /// For a change that also touches the wallet.
    void SaveWithUser() const;
    /// Brings a save from an older release up to date.
    void Migrate(const ZDVersion& from, UserData& user);

    /// Lets a merge-board event nest its record here, under the key its save format gives it:
    /// `MergeData::Records().Add<SailingMergeData>("35")`, then `Get<SailingMergeData>()`.
    static NestedRecords::Registry& Records();
    template <class Record>
    Record& Get() const {
        return _eventRecords.Get<Record>();
    }

    std::string DataFileName() const override;
    std::string BackupFileName() const override;
    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;

    // ---- The board (MergeData.Board.cpp)

    /// By cell; an empty cell has no entry.
    ItemMap ChessMap;
    bool IsInitMap = false;
    bool IsFinishFirstMerge = false;
    /// The item sold or deleted last, kept for undo and not saved.
    ChessPtr CurDeleteChess;
    int CurDeleteSlotId = -1;

    /// Fills the board on the very first start, and saves.
    void InitializateChessMap();
    /// Drops items that the item table does not know; true if there were any.
    bool CheckMapErrorChess();
    /// Frees the tutorial's two locked producer parts for a player who got far without them, and saves.
    void CheckSlot46And53();
    void FinishFirstMergeGuide() { IsFinishFirstMerge = true; }

    ChessPtr GetChessData(int slotId) const { return ChessMap.Get(slotId); }
    int GetChessIdBySlotId(int slotId) const;
    void SaveChessDataInMap(int slotId, ChessPtr data);
    void DeleteChessInMap(int slotId) { ChessMap.erase(slotId); }
    /// Removes an item in a way that can be undone.
    void DeleteChessBySlotId(int slotId);
    void ClearDeleteChess();
    void ClearAroundChessHideStatus(int slotId);
    /// Places each item on the first empty cell, or queues it; answers with the cells, -1 where it was queued.
    Ids AddAirDropReward(const Ids& rewardChessList, int exceptSlotId);

    /// The cells that hold a usable item of this id.
    Ids ReturnIdsInChessMap(int chessId) const;
    int GetIdInMapNoRepeat(int chessId, const Ids& mapIds) const;
    int ReturnIdInChessMap(int chessId) const { return GetIdInMapNoRepeat(chessId, {}); }
    bool HaveChessInMap(int chessId) const { return ReturnIdInChessMap(chessId) != -1; }
    /// Counts locked items too.
    int GetChessNumInMap(int chessId) const;
    int GetAllChessNum(int chessId) const { return GetChessNumInMap(chessId) + GetChessNumInStore(chessId); }
    bool IsHaveThisChess(int chessId) const { return HaveChessInMap(chessId) || IsHaveChessInStore(chessId); }
    bool CheckChessNumInMap(int chessId, int num) const;
    int ReturnEmptySlotId(int exceptSlotId = -1) const;
    int GetEmptySlotNum() const;
    /// The empty cell nearest to the storehouse, which is at the bottom left.
    int FindNearestEmptySpace() const;
    bool IsHaveTreasureInOpen() const;

    // ---- The storehouse (MergeData.Store.cpp)

    /// By slot, from 1 to `StoreNum`.
    ItemMap StoreChessDic;
    /// A place for the top level of each main producer line, by the line's index.
    ItemMap ProductStoreDic;
    int StoreNum = 7;

    bool IsHaveEmptyStoreItem() const { return static_cast<int>(StoreChessDic.size()) < StoreNum; }
    bool IsAllowAddToStore(const ChessBaseData& data) const;
    void AddToStore(const ChessPtr& data);
    void AddDataToStoreDic(const ChessPtr& data);
    void AddDataToProductStoreDic(const ChessPtr& data);
    ChessPtr GetChessDataFromStore(int itemId) const { return StoreChessDic.Get(itemId); }
    ChessPtr GetDataFromProductStore(int index) const { return ProductStoreDic.Get(index); }
    void TakeOutChessFromStore(int itemId) { StoreChessDic.erase(itemId); }
    void TakeOutChessFromProductStore(int index) { ProductStoreDic.erase(index); }
    int GetIdInStoreNoRepeat(int chessId, const Ids& storeIds) const;
    int GetItemIdFromStoreByChessid(int chessId) const { return GetIdInStoreNoRepeat(chessId, {}); }
    int GetChessNumInStore(int chessId) const;
    bool IsHaveChessInStore(int chessId) const { return GetChessNumInStore(chessId) > 0; }
    bool IsHaveChessInProductStore(int chessId) const;
    bool IsInStore(int chessId) const { return IsHaveChessInStore(chessId) || IsHaveChessInProductStore(chessId); }
    void UnlockStoreSlot() { ++StoreNum; }
    /// Moves top-level producers to their own places, where those are open.
    void SplashStoreData();
    /// Closes the gaps between the stored items.
    void TidyUpStoreChess();
    void CheckUnlockProductStore(int level);

    // ---- Waiting rewards, the codex and the merge level (MergeData.Progress.cpp)

    // Items that wait in the order bar's reward box, in the order served. B alone is served from its front.
    Ids TopRewardsListTopGuide;
    Ids TopRewardsListTop;
    Ids TopRewardsListSpecialChess;
    Ids TopRewardsListA;
    Ids TopRewardsListB;
    OrderedMap<EChessType, ChessTypeInfoData> ChessInfoDic;
    /// The producers that orders draw on, newest first.
    Ids LastProductList;
    int MergeLevel = 1;
    int CurExp = 0;
    int MaxBuildID = 1;
    // What the town has already presented.
    int DisplayMergeLevel = 1;
    int DisplayMaxBuildID = 1;

    void SaveRewardToTopListA(int chessId) { TopRewardsListA.push_back(chessId); }
    void SaveRewardToTopListB(int chessId) { TopRewardsListB.push_back(chessId); }
    void SaveRewardToTopListTop(int chessId) { TopRewardsListTop.push_back(chessId); }
    void SaveRewardToTopListTopGuide(int chessId) { TopRewardsListTopGuide.push_back(chessId); }
    void SaveRewardToTopListSpecialChess(int chessId) { TopRewardsListSpecialChess.push_back(chessId); }
    void SaveRewardToTopListTop(const Ids& chessList);
    void SaveRewardToTopListTopGuide(const Ids& chessList);
    void SaveRewardToTopListSpecialChess(const Ids& chessList);
    /// Of a batch, energy boxes are served first and chests next.
    void SaveRewardsToTopListA(Ids chessList);
    void SaveRewardsToTopListB(Ids chessList);
    int GetTopRewardsNum() const;
    int GetNewRewardId() const;
    void ClaimTopReward();
    /// Takes every card pack out of the queue; answers with their pack ids, the newest first.
    Ids ClaimTopRewardAllCardPack();
    void ClearCardPackReward();

    const ChessTypeInfoData* GetChessTypeInfoData(EChessType type) const { return ChessInfoDic.Find(type); }
    void SaveChessInfo(int chessId, ChessStatus chessStatus);
    ChessStatus GetChessInfoStatus(int chessId) const;
    ChessStatus GetChessInfoStatus(EChessType chessType, int chessId) const;
    bool IsHaveThisTypeInChessInfo(EChessType type) const { return ChessInfoDic.contains(type); }
    bool IsHaveRewardToCliamInChessInfo(EChessType chessType) const;
    bool IsHaveRewardToClaimInAllChessInfo() const;
    int GetFinishChessNum(EChessType type) const;
    /// The highest item of a chain that the player has made.
    int GetMaxLevelChessInActive(EChessType type) const;

    /// True if a level was gained, in which case the levels and their rewards have been saved.
    bool AddMergeExp(int num);
    void ClaimRewards(int level);
    void UnlockNewBuild();
    void AddMergeLv(int num) { MergeLevel += num; }
    void DisplayLevelFinished() { ++DisplayMergeLevel; }
    void DisplayUnlockBuildFinished() { ++DisplayMaxBuildID; }

    void SaveLastProduct(int chessId);
    int RandomOrderProduct() const;
    /// Whether one of the recent producers is at the root of this item's chain.
    bool IsInLastProductList(int chessId) const { return RecentProducerOf(chessId) > 0; }
    /// The producer by which an item's power is reckoned; 0 for none.
    int GetProductIdByChessId(int chessId) const;

    // ---- Buildings and their materials (MergeData.Town.cpp)

    OrderedMap<int, BuildingTaskData> BuildTaskDic;
    OrderedMap<EChessType, BuildObjData> BuildObjDic;
    bool IsUpdateBuildObj = false;

    void InitBuildTaskData();
    const BuildingTaskData* GetBuildingTaskData(int buildId) const { return BuildTaskDic.Find(buildId); }
    void FinishBuildTask(int buildingId, int taskId);
    /// A building without a record yet stands at level 1. Asking adds no record: one made here would be lost unsaved.
    int GetBuildLevelById(int buildId) const { return BuildTaskDic.Get(buildId).BuildLevel; }
    int GetMaxTaskIdByBuildId(int buildId) const { return BuildTaskDic.Get(buildId).GetLastFinishTaskId(); }
    bool IsFinishAllBuildTask(int buildId) const { return BuildTaskDic.Get(buildId).IsFinishAllTasks; }
    bool IsFinishBuildTask(int buildId, int taskId) const { return BuildTaskDic.Get(buildId).IsFinishThisTask(taskId); }
    /// The building's first open task.
    int GetCurLastBuildTask(int buildId) const;
    /// The percentage of that task's price that the player holds.
    int GetBuildProgress(int buildId) const;
    // Of the buildings whose next task can be paid for.
    int HaveBuildTask100ProNum() const;
    bool IsHaveBuildTask100Pro() const { return HaveBuildTask100ProNum() > 0; }
    int GetMaxAllowBuildId() const;
    int GetMinAllowBuildId() const;
    /// The last building that the player has started on.
    int GetUnlockMaxBuildId() const;

    const BuildObjData* GetBuildObjData(EChessType chessType) const { return BuildObjDic.Find(chessType); }
    void SaveBuildObjByChessData(const ChessPtr& data);
    void SaveBuildObj(EChessType buildType, int num);
    void DeleteBuildObjByChessId(const ChessPtr& data);
    void DeleteBuildObj(EChessType buildType, int num);
    int GetBuildObjNum(EChessType buildType) const { return BuildObjDic.Get(buildType).Num; }
    int GetBuilObjDiffNum(EChessType type) const { return BuildObjData::kUnitsPerSet - GetBuildObjNum(type); }
    Types GetCurBuildObjTypes() const;
    /// What a build box gives next.
    int GetRandomBuildObjId(int chessId) const;
    /// Counts the materials afresh, once, for saves from before they were counted.
    void UpdateBuildObj();
    void FinishUpdateBuildObj();

    // ---- The shop, energy and bubbles (MergeData.Shop.cpp)

    Ids ShopSellItemList;
    /// How many of each offer have been bought.
    Ids ShopSellNumList;
    int64_t SplashSellTime = 0;
    int64_t ShowShopRedPointTime = 0;
    int64_t NextHalfPriceEnergyTime = 0;
    bool IsBuyFreeEnergy = false;
    Game::EnergyAssistType EnergyAssistType = Game::EnergyAssistType::Normal;
    int BubbleChessNumInBoard = 0;
    /// Bubbles blown in the window that ends at `BubbleSplashTime`.
    int BubbleCurUseNum = 0;
    int64_t BubbleSplashTime = 0;
    bool IsFreeBuyBubble = false;
    /// The match-3 level that opened the merge game for players from before it was a setting.
    int MergeOpenLevel = 0;
    int ActivityMergeJoinNum = 0;

    /// Stocks the shop if it is empty or due.
    void InitShopSellData();
    void InitShopSellItemlist();
    void InitChessInMergeShop();
    void SplashSellItemData();
    /// The next noon or midnight.
    void SetSplashSellTime();
    /// The longest wait for the next restock: half a day, and the hour that a change to summer time adds.
    static constexpr int64_t SplashSellLength = int64_t{13} * 60 * 60;
    /// What the restock countdown shows at `now`: never more than that wait, however far back the clock was set;
    /// below zero once due. The restock keeps its time.
    int64_t SplashSellShownLeft(int64_t now) const;
    int GetChessItemInMergeShop(int index) const;
    int GetChessIndexInMergeShop(int chessId) const;
    void BuyChessInMergeShop(int index);
    void ClearBuyChessInMergeShop() { ShopSellNumList.clear(); }
    int GetBuyChessNumInMergeShop(int index) const;
    int GetRemainNumInMergeShop(int index) const;
    bool IsHaveBuyNumInMergeShop(int index) const { return GetRemainNumInMergeShop(index) > 0; }
    bool IsStoreSell(int chessId) const;
    /// Those of the items that the shop may offer.
    static Ids ReturnPowerMoreThan10ChessList(const Ids& chessList);
    static int RandomShopChessByChessId(int chessID);
    static Ids GetShopChessPool(const Ids& chessList, const Ids& exceptList);
    void SetShowShopRedPointTime(int64_t time) { ShowShopRedPointTime = time; }
    bool CouldShowShopRedPoint() const;

    void SetNextHalfPriceTime();
    bool IsHaveHalfPriceEnergy() const;
    int GetEnergy100Price() const;
    void BuyFreeEnergy() { IsBuyFreeEnergy = true; }
    void SetEnergyAssistType(Game::EnergyAssistType type) { EnergyAssistType = type; }

    bool IsProduceBubble();
    void AddBubbleChessNum();
    void SubInBoardBubbleNum();
    void SetBubbleDeadLineTime();
    bool CheckBubbleCdFinish();
    bool CouldFreeBuyBubble() const;
    void FinishFreeBuyBubble() { IsFreeBuyBubble = true; }

    void SetMergeOpenLevel(int level) { MergeOpenLevel = level; }
    void AddActivityMergeJoinNum() { ++ActivityMergeJoinNum; }

    // ---- The orders on the bar, the beginner orders and the customers (MergeData.Orders.cpp)

    Orders OrderList;
    int CurOrderBatch = 0;
    Ids FinishBeginOrderList;
    OrderRewardType LastOrderRewardType = OrderRewardType::BuildGold;

    OrderPtr GetOrderData(int orderIndex) const;
    int GetCurOrderNum() const { return static_cast<int>(OrderList.size()); }
    int GetCurOrderNumByBatch(int batch) const;
    int GetNormalOrderNum() const { return CountOrders(OrderType::Normal); }
    int GetOrderAndNomalOrderNum() const { return CountOrders(OrderType::Beginner) + GetNormalOrderNum(); }
    bool IsHaveNormalOrder() const { return GetNormalOrderNum() > 0; }
    std::vector<OrderRewardType> GetNormalOrderRewardTypes() const;
    int GetRewardsTypeNumInNormalOrders(OrderRewardType type) const;
    OrderRewardType GetRandomOrderRewardType() const;
    Ids ReturnNeedSplashOrderItemIndex(int chessId) const;
    void SaveOrderDataInList(const OrderPtr& order);
    void DeleteOrderInList(OrderPtr order);
    void SetJustFinishOrder(const OrderData& order);
    const Types& GetJustFinishOrderChessType() const { return _justFinishType; }
    /// Lets the item boxes on the board aim anew, now that this order has come.
    void RefreshItemBoxChess(const OrderData& order);
    /// The same for all boxes, now that these items have been delivered.
    void RefreshItemBoxAndThreeChess(const Ids& orderChessList);

    bool IsFinishAllBeginOrder() const;
    bool IsFinishAllOrderInBatch() const;
    bool IsMaxBeginOrerBatch() const;
    bool IsInOrderListByOrderId(int orderId) const;
    void InitBeginOrderData();
    void InitBeginOrder() { LoadNewBatchOrder(); }
    // These answer with the orders that have entered the bar.
    Orders LoadNewBatchOrder();
    Orders FinishBeginOrder(OrderPtr order);
    Orders UpdateBeginOrder();
    Orders UppdateNormalOrder();

    static int GetBuildRoleByProductId(int productId);
    static int GetBuildRoleByChessId(int chessId);
    int RandomOrderRoleId();
    void InitRolePool();

    // ---- What a generated order asks for (MergeData.OrderChoice.cpp)

    static constexpr int BASE_WEIGHT = 100;
    static constexpr int WEIGHT_INCREMENT = 50;

    OrderDifficulty CreateOrderDifficulty() const;
    bool IsMayProductDIfficulty(OrderDifficulty orderDifficulty) const;
    /// The bands that a producer of this level is good for.
    static std::vector<OrderChessType> MayProductDifficulty(int chessId);
    /// Draws the bands of an order's items.
    static std::vector<OrderChessType> GetOrderChessTypeList(OrderDifficulty difficulty);
    Types GetLastProductListChessType() const;
    Types GetAllOrderChessType() const;
    /// The recent producers' chains that are neither on the bar nor just delivered.
    Types GetAllowOrderChessType() const;
    int GetProductIdByType(EChessType type) const;
    int GetTypeWeight(EChessType type) const { return _orderTypeWeights.Get(type, BASE_WEIGHT); }
    void ResetTypeWeight(EChessType type) { _orderTypeWeights.erase(type); }
    void IncrementTypeWeight(EChessType type);
    EChessType SelectTypeByWeight(const Types& types) const;
    Types SortTypesByWeight(Types types) const;
    static Types Shuffle(Types types);
    int GetOrderChessIdByDifficulty(OrderChessType productType, const Types& chessTypes, int power);
    /// 0 when nothing fits.
    int GetDailyOrderChessByDifficulty(OrderChessType productType, int power, const Ids& excludeChessIds) const;

    // ---- Limit, daily, expired, recycle, new-product and hairy orders (MergeData.SpecialOrders.cpp)

    int64_t LimitOrderOpenTime = 0;
    int64_t LastLimitOrderOpenTime = 0;
    // These two are server time.
    int64_t DailyOrderSplashTime = 0;
    int64_t ExpiredOrderCheckTime = 0;
    bool ForceExpiredOrderNextTime = false;
    /// The items that have been greeted with new-product orders.
    Ids CurNewProductOrder;

    bool NeedToCheckLimitOrderOpenTime() const { return LimitOrderOpenTime == 0; }
    void CheckLimitOrderOpenTimeTomorrow();
    void CheckLimitOrderOpenTimeNow();
    void SetLastLimitOrderOpenTime(int64_t time) { LastLimitOrderOpenTime = time; }
    bool IsHaveLimitOrder() const { return GetLimitOrder() != nullptr; }
    OrderPtr GetLimitOrder() const;
    void CheckLimitOrderClose();

    void JudgeDailyOrder();
    void SetDailyOrderSplashTime(int64_t time) { DailyOrderSplashTime = time; }
    void GMResetDailyOrderSplashTime() { DailyOrderSplashTime = 0; }

    /// Once a day, a customer may ask for leftovers of producers that are no longer in use.
    void JudgeExpiredOrder();
    void SetExpiredOrderSplashTime(int64_t time) { ExpiredOrderCheckTime = time; }
    void GMResetExpiredOrderSplashTime();

    bool IsHaveRecycleOrderByChessId(int chessId) const;
    /// Offers to buy up an item at the top of its chain that is piling up unwanted.
    void JudgeRecycleOrder(int chessId);
    void JudgeCheckRecycleOrderInMaps();

    void AddChessIdCurNewProductOrder(int chessId);
    Orders FinishNewProductOrder(OrderPtr order);

    bool IsHaveHairyOrder() const { return CountOrders(OrderType::Hairy) > 0; }
    void DeleteHairyOrder();
    void DeleteHairyChess();
    void DeleteHairyChessInMap();
    void DeleteHairyChessInStore();
    void DeleteHairyChessInTopRewards();

    // ---- The orders set against what the player holds (MergeData.OrderQueries.cpp)

    /// Where each item can be taken from: a cell, or `kFromStorehouse`. A missing item has no entry.
    Ids GetOrderRequireSlotList(const Ids& items) const;
    /// The same, taking the item on one cell first; empty if that cell is.
    Ids GetOrderRequireSlotList(const Ids& items, int slot) const;
    bool IsAllFinishThisOrder(const OrderData& orderData) const;
    bool IsHaveAllFinishOrderByChessId(int chessId) const;
    bool IsHaveChessInOrder(int chessId) const;
    /// Whether the player already holds what an order wants of this item's chain, at this level or above.
    bool IsFinishThisTypeOrder(int chessId) const;

    Ids RequirementsOf(bool (*isIncluded)(OrderType)) const;
    Ids GetAllOderChess() const;
    Ids GetAllOrderChessExceptLimit() const;
    Ids GetAllOrderChessInShopChess() const;
    Ids GetFinishOrderChess() const;
    Ids GetUnfinishedOrderChess() const;
    Ids GetUnfinishedOrderChessInShop() const;
    Ids GetRandomUnfinishedOrderChess(int orderNum) const;
    Ids GetTopPowerUnfinishedOrderChess(int chessNum) const;
    Ids GetRandomThreeChoiceBoxChess(EChessType type) const;
    Ids GetRandomThreeChoiceBoxChess(int powerMin, int powerMax) const;
    static Ids GetLessThanPowerChess(int chessId, int powerMin, int powerMax);
    // Cells for the idle hint to point at.
    int RandomRewardProductSlotId() const;
    int RandomOrderNeedProductSlotId() const;

private:
    template <class Self, class Visit>
    static void ForEachField(Self& self, Visit visit);

    bool FitsFreeProductStore(const ChessBaseData& data) const;
    int RecentProducerOf(int chessId) const;
    Ids ReadyBuildings() const;
    int CountOrders(OrderType type) const;
    OrderPtr AddBeginnerOrder(const OrderBeginnerItem& row);
    OrderPtr AddNewProductOrder(const OrderNewProductItem& row);
    Orders AddNormalOrders(int count);
    void AddOrderAndRevealItems(const OrderPtr& order);
    Ids OrderCandidates(EChessType type, OrderChessType band, int power, bool skipsAssisted) const;
    int DrawOrderItem(const Types& pool, OrderChessType band, int power, bool skipsAssisted);
    Ids ExpiredOrderCandidates() const;
    Ids SourcesOf(const Ids& items, int preferredSlot) const;
    Ids DrawWantedItems(const Ids& requirements) const;

    Types _justFinishType;
    /// A chain gains weight each time it is passed over, so that orders take turns among the chains.
    OrderedMap<EChessType, int> _orderTypeWeights;
    /// The customers of the newest buildings, and of all of them.
    Ids _curBuildRolePool;
    Ids _allRolePool;
    NestedRecords _eventRecords{Records()};
};

}  // namespace Game
