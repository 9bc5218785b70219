/*
 * Answers questions about the merge game for the rest of the program: which features are open,
 * what may be done with an item, and which item, prop or pack ids belong together. It keeps no
 * state of its own; each answer is worked out at the call from the current user, the current
 * MergeData and the config tables. The feature checks build on one another, from the match-3 level
 * through the merge level to finished guides. QueueMergeItems is the exception that changes the
 * merge state, and it leaves saving to its caller.
 */
#include "merge/state/MergeHelper.h"

#include "app/config/GlobalConf.h"
#include "app/config/GlobalConfig.h"
#include "app/data/ABTestData.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "economy/presentation/props/PropFactory.h"
#include "home/guides/GuideData.h"
#include "merge/config/BanknoteOutcomeConf.h"
#include "merge/config/ChessConf.h"
#include "merge/config/ChessIds.h"
#include "merge/config/Lists.h"
#include "merge/config/MergeConstant.h"
#include "merge/config/WarehouseStorageConf.h"
#include "merge/items/RequirementProduceData.h"
#include "merge/state/MergeChessManager.h"
#include "merge/state/MergeData.h"

namespace Game {
namespace {

using namespace ChessIds;

/// The first number that is no currency, box or tool.
constexpr auto kFirstCraftedType = static_cast<EChessType>(2000);

const ABTestData& Groups() {
    return DataManager::CurrentUser().GetABTestData();
}

bool IsGuideFinished(GuideID id) {
    return DataManager::CurrentUser().GetGuideData().IsFinishMergeFuncGuide(id);
}

int MergeLevel() {
    return MergeData::Current().MergeLevel;
}

bool IsMainProduct(EChessType type) {
    return WarehouseStorageConf::Get().IsMainProduct(type);
}

std::vector<int> GlobalArray(const char* key) {
    return ConfigManager::GetConfig<GlobalConf>().GetArray(key);
}

}  // namespace

// Players in the OldOpenMerge group keep the level stored in their own save, so a change to the
// global setting does not move the threshold for them.
int MergeHelper::GetUnLockLevel() {
    return Groups().OldOpenMerge ? MergeData::Current().MergeOpenLevel
                                 : ConfigManager::GetGlobalConfigInt(GlobalConfig::MergeOpenLevel);
}

bool MergeHelper::IsOpenMergeGame() {
    return DataManager::CurrentUser().CurrentLevelID() >= GetUnLockLevel();
}

// Two different levels count here: the match-3 level opens the game, and the merge level then
// opens the gallery.
bool MergeHelper::IsMergeGalleryLevel() {
    return IsOpenMergeGame() && MergeLevel() >= ConfigManager::GetGlobalConfigInt(GlobalConfig::MergeGalleryOpenLv);
}

// Stays false while the gallery guide is still to be finished, even though IsMergeGalleryLevel is
// already true.
bool MergeHelper::IsOpenMergeGallery() {
    return IsMergeGalleryLevel() && IsGuideFinished(GuideID::MergeGallery);
}

bool MergeHelper::IsOpenMergeShop() {
    constexpr int kOpenLevel = 6;
    return MergeLevel() >= kOpenLevel && IsOpenMergeGame();
}

bool MergeHelper::IsOpenMergeStoreHouse() {
    return IsOpenMergeGame() && MergeLevel() >= MergeConstant::MergeStoreOpenLevel;
}

// Looks at the merge level alone, unlike IsOpenMergeStoreHouse, which also needs the game to be
// open.
bool MergeHelper::IsMergeStoreGuideLevel() {
    return MergeLevel() >= MergeConstant::MergeStoreGuideLevel;
}

int MergeHelper::GetBubbleOpenLevel() {
    return ConfigManager::GetGlobalConfigInt(GlobalConfig::MergeBubbleOpenTownLv);
}

bool MergeHelper::IsOldMergePlayerNoFuncGuide() {
    return Groups().OldMergePlayer;
}

bool MergeHelper::IsOpenMergeEnergyAssist() {
    return IsGuideFinished(GuideID::MergeEnergyAssist);
}

// The second guide counts only once the first is finished, so high assist cannot be open without
// the ordinary one.
bool MergeHelper::IsOpenMergeHighEnergyAssist() {
    return IsOpenMergeEnergyAssist() && IsGuideFinished(GuideID::MergeHighEnergyAssist);
}

// Turns true once the beginner orders are done and the shop is open, and false again as soon as
// the guide is finished.
bool MergeHelper::CouldShowMergeShopGuide() {
    return !IsOldMergePlayerNoFuncGuide() && !IsGuideFinished(GuideID::MergeShop) &&
           MergeData::Current().IsFinishAllBeginOrder() && IsOpenMergeShop();
}

bool MergeHelper::CouldShowMergeWareHouseProductGuide() {
    const int firstLevel = WarehouseStorageConf::Get().GetFirstUnlockLevel();
    // The test for a level above 0 matters: merge levels start at 1, so a first level of 0 would
    // otherwise let every player through.
    return !Groups().OldPlayerBefore116 && firstLevel > 0 && MergeLevel() >= firstLevel;
}

// Gives the side neighbours without diagonals: four for an inner cell, fewer along an edge or in a
// corner.
std::vector<int> MergeHelper::GetSurroundingIds(int id) {
    std::vector<int> ids;
    for (const Vec2i& step : {Vec2i(-1, 0), Vec2i(1, 0), Vec2i(0, -1), Vec2i(0, 1)}) {
        // The step is taken in columns and rows, not on the slot number, so a cell at the end of a
        // row never gets a neighbour from the next row. Bounds are checked before the position is
        // turned back into a slot.
        if (const Vec2i cell = GetMergeCellPosBySlot(id) + step; IsInBounds(cell.x, cell.y)) {
            ids.push_back(SlotAt(cell.x, cell.y));
        }
    }
    return ids;
}

Vec3 MergeHelper::GetTipPos(Vec3 pos, int slotId) {
    // The two answers subtract as numbers: 1 for a cell on the left, -1 for one on the right, 0
    // for neither. The tip thus shifts towards the middle of the board.
    const int inwards = IsInBoardLeft(slotId) - IsInBoardRight(slotId);
    return pos + Vec3(inwards, 1, 0);
}

const std::string& MergeHelper::GetChessName(int id) {
    return ChessConf::Get().GetChessImage(id);
}

// An id holds its type and level in one number. If kLevelsPerType were 100, id 200103 would give
// "ChessName.2001_3".
std::string MergeHelper::GetNameKey(int id) {
    return fmt::format("ChessName.{0}_{1}", id / kLevelsPerType, id % kLevelsPerType);
}

std::string MergeHelper::SpritePath(int id, std::string_view suffix) {
    return fmt::format("Merge/ChessIcon/{0}/{1}{2}.bytes", static_cast<int>(ChessConf::Get().GetChessType(id)),
                       GetChessName(id), suffix);
}

// Null is logged and counts as top level, so a caller that goes on only with items below the top
// stops there.
bool MergeHelper::IsMaxLevelChess(const ChessBaseData* data) {
    if (!data) {
        Log::Info("error Data is null!!");
    }
    return !data || data->IsMaxLevel();
}

bool MergeHelper::IsMaxLevelChess(int chessId) {
    return ChessConf::Get().IsMaxLevel(chessId);
}

// Levels of a chain have consecutive ids, so the level below is the id minus one. Level 1 has
// nothing below it and gives 0.
int MergeHelper::GetLessOneLevelChess(int chessId) {
    return ChessConf::Get().GetChessLevel(chessId) > 1 ? chessId - 1 : 0;
}

bool MergeHelper::IsTapChess(const ChessBaseData& data) {
    return data.As<TapLevelUpChessData>() || data.As<TapConsumeProductData>() || data.As<TapRequirementProduceData>();
}

// Level 1 is refused because no lower level exists to cut it into. Locked items are refused too,
// while CouldDealWithStone accepts them.
bool MergeHelper::CouldDealWithScissors(const ChessBaseData& data) {
    return data.Type >= kFirstCraftedType && data.IsNormal() && !IsMainProduct(data.Type) && data.Level != 1 &&
           !IsTapChess(data);
}

// There is no lower bound on the type here, so currencies and boxes can pass as well, apart from
// the two types named and whatever the later tests exclude.
bool MergeHelper::CouldDealWithStone(const ChessBaseData& data) {
    return data.Type != EChessType::EveryDayGift && data.Type != EChessType::TreasurePot && !data.IsMaxLevel() &&
           (data.IsNormal() || data.Status == ChessItemStatus::Lock) && !IsMainProduct(data.Type) &&
           !IsTapChess(data) && !data.As<SpecialEventChessData>();
}

bool MergeHelper::IsAllowToWareHouse(const ChessBaseData* data) {
    if (!data || data->IsBubble() || !MergeData::Current().IsHaveEmptyStoreItem()) {
        return false;
    }
    const auto* producer = data->As<ProduceItemData>();
    // The task test applies to producers only; for other items the cast gives null and just the
    // battery rule remains.
    return !(producer && producer->IsFinishTask) && data->Type != EChessType::Battery;
}

// Boxes and tools numbered below kFirstCraftedType do not count, even if the table lists products
// for them.
bool MergeHelper::IsProductChess(int chessId) {
    const ChessConf& table = ChessConf::Get();
    return table.GetChessType(chessId) >= kFirstCraftedType && !table.GetChessProduct(chessId).empty();
}

bool MergeHelper::IsFreeBox(EChessType type) {
    using enum EChessType;
    return Lists::IsAnyOf(type, {EnergyBox, BuildBox, BigBuildBox, EveryDayGift, TreasurePot});
}

// Relies on the box types being neighbours in the enum; a type inserted between the two ends would
// count as a three-choice box.
bool MergeHelper::IsThreeChoiceBox(EChessType type) {
    return type >= EChessType::NormalThreeChoiceBox && type <= EChessType::LuxuryThreeChoiceBox;
}

bool MergeHelper::IsMaxLevelMaterialChess(int chessId) {
    return Lists::IsAnyOf(chessId, {kTopWood, kTopSaw, kTopColor, kTopHammer});
}

bool MergeHelper::IsMaxLevelBuildObj(const ChessBaseData* data) {
    return data && IsMaxLevelMaterialChess(data->Id);
}

bool MergeHelper::IsHairyChessId(int chessId) {
    return chessId >= kFirstHairy && chessId <= kTopHairy;
}

int MergeHelper::GetProduceBuildGoldByPower(int chessId) {
    return BanknoteOutcomeConf::Get().GetProduceBuildGoldByPower(PowerOf(chessId));
}

int MergeHelper::LevelsSkippedBy(EnergyAssistType assist) {
    switch (assist) {
        case EnergyAssistType::Double: return 1;
        case EnergyAssistType::Quadruple: return 2;
        default: return 0;
    }
}

bool MergeHelper::IsEnergyAssistProduct(int chessId) {
    const ChessConf& table = ChessConf::Get();
    return IsMainProduct(table.GetChessType(chessId)) && table.GetChessCategories(chessId) == ECategories::ProduceChess;
}

// Lists the products that the current assist passes over, not those it still yields. Quadruple
// skips 2, so products of levels 1 and 2 are returned; with no assist, or for an item that assist
// does not affect, the limit is 0 and the list is empty.
std::vector<int> MergeHelper::GetEnergyAssistProduct(int chessId) {
    const ChessConf& table = ChessConf::Get();
    const int skipped = IsEnergyAssistProduct(chessId) ? LevelsSkippedBy(MergeData::Current().EnergyAssistType) : 0;
    return Lists::Where(table.GetChessProduct(chessId), [&](int id) { return table.GetChessLevel(id) <= skipped; });
}

int MergeHelper::GetCardPackChessId(PropID propId) {
    // Needs the card pack props to be numbered in a row: CardPack_1 becomes pack 1, the next prop
    // pack 2. Any other prop falls outside the range and ends up as the first pack.
    return GetCardPackChessId(static_cast<int>(propId) - static_cast<int>(PropID::CardPack_1) + 1);
}

int MergeHelper::GetCardPackChessId(int cardPackId) {
    // The upper limit is derived from kLastCardPack, so it follows when packs are added. Pack 3
    // gives kFirstCardPack + 2.
    const bool isPack = cardPackId >= 1 && cardPackId <= GetCardPackId(kLastCardPack);
    return isPack ? kFirstCardPack + cardPackId - 1 : kFirstCardPack;
}

// An item that is no card pack also answers 1, so ask IsCardPackChessId first where the difference
// matters.
int MergeHelper::GetCardPackId(int chessId) {
    return IsCardPackChessId(chessId) ? chessId - kFirstCardPack + 1 : 1;
}

bool MergeHelper::IsCardPackChessId(int chessId) {
    return chessId >= kFirstCardPack && chessId <= kLastCardPack;
}

int MergeHelper::GetBuildPropChessId(PropID propId) {
    switch (propId) {
        case PropID::Build_Wood: return kTopWood;
        case PropID::Build_Saw: return kTopSaw;
        case PropID::Build_Color: return kTopColor;
        case PropID::Build_Hammer: return kTopHammer;
        default: return -1;
    }
}

PropID MergeHelper::GetBuildPropType(EChessType type) {
    switch (type) {
        case EChessType::Saw: return PropID::Build_Saw;
        case EChessType::Color: return PropID::Build_Color;
        case EChessType::Hammer: return PropID::Build_Hammer;
        // Wood is also the answer for types that are no material at all, so it does not prove that
        // the type was wood.
        default: return PropID::Build_Wood;
    }
}

int MergeHelper::GetCollectPropChessId(PropID propId) {
    switch (propId) {
        case PropID::Gold: return kCoin;
        case PropID::BuildGold: return kBuildCoin;
        case PropID::MergeEnergy: return kEnergy;
        default: return -1;
    }
}

int MergeHelper::GetChessNumInMergeShop(int index) {
    // Stock by place in the shop: index 3 has 2 pieces and index 5 has 4. An index outside 0 to 5
    // is logged and has none.
    constexpr int kStock[] = {1, 1, 1, 2, 3, 4};
    if (index < 0 || index >= Lists::Count(kStock)) {
        Log::Info("GetChessNumInMergeShop Error!");
        return 0;
    }
    return kStock[index];
}

bool MergeHelper::IsMainProductInGallery(EChessType chessType) {
    return IsMainProduct(chessType);
}

bool MergeHelper::IsBuildObjInGallery(EChessType chessType) {
    return chessType >= EChessType::BuildBox && chessType <= EChessType::Hammer;
}

// The span of reward types encloses the building materials, which are cut out so that no type
// falls into both groups.
bool MergeHelper::IsRewardInGallery(EChessType chessType) {
    return chessType >= EChessType::Coin && chessType <= EChessType::LuxuryThreeChoiceBox &&
           !IsBuildObjInGallery(chessType);
}

std::vector<int> MergeHelper::GetGalleryChessRewardsList(EChessType chessType) {
    switch (chessType) {
        case EChessType::MushroomItem: return GlobalArray(GlobalConfig::MergeGalleryReward1);
        case EChessType::MushroomItem2: return GlobalArray(GlobalConfig::MergeGalleryReward2);
        case EChessType::SailingItem: return GlobalArray(GlobalConfig::MergeGalleryReward1_Sailing);
        case EChessType::Shell: return GlobalArray(GlobalConfig::MergeGalleryReward2_Sailing);
        default: return {};
    }
}

// Only these two chains carry a final reward; MushroomItem2 and Shell have rewards of their own
// above but give an empty list here.
std::vector<int> MergeHelper::GetGalleryFinalReward(EChessType mainChessType) {
    switch (mainChessType) {
        case EChessType::MushroomItem: return GlobalArray(GlobalConfig::MergeGalleryFinalReward);
        case EChessType::SailingItem: return GlobalArray(GlobalConfig::MergeGalleryFinalReward_Sailing);
        default: return {};
    }
}

bool MergeHelper::IsAirDropOrderType(OrderType type) {
    return Lists::IsAnyOf(type, {OrderType::Beginner, OrderType::Normal, OrderType::Limit, OrderType::Daily});
}

// Names the types left out, whereas IsAirDropOrderType names those let in. A new order type
// therefore counts here by default, but not there.
bool MergeHelper::IsShopChessOrderType(OrderType type) {
    return !Lists::IsAnyOf(type, {OrderType::Recycle, OrderType::Expired, OrderType::Hairy});
}

bool MergeHelper::IsThreeChoiceBoxChessOrderType(OrderType type) {
    return type != OrderType::Limit && type != OrderType::Hairy;
}

// Gives the values found in exactly one of the lists, each once, those of array1 first. For {1, 2,
// 2, 3} and {3, 4} the result is {1, 2, 4}.
std::vector<int> MergeHelper::FindDifferences(const std::vector<int>& array1, const std::vector<int>& array2) {
    std::vector<int> differences;
    for (const std::vector<int>* values : {&array1, &array2}) {
        for (const int value : *values) {
            if (Lists::Has(array1, value) != Lists::Has(array2, value)) {
                Lists::AddOnce(differences, value);
            }
        }
    }
    return differences;
}

// Takes a flat list of prop and count. Props that stand for merge items go into reward list A, one
// entry per piece; the rest come back as pairs for the caller to grant. An item prop with count 3
// followed by Gold with 50 queues three entries and returns Gold and 50.
std::vector<int> MergeHelper::QueueMergeItems(const std::vector<int>& pairs) {
    MergeData& merge = MergeData::Current();
    std::vector<int> others;
    // Testing at + 1 keeps the read of the count inside the list; a last prop without a count is
    // passed over.
    for (size_t at = 0; at + 1 < pairs.size(); at += 2) {
        const auto prop = static_cast<PropID>(pairs[at]);
        if (PropFactory::GetPropInfo(prop).Type != PropType::Chess) {
            others.insert(others.end(), {pairs[at], pairs[at + 1]});
            continue;
        }
        const int chessId = PropFactory::GetChessIdByPropId(prop);
        for (int count = pairs[at + 1]; chessId > 0 && count > 0; --count) {
            // Adding pieces singly keeps the order of the pairs, where SaveRewardsToTopListA would
            // arrange the batch by energy boxes and chests.
            merge.SaveRewardToTopListA(chessId);
        }
    }
    return others;
}

}  // namespace Game
