/*
 * Tracks how far the player has got with the items of a chain. SaveChessInfo is the way in: it
 * raises the item's status and, for a created item, the chain's highest id. The counts are taken
 * from the entries on demand, so they need no upkeep.
 */
#include "merge/state/ChessTypeInfoData.h"

#include <algorithm>

#include "framework/Prelude.h"
#include "framework/coding/Coding.h"

namespace Game {
namespace {

constexpr const char* CoderKeyChessStatus = "1";

constexpr const char* CoderKeyChessTypeInfoDic = "1";
constexpr const char* CoderKeyLastActiveChessId = "2";

}  // namespace

void ChessInfoData::SetStatus(ChessStatus status) {
    // Relies on the declared order of ChessStatus; reordering its values would change which status
    // wins.
    Status = std::max(Status, status);
}

void ChessInfoData::EncodeWithCoder(ZDEncoder& coder) const {
    coder.Encode(CoderKeyChessStatus, Status);
}

void ChessInfoData::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode(CoderKeyChessStatus, Status);
}

void ChessTypeInfoData::SaveChessInfo(int chessId, ChessStatus status) {
    // The index operator makes a locked entry for an id that has none yet.
    ChessTypeInfoDic[chessId].SetStatus(status);
    SetMaxLevelActiveChess(chessId, status);
}

void ChessTypeInfoData::SetMaxLevelActiveChess(int chessId, ChessStatus status) {
    if (status == ChessStatus::Created) {
        // Ids within a chain grow with the level, so the larger id is the higher item, and making
        // a lower one later changes nothing.
        LastActiveChessId = std::max(LastActiveChessId, chessId);
    }
}

int ChessTypeInfoData::Count(ChessStatus status) const {
    return static_cast<int>(std::ranges::count(ChessTypeInfoDic.Values(), status, &ChessInfoData::Status));
}

void ChessTypeInfoData::EncodeWithCoder(ZDEncoder& coder) const {
    coder.Encode(CoderKeyChessTypeInfoDic, ChessTypeInfoDic);
    coder.Encode(CoderKeyLastActiveChessId, LastActiveChessId);
}

void ChessTypeInfoData::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode(CoderKeyChessTypeInfoDic, ChessTypeInfoDic);
    decoder.Decode(CoderKeyLastActiveChessId, LastActiveChessId);
}

}  // namespace Game
