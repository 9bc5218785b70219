// The gallery: how far the player has come with each item of the theme's two chains.

#include "events/activity/ActivityMergeData.h"
#include "app/data/DataConstant.h"
#include "framework/runtime/ZDEventCenter.h"

namespace Game {

// An id that the table lacks is ignored, so it starts no chain record. The first item of a known
// chain creates that chain's record, and a Created status posts the red point event even if it was
// stored before.
void ActivityMergeData::SaveChessInfo(int chessId, ChessStatus status) {
    const ActivityChessItem* row = Table().GetChessBaseItem(chessId);
    if (!row) {
        return;
    }
    ChessInfoDic[row->Type].SaveChessInfo(chessId, status);
    if (status == ChessStatus::Created) {
        ZDEventCenter::Instance().PostEvent(DataConstant::MergeEvent_ActivityMergeSplashGalleryRedPoint);
    }
}

ChessStatus ActivityMergeData::GetChessInfoStatus(int chessId) const {
    return GetChessInfoStatus(Table().GetChessType(chessId), chessId);
}

// A chain with nothing recorded reads as locked. Find is used because the index operator would add
// an empty record.
ChessStatus ActivityMergeData::GetChessInfoStatus(int chessType, int chessId) const {
    const ChessTypeInfoData* info = ChessInfoDic.Find(chessType);
    return info ? info->ReturnChessStatus(chessId) : ChessStatus::Lock;
}

bool ActivityMergeData::IsHaveRewardToCliamInChessInfo(int chessType) const {
    const ChessTypeInfoData* info = ChessInfoDic.Find(chessType);
    return info && info->IsHaveRewardToCliam();
}

// -1 marks a chain without a record, while the counts below give 0 for it.
int ActivityMergeData::GetMaxLevelChessInActive(int chessType) const {
    const ChessTypeInfoData* info = ChessInfoDic.Find(chessType);
    return info ? info->GetMaxLevelActiveChess() : -1;
}

int ActivityMergeData::GetFinishChessNum(int chessType) const {
    const ChessTypeInfoData* info = ChessInfoDic.Find(chessType);
    return info ? info->GetFinishChessNum() : 0;
}

int ActivityMergeData::GetCreateChessNum(int chessType) const {
    const ChessTypeInfoData* info = ChessInfoDic.Find(chessType);
    return info ? info->GetCreateChessNum() : 0;
}

// The record must exist as well: an unknown chain has 0 finished items and 0 rows, and 0 >= 0
// would call it finished.
bool ActivityMergeData::AllTypeChessIsFinish(int chessType) const {
    return IsHaveThisTypeInChessInfo(chessType) && GetFinishChessNum(chessType) >= Table().GetChessTypeNum(chessType);
}

// Adds up the theme's two chains, so the final reward waits for both of them together.
int ActivityMergeData::GetCurFinishChessNum() const {
    return GetFinishChessNum(GetGalleryChessType1()) + GetFinishChessNum(GetGalleryChessType2());
}

int ActivityMergeData::GetCurCreateChessNum() const {
    return GetCreateChessNum(GetGalleryChessType1()) + GetCreateChessNum(GetGalleryChessType2());
}

// Keeps each chain once in the list. The list is saved, and InitWithCoder also uses it to fill the
// ledger of a record that has none.
void ActivityMergeData::SaveCliamGalleryRewardChessList(int chessType) {
    if (!IsCliamGalleryRewardChess(chessType)) {
        CliamGalleryRewardChessList.push_back(chessType);
    }
}

bool ActivityMergeData::IsCliamGalleryRewardChess(int chessType) const {
    return std::ranges::find(CliamGalleryRewardChessList, chessType) != CliamGalleryRewardChessList.end();
}

}  // namespace Game
