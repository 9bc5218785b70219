/*
 * Handles what the player earns: reward queues, the chess info of items met so far, merge levels,
 * and the recent producers that orders draw on. `AddMergeExp` drives a level-up, which queues
 * rewards, pays energy and coins, opens buildings, and saves once at the end. `GetNewRewardId`
 * shows the next reward and `ClaimTopReward` removes it, so both must walk the queues in the same
 * order. `SaveLastProduct` keeps the producer list short and with one entry per type.
 */
#include "merge/state/MergeData.h"

#include <functional>

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/MergeEnergyData.h"
#include "engine/core/Saturate.h"
#include "framework/runtime/ZDEventCenter.h"
#include "merge/config/BuildUnlockConf.h"
#include "merge/config/ChessConf.h"
#include "merge/config/ChessIds.h"
#include "merge/config/ChessTypeConf.h"
#include "merge/config/Lists.h"
#include "merge/config/MergeConstant.h"
#include "merge/config/MergeExpConf.h"
#include "merge/config/WarehouseStorageConf.h"
#include "merge/state/MergeEvents.h"
#include "merge/state/MergeHelper.h"
#include "services/analytics/TAManager.h"

namespace Game {
namespace {

/// The queues that are served from their end, by priority.
constexpr MergeData::Ids MergeData::* kRewardStacks[] = {
    &MergeData::TopRewardsListTopGuide, &MergeData::TopRewardsListTop, &MergeData::TopRewardsListSpecialChess,
    &MergeData::TopRewardsListA};

// Sorting rank for a batch of rewards: energy boxes are the most urgent, then treasure pots, then
// everything else.
int Urgency(int chessId) {
    switch (ChessConf::Get().GetChessType(chessId)) {
        case EChessType::EnergyBox: return 2;
        case EChessType::TreasurePot: return 1;
        default: return 0;
    }
}

}  // namespace

void MergeData::SaveRewardToTopListTop(const Ids& chessList) {
    Lists::Append(TopRewardsListTop, chessList);
}

void MergeData::SaveRewardToTopListTopGuide(const Ids& chessList) {
    Lists::Append(TopRewardsListTopGuide, chessList);
}

void MergeData::SaveRewardToTopListSpecialChess(const Ids& chessList) {
    Lists::Append(TopRewardsListSpecialChess, chessList);
}

// Sorted with the most urgent last, because this queue is served from its end: {energy box, plain
// item, pot} is stored as {plain item, pot, energy box}. Only the new batch is sorted, and it is
// served before what was already waiting.
void MergeData::SaveRewardsToTopListA(Ids chessList) {
    std::ranges::stable_sort(chessList, std::less(), Urgency);
    Lists::Append(TopRewardsListA, chessList);
}

// Sorted the other way round from queue A, because this one is served from the front. Earlier
// batches stay ahead of later ones, however urgent those are.
void MergeData::SaveRewardsToTopListB(Ids chessList) {
    std::ranges::stable_sort(chessList, std::greater(), Urgency);
    Lists::Append(TopRewardsListB, chessList);
}

int MergeData::GetTopRewardsNum() const {
    int count = Lists::Count(TopRewardsListB);
    for (const auto stack : kRewardStacks) {
        count += Lists::Count(this->*stack);
    }
    return count;
}

// Only looks and removes nothing. Queue B gets its turn when the four stacks are empty, and -1
// means that no reward is waiting.
int MergeData::GetNewRewardId() const {
    for (const auto stack : kRewardStacks) {
        if (!(this->*stack).empty()) {
            return (this->*stack).back();
        }
    }
    return TopRewardsListB.empty() ? -1 : TopRewardsListB.front();
}

void MergeData::ClaimTopReward() {
    for (const auto stack : kRewardStacks) {
        if (!(this->*stack).empty()) {
            (this->*stack).pop_back();
            return;
        }
    }
    if (!TopRewardsListB.empty()) {
        TopRewardsListB.erase(TopRewardsListB.begin());
    }
}

MergeData::Ids MergeData::ClaimTopRewardAllCardPack() {
    Ids packs;
    for (const int chessId : Lists::Where(TopRewardsListTop, MergeHelper::IsCardPackChessId)) {
        // Inserting at the front reverses the order, so the pack queued last comes first, just as
        // if the packs had been claimed one by one from the end of the queue.
        packs.insert(packs.begin(), MergeHelper::GetCardPackId(chessId));
    }
    ClearCardPackReward();
    return packs;
}

void MergeData::ClearCardPackReward() {
    std::erase_if(TopRewardsListTop, MergeHelper::IsCardPackChessId);
}

void MergeData::SaveChessInfo(int chessId, ChessStatus chessStatus) {
    // An unknown id is ignored. The test also matters for the subscript below, which creates a
    // page for a type that has none yet.
    if (const ChessBaseItem* row = ChessConf::Get().GetChessBaseItem(chessId)) {
        ChessInfoDic[row->Type].SaveChessInfo(chessId, chessStatus);
    }
}

ChessStatus MergeData::GetChessInfoStatus(int chessId) const {
    return GetChessInfoStatus(ChessConf::Get().GetChessType(chessId), chessId);
}

// A type without a page answers `Lock`, the same as an item that was not met yet.
ChessStatus MergeData::GetChessInfoStatus(EChessType chessType, int chessId) const {
    const ChessTypeInfoData* page = GetChessTypeInfoData(chessType);
    return page ? page->ReturnChessStatus(chessId) : ChessStatus::Lock;
}

bool MergeData::IsHaveRewardToCliamInChessInfo(EChessType chessType) const {
    const ChessTypeInfoData* page = GetChessTypeInfoData(chessType);
    return page && page->IsHaveRewardToCliam();
}

bool MergeData::IsHaveRewardToClaimInAllChessInfo() const {
    // Types without a gallery reward are skipped, even if their page has something to claim.
    return std::ranges::any_of(ChessInfoDic.Keys(), [this](EChessType type) {
        return ChessTypeConf::Get().GetGalleryRewardId(type) > 0 && IsHaveRewardToCliamInChessInfo(type);
    });
}

int MergeData::GetFinishChessNum(EChessType type) const {
    const ChessTypeInfoData* page = GetChessTypeInfoData(type);
    return page ? page->GetFinishChessNum() : 0;
}

int MergeData::GetMaxLevelChessInActive(EChessType type) const {
    const ChessTypeInfoData* page = GetChessTypeInfoData(type);
    return page ? page->GetMaxLevelActiveChess() : -1;
}

// Answers whether at least one level was gained. Without a level the experience is still added,
// but this method does not save it.
bool MergeData::AddMergeExp(int num) {
    constexpr int kGalleryLevel = 5;
    const MergeExpConf& table = MergeExpConf::Get();
    const int levelBefore = MergeLevel;
    CurExp = SaturatingAdd(CurExp, num);
    // One gain can pass several levels. At level 1, with needs of 10 and 20, 35 points lead to
    // level 3 with 5 left over, if the next need is higher. A need of zero or less ends the climb,
    // so the loop cannot go on without using up experience.
    for (int need = table.GetNeedExp(MergeLevel); need > 0 && CurExp >= need; need = table.GetNeedExp(MergeLevel)) {
        // The rewards belong to the level being completed, so they are claimed before the number
        // goes up. The calls after the increment work with the new level.
        ClaimRewards(MergeLevel);
        ++MergeLevel;
        TAManager::TownLevelUp(MergeLevel);
        CurExp -= need;
        UnlockNewBuild();
        if (MergeLevel == kGalleryLevel) {
            ZDEventCenter::Instance().PostEvent(MergeEvents::kUnlockGallery);
        }
        CheckUnlockProductStore(MergeLevel);
    }
    if (MergeLevel == levelBefore) {
        return false;
    }
    // Only now, so that no save holds a level's rewards without the level.
    SaveWithUser();
    return true;
}

// Items join queue B and wait there, while energy and coins are credited at once. Saving is left
// to `AddMergeExp`.
void MergeData::ClaimRewards(int level) {
    const MergeExpConf& table = MergeExpConf::Get();
    SaveRewardsToTopListB(table.GetRewards(level));
    if (const int energy = table.GetEnergy(level); energy > 0) {
        DataManager::CurrentUser().GetMergeEnergyData().Add(energy);
    }
    if (const int coins = table.GetGold(level); coins > 0) {
        DataManager::GetBagData().Add(PropID::Gold, coins, false);
        TAManager::CoinsChanged(TAEventCoins(TACoinBonus::MergeLevelUp, coins));
    }
}

void MergeData::UnlockNewBuild() {
    const int opened = BuildUnlockConf::Get().GetUnlokBuildId(MergeLevel);
    // The inner limit caps the table's answer and the outer one keeps progress from going back:
    // with a cap of 10, an answer of 12 becomes 10, and an answer of 3 leaves a stored 5 alone.
    MaxBuildID = std::max(MaxBuildID, std::min(opened, MergeConstant::MaxBuildID));
}

void MergeData::SaveLastProduct(int chessId) {
    constexpr size_t kMostProducers = 5;
    constexpr int kFirstOfEarlyLines[] = {200104, 200204, 200304, 200404, 200504};
    const ChessConf& table = ChessConf::Get();
    const ChessBaseItem* row = table.GetChessBaseItem(chessId);
    // The null test has to stay first, since the others read the row. Items that produce nothing,
    // or whose type is not a main product, are not tracked.
    if (!row || row->Categories == ECategories::ChessBase || row->Product.empty() ||
        !WarehouseStorageConf::Get().IsMainProduct(row->Type)) {
        return;
    }
    // A known type keeps its place in the list and takes the higher id, so getting a lower
    // producer again does not set it back.
    for (int& known : LastProductList) {
        if (table.GetChessType(known) == row->Type) {
            known = std::max(known, chessId);
            return;
        }
    }
    // A type not yet listed enters at level 1 or with one of the ids above. One that was pushed
    // out therefore does not return merely because its producer reaches a higher level.
    if (row->Level == 1 || Lists::Has(kFirstOfEarlyLines, chessId)) {
        LastProductList.insert(LastProductList.begin(), chessId);
        // The newest type stands in front, so a sixth one pushes out the oldest. The minimum keeps
        // `resize` from padding a shorter list with zeros.
        LastProductList.resize(std::min(LastProductList.size(), kMostProducers));
    }
}

int MergeData::RandomOrderProduct() const {
    if (LastProductList.empty()) {
        Log::Warning("RandomOrderProduct count:{0}", LastProductList.size());
    }
    // An empty list is logged but still gives a usable answer, the first producer.
    return Lists::PickOr(LastProductList, ChessIds::kFirstProducer);
}

int MergeData::RecentProducerOf(int chessId) const {
    const ChessConf& table = ChessConf::Get();
    const EChessType root = table.GetChessTypeRealFromByChessId(chessId);
    const auto found = std::ranges::find(LastProductList, root, [&](int id) { return table.GetChessType(id); });
    return found == LastProductList.end() ? 0 : *found;
}

// Prefers a recent producer and falls back on the highest active one in the chess info. That
// lookup answers -1 for a type without a page, which the maximum turns into 0, so callers see 0
// when there is no producer.
int MergeData::GetProductIdByChessId(int chessId) const {
    if (const int recent = RecentProducerOf(chessId); recent > 0) {
        return recent;
    }
    return std::max(GetMaxLevelChessInActive(ChessConf::Get().GetChessTypeRealFromByChessId(chessId)), 0);
}

}  // namespace Game
