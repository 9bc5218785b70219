/*
 * Keeps the state of one board item and moves it through its life: hidden to locked, locked to
 * normal, and up its chain by merging. The tables supply the starting values, but the lists are
 * then used up in the record itself, so saving stores what is left of them. ChessFactory picks the
 * record's class from the item's category.
 */
#include "events/activity/ActivityChessBaseData.h"

#include <algorithm>

#include "events/activity/ActivityMergeData.h"
#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"

namespace Game {

ActivityChessBaseData::ActivityChessBaseData(int chessId, ConfigID activityChessConfId) : Id(chessId) {
    const ActivityChessConf& table = GetMergeActivityChessConfig(activityChessConfId);
    Type = table.GetChessType(chessId);
    Level = table.GetChessLevel(chessId);
    ProductChess = table.GetProductChess(chessId);
}

// Asking for 3 from a list of 2 takes both and empties it. AutoPopRewards and AutoPopRewardsState
// match by position, so the same number must be taken from each.
std::vector<int> ActivityChessBaseData::TakeFront(std::vector<int>& list, int num) {
    // Needed before the comparison below, where a negative number would become a huge unsigned
    // one.
    if (num <= 0) {
        return {};
    }
    const auto end = list.begin() + std::min<size_t>(num, list.size());
    std::vector<int> taken(list.begin(), end);
    list.erase(list.begin(), end);
    return taken;
}

void ActivityChessBaseData::ResuemNormalSatus() {
    if (Status == ChessItemStatus::Lock) {
        Status = ChessItemStatus::Normal;
    }
}

void ActivityChessBaseData::DischargeHideStatus() {
    if (Status != ChessItemStatus::Hide) {
        return;
    }
    // The status changes even when there is no record for this chain to note the item in.
    if (ActivityMergeData* record = ActivityMergeData::OfChessType(Type)) {
        record->SaveChessInfo(Id, ChessStatus::Appear);
    }
    Status = ChessItemStatus::Lock;
}

// Relies on the items of a chain having consecutive ids, and must not be called at the top level.
// Type and Status stay as they are, while whatever was left in the three lists is replaced.
void ActivityChessBaseData::MergeOnLevelUp() {
    ++Id;
    ++Level;
    const ActivityChessConf& table = GetMergeActivityChessConfig(ActivityMergeData::GetCurMergeActivityChessConfId());
    AutoPopRewards = table.GetAutoPopRewards(Id);
    AutoPopRewardsState = table.GetAutoPopRewardsState(Id);
    ProductChess = table.GetProductChess(Id);
}

bool ActivityChessBaseData::IsMaxLevel() const {
    return Level >= GetMergeActivityChessConfig(ActivityMergeData::GetCurMergeActivityChessConfId()).GetMaxLevel(Type);
}

// InitWithCoder must pair the same keys with the same fields. Existing saves hold these keys, so a
// new field needs an unused one.
void ActivityChessBaseData::EncodeWithCoder(Zendal3D::ZDEncoder& coder) const {
    coder.Encode(CoderKeyId, Id);
    coder.Encode(CoderKeyLevel, Level);
    coder.Encode(CoderKeyType, Type);
    coder.Encode(CoderKeyStatus, Status);
    coder.Encode(CoderKeyAutoPopRewards, AutoPopRewards);
    coder.Encode(CoderKeyProductChess, ProductChess);
    coder.Encode(CoderKeyAutoPopRewardsState, AutoPopRewardsState);
}

void ActivityChessBaseData::InitWithCoder(const Zendal3D::ZDDecoder& decoder) {
    decoder.Decode(CoderKeyId, Id);
    decoder.Decode(CoderKeyLevel, Level);
    decoder.Decode(CoderKeyType, Type);
    decoder.Decode(CoderKeyStatus, Status);
    decoder.Decode(CoderKeyAutoPopRewards, AutoPopRewards);
    decoder.Decode(CoderKeyProductChess, ProductChess);
    decoder.Decode(CoderKeyAutoPopRewardsState, AutoPopRewardsState);
}

bool ActivityCollectItemData::IsSpecialCollect() const {
    constexpr int kFirstPlain = 1001;
    constexpr int kLastPlain = 1003;
    // Both bounds count as plain: 1001 and 1003 answer false, 1000 and 1004 answer true.
    return Type < kFirstPlain || Type > kLastPlain;
}

namespace ChessFactory {

ActivityChessPtr CreateActivityChessData(int chessId, ConfigID activityChessConfId) {
    if (chessId == 0) {
        return nullptr;
    }
    // The category comes from the given table, but a collect item then takes its chain, level and
    // products from the base table.
    if (GetMergeActivityChessConfig(activityChessConfId).GetChessCategories(chessId) ==
        ToInt(ECategories::CollectChess)) {
        return std::make_shared<ActivityCollectItemData>(chessId);
    }
    return std::make_shared<ActivityChessBaseData>(chessId, activityChessConfId);
}

}  // namespace ChessFactory

}  // namespace Game
