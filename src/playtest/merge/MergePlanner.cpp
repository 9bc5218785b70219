#include "playtest/merge/MergePlanner.h"

#include <ranges>

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "economy/wallet/MergeEnergyData.h"
#include "merge/config/ChessConf.h"
#include "merge/config/CollectChessConf.h"
#include "merge/config/Lists.h"
#include "merge/config/WarehouseStorageConf.h"
#include "merge/items/BatteryChessData.h"
#include "merge/items/FuncChessData.h"
#include "merge/items/PrizeTicketChessData.h"
#include "merge/items/ProduceItemData.h"
#include "merge/state/MergeChessManager.h"
#include "merge/state/MergeHelper.h"

namespace Playtest {
using namespace Game;
namespace {

using enum MergeMove::Kind;

/// No item has more producers behind it.
constexpr int kDeepestSource = 6;
/// A reward is fetched only while it leaves room to work.
constexpr int kElbowRoom = 4;

const ChessConf& Items() {
    return ChessConf::Get();
}

bool HasEnergyForTap() {
    const int cost = MergeHelper::EnergyCostOf(MergeData::Current().EnergyAssistType);
    return DataManager::CurrentUser().GetMergeEnergyData().RealMergeEnergy() >= cost;
}

bool Merges(const ChessBaseData& item) {
    const auto* producer = item.As<ProduceItemData>();
    return !item.IsMaxLevel() && !MergeHelper::IsTapChess(item) && (!producer || producer->AllowToMerge());
}

/// The item that a producer waits to be fed; 0 for none.
int CravingOf(const ChessBaseData& item) {
    const auto* producer = item.As<ProduceItemData>();
    return producer && !producer->IsGetRequirement ? producer->CurNeedRequirement : 0;
}

/// Whether the bottom bar would sell or delete the item, and the player can do without it.
bool IsForSale(const ChessBaseData& item) {
    const bool isWare = item.Type >= EChessType::TravelObj;
    return item.IsNormal() && (isWare || item.Type == EChessType::Scissors || MergeHelper::IsBuildMaterial(item.Type));
}

bool Makes(const ChessBaseData& item, EChessType type) {
    return std::ranges::any_of(Items().GetChessProduct(item.Id),
                               [type](int product) { return Items().GetChessType(product) == type; });
}

/// A chest that is not opened yet waits while another one is being unlocked: a tap on it only says so.
bool AwaitsItsTurn(const ChessBaseData& item) {
    const auto* chest = item.As<TaskProductData>();
    return chest && item.Type == EChessType::TreasurePot && !chest->IsFinishTask &&
           MergeData::Current().IsHaveTreasureInOpen();
}

/// Whether a building has its bricks, and waits only for materials.
bool LacksMaterials() {
    constexpr int kAllButMaterials = 99;
    const MergeData& merge = MergeData::Current();
    return std::ranges::any_of(std::views::iota(1, merge.MaxBuildID + 1),
                               [&](int buildId) { return merge.GetBuildProgress(buildId) == kAllButMaterials; });
}

}  // namespace

MergePlanner::MergePlanner() {
    const bool needsBoxes = LacksMaterials();
    MergeData::Orders orders = _merge.OrderList;
    std::ranges::stable_sort(orders, {}, [needsBoxes](const OrderPtr& order) {
        const bool paysBoxes = order->RewardType == OrderRewardType::BuildBox;
        return std::pair(needsBoxes && !paysBoxes, PowerOf(order->Requirements));
    });
    for (const OrderPtr& order : orders) {
        for (const int chessId : order->Requirements) {
            Want(chessId, 0);
        }
    }
}

void MergePlanner::Want(int chessId, int depth, int hungry) {
    if (const int held = _merge.GetIdInMapNoRepeat(chessId, _reserved); held != -1) {
        _reserved.push_back(held);
        if (hungry != -1) {
            _feeds.emplace_back(held, hungry);
        }
        return;
    }
    _missing.push_back(chessId);
    NoteUsefulTypes(chessId, 0);
    const std::vector<EChessType> sources = Items().GetChessSourceList(chessId);
    const Cell waiting = FirstCell([&](int cell, const ChessBaseData& item) {
        return Lists::Has(sources, item.Type) && CravingOf(item) != 0 && !Lists::Has(_reserved, cell);
    });
    if (waiting && depth < kDeepestSource) {
        _reserved.push_back(*waiting);
        Want(CravingOf(*_merge.GetChessData(*waiting)), depth + 1, *waiting);
    }
}

void MergePlanner::NoteUsefulTypes(int chessId, int depth) {
    const EChessType type = Items().GetChessType(chessId);
    if (Lists::Has(_usefulTypes, type) || depth > kDeepestSource) {
        return;
    }
    _usefulTypes.push_back(type);
    for (const EChessType source : Items().GetChessSourceList(chessId)) {
        NoteUsefulTypes(Items().GetMaxLevelChessIdByType(source), depth + 1);
    }
}

MergePlanner::Cell MergePlanner::FirstCell(const std::function<bool(int, const ChessBaseData&)>& suits) const {
    for (int cell = 0; cell < MergeHelper::kSlotCount; ++cell) {
        if (const ChessPtr item = _merge.GetChessData(cell); item && item->IsNormal() && suits(cell, *item)) {
            return cell;
        }
    }
    return std::nullopt;
}

MergeMove MergePlanner::Choose() const {
    const int room = _merge.GetEmptySlotNum();
    if (const Cell cell = FindOrderToServe()) {
        return {Serve, *cell};
    }
    if (_merge.IsHaveBuildTask100Pro()) {
        return {Build};
    }
    if (const auto merge = FindMerge()) {
        return *merge;
    }
    if (const Cell slot = FindStoredTwin(); slot && room > 1) {
        return {Fetch, *slot};
    }
    if (const Cell cell = FindCollectable()) {
        return {Use, *cell};
    }
    if (const auto feeding = FindFeeding()) {
        return *feeding;
    }
    if (room == 0) {
        if (const Cell cell = FindKeepsake()) {
            return {Store, *cell};
        }
        if (const Cell cell = FindIdleProducer()) {
            return {Store, *cell};
        }
        const Cell cell = FindClutter();
        return cell ? MergeMove{Sell, *cell} : MergeMove{Wait};
    }
    if (const auto upgrade = FindUpgrade()) {
        return *upgrade;
    }
    if (room < kElbowRoom) {
        // Making more with too little room leads nowhere: producers that nobody needs now go to the storehouse, and
        // then what nobody wants is sold.
        if (const Cell idle = FindIdleProducer()) {
            return {Store, *idle};
        }
        const Cell cell = FindClutter();
        const ChessPtr item = cell ? _merge.GetChessData(*cell) : nullptr;
        if (item && !IsWanted(*item) && !MergeHelper::IsBuildMaterial(item->Type)) {
            return {Sell, *cell};
        }
    }
    if (const Cell cell = FindGift()) {
        return {Use, *cell};
    }
    const Cell work = FindWork();
    if (!work && HasEnergyForTap()) {
        if (const auto fetch = FindStoredProducer()) {
            return *fetch;
        }
    }
    if (_merge.GetTopRewardsNum() > 0 && (room > kElbowRoom || (!work && HasEnergyForTap()))) {
        return {Claim};
    }
    return work ? MergeMove{Use, *work} : MergeMove{Wait};
}

MergePlanner::Cell MergePlanner::FindOrderToServe() const {
    for (const OrderPtr& order : _merge.OrderList) {
        if (order->IsFinish()) {
            return _merge.GetOrderRequireSlotList(order->Requirements).front();
        }
    }
    return std::nullopt;
}

/// A locked item goes before a free one, since merging into it opens the board.
std::optional<MergeMove> MergePlanner::FindMerge() const {
    const auto isSpare = [this](int cell, const ChessBaseData& item) {
        return Merges(item) && !Lists::Has(_reserved, cell);
    };
    for (const ChessItemStatus status : {ChessItemStatus::Lock, ChessItemStatus::Normal}) {
        for (const auto& [target, other] : _merge.ChessMap) {
            if (other->Status != status || !isSpare(target, *other)) {
                continue;
            }
            const int id = other->Id;
            const Cell twin = FirstCell([&](int cell, const ChessBaseData& item) {
                return cell != target && item.Id == id && isSpare(cell, item);
            });
            if (twin) {
                return MergeMove{Merge, *twin, target};
            }
        }
    }
    return std::nullopt;
}

MergePlanner::Cell MergePlanner::FindCollectable() const {
    return FirstCell([](int, const ChessBaseData& item) {
        const auto* battery = item.As<BatteryChessData>();
        return battery ? !battery->IsInCD() : CollectChessConf::Get().IsHaveCollectReward(item.Id);
    });
}

MergePlanner::Cell MergePlanner::FindGift() const {
    return FirstCell([](int, const ChessBaseData& item) {
        if (const auto* box = item.As<FuncChessData>()) {
            return box->IsItemBox() || box->IsThreeChoiceBox();
        }
        const auto* box = item.As<ProduceItemData>();
        if (!box || !MergeHelper::IsFreeBox(item.Type)) {
            return item.As<PrizeTicketChessData>() != nullptr;
        }
        return box->AllowToProduce() && box->IsHaveUseNum() && !AwaitsItsTurn(item);
    });
}

MergePlanner::Cell MergePlanner::FindWork() const {
    if (HasEnergyForTap()) {
        for (const int chessId : _missing) {
            if (const Cell cell = FindWorkFor(chessId, 0)) {
                return cell;
            }
        }
    }
    return std::nullopt;
}

/// An item that a producer waits for, dragged onto it.
std::optional<MergeMove> MergePlanner::FindFeeding() const {
    for (const auto& [food, producer] : _feeds) {
        const ChessPtr item = _merge.GetChessData(food);
        if (item && item->IsNormal()) {
            return MergeMove{Feed, food, producer};
        }
    }
    return std::nullopt;
}

/// An opal dragged onto the best item of a chain that an order is waiting for, which raises it one level.
std::optional<MergeMove> MergePlanner::FindUpgrade() const {
    const Cell opal = FirstCell([](int, const ChessBaseData& item) { return item.Type == EChessType::Stone; });
    if (!opal) {
        return std::nullopt;
    }
    Cell best;
    for (const int chessId : _missing) {
        const Cell cell = FirstCell([&](int cell, const ChessBaseData& item) {
            return item.Type == Items().GetChessType(chessId) && item.Id < chessId && !Lists::Has(_reserved, cell) &&
                   MergeHelper::CouldDealWithStone(item) && !item.As<ProduceItemData>();
        });
        if (cell && (!best || _merge.GetChessData(*cell)->Level > _merge.GetChessData(*best)->Level)) {
            best = cell;
        }
    }
    return best ? std::optional(MergeMove{Upgrade, *opal, *best}) : std::nullopt;
}

/// A producer that can wait in the storehouse: it makes nothing that is missing, nor anything that leads there, or a
/// better one of its line stands on the board. One with a twin on the board or in the storehouse is merged instead.
MergePlanner::Cell MergePlanner::FindIdleProducer() const {
    const auto isOfUse = [this](const ChessBaseData& item) {
        return Lists::Has(_usefulTypes, item.Type) ||
               std::ranges::any_of(Items().GetChessProduct(item.Id), [this](int product) {
                   return Lists::Has(_usefulTypes, Items().GetChessType(product));
               });
    };
    const auto hasTwin = [this](int cell, const ChessBaseData& item) {
        const auto isTwin = [&](const auto& entry) { return entry.second->Id == item.Id; };
        return std::ranges::any_of(_merge.StoreChessDic, isTwin) ||
               std::ranges::any_of(_merge.ChessMap,
                                   [&](const auto& entry) { return entry.first != cell && isTwin(entry); });
    };
    const auto isOutdone = [this](const ChessBaseData& item) {
        return std::ranges::any_of(_merge.ChessMap.Values(), [&](const ChessPtr& other) {
            return other->Type == item.Type && other->Id > item.Id && other->IsNormal();
        });
    };
    return FirstCell([&](int cell, const ChessBaseData& item) {
        const auto* producer = item.As<ProduceItemData>();
        const bool isTool = !producer || MergeHelper::IsFreeBox(item.Type) || item.As<TaskProductData>();
        return !isTool && !Lists::Has(_reserved, cell) && CravingOf(item) == 0 && !hasTwin(cell, item) &&
               (!isOfUse(item) || isOutdone(item)) && _merge.IsAllowAddToStore(item);
    });
}

/// The storehouse slot of an item whose twin is on the board, to be merged.
MergePlanner::Cell MergePlanner::FindStoredTwin() const {
    for (const auto& [slot, item] : _merge.StoreChessDic) {
        if (!item->IsMaxLevel() && _merge.HaveChessInMap(item->Id)) {
            return slot;
        }
    }
    return std::nullopt;
}

/// A producer that makes what is missing, when none on the board does: from a slot of the storehouse, or from the
/// shelf where the storehouse keeps the best producer of each line.
std::optional<MergeMove> MergePlanner::FindStoredProducer() const {
    const auto isUseful = [this](const ChessBaseData& item) {
        return item.As<ProduceItemData>() && std::ranges::any_of(Items().GetChessProduct(item.Id), [this](int product) {
                   return Lists::Has(_usefulTypes, Items().GetChessType(product));
               });
    };
    for (const auto& [slot, item] : _merge.StoreChessDic) {
        if (isUseful(*item)) {
            return MergeMove{Fetch, slot};
        }
    }
    for (const auto& [shelf, item] : _merge.ProductStoreDic) {
        if (isUseful(*item)) {
            return MergeMove{FetchProducer, shelf};
        }
    }
    return std::nullopt;
}

/// The item to tap so as to get nearer to this one: its producer or, for want of that, the producer's producer.
MergePlanner::Cell MergePlanner::FindWorkFor(int chessId, int depth) const {
    const EChessType type = Items().GetChessType(chessId);
    const Cell ready = FirstCell([&](int cell, const ChessBaseData& item) {
        if (Lists::Has(_reserved, cell)) {
            return false;
        }
        if (item.Type == type) {
            return MergeHelper::IsTapChess(item) && item.Id < chessId;
        }
        const auto* producer = item.As<ProduceItemData>();
        return producer && Makes(item, type) && producer->IsHaveUseNum() && !AwaitsItsTurn(item) &&
               (producer->AllowToProduce() || _merge.HaveChessInMap(CravingOf(item)));
    });
    const EChessType source = Items().GetChessSource(chessId);
    const bool isServed = FirstCell([&](int, const ChessBaseData& item) { return Makes(item, type); }).has_value();
    if (ready || isServed || source == EChessType::None || depth == kDeepestSource) {
        return ready;
    }
    return FindWorkFor(Items().GetMaxLevelChessIdByType(source), depth + 1);
}

/// What cannot be sold and is of no use now: an opal, or a producer of a line that the orders have moved on from.
MergePlanner::Cell MergePlanner::FindKeepsake() const {
    return FirstCell([this](int, const ChessBaseData& item) {
        const auto isFromIt = [&](int chessId) { return Items().GetChessRealSource(chessId) == item.Type; };
        const auto isOfItsLine = [&](int producer) { return Items().GetChessType(producer) == item.Type; };
        const bool isRetired = WarehouseStorageConf::Get().IsMainProduct(item.Type) &&
                               std::ranges::none_of(_missing, isFromIt) &&
                               std::ranges::none_of(_merge.LastProductList, isOfItsLine);
        return (isRetired || item.Type == EChessType::Stone) && _merge.IsAllowAddToStore(item);
    });
}

/// Whether an item leads to one that is missing. A few of a wanted item are kept, but not a crowd of them, which would
/// wall the board in.
bool MergePlanner::IsWanted(const ChessBaseData& item) const {
    constexpr int kEnoughOfAKind = 2;
    const auto copies =
        std::ranges::count_if(_merge.ChessMap.Values(), [&](const ChessPtr& other) { return other->Id == item.Id; });
    return copies <= kEnoughOfAKind && std::ranges::any_of(_missing, [&](int id) {
               const bool leadsThere = item.Type == Items().GetChessType(id) && item.Id < id;
               return leadsThere || Lists::Has(Items().GetChessSourceList(id), item.Type);
           });
}

/// The cheapest item that is not spoken for, and if possible of a chain that nobody wants.
MergePlanner::Cell MergePlanner::FindClutter() const {
    const auto worth = [this](const ChessBaseData& item) {
        return std::tuple(MergeHelper::IsBuildMaterial(item.Type), IsWanted(item), item.Level);
    };
    Cell cheapest;
    for (const auto& [cell, item] : _merge.ChessMap) {
        if (IsForSale(*item) && !Lists::Has(_reserved, cell) &&
            (!cheapest || worth(*item) < worth(*_merge.GetChessData(*cheapest)))) {
            cheapest = cell;
        }
    }
    return cheapest;
}

}  // namespace Playtest
