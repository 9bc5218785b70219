/*
 * Holds the identity, status changes and saving that the item records share. Become looks up type
 * and level for any id, while MergeOnLevelUp steps to the next level without the table. A covered
 * item goes from Hide to Lock to Normal, one call for each step.
 */
#include "merge/items/ChessBaseData.h"

#include "framework/coding/Coding.h"
#include "merge/config/ChessConf.h"
#include "merge/state/MergeData.h"

namespace Game {

ChessBaseData::ChessBaseData(int chessId) {
    Become(chessId);
}

void ChessBaseData::Become(int chessId) {
    Id = chessId;
    Type = ChessConf::Get().GetChessType(chessId);
    Level = ChessConf::Get().GetChessLevel(chessId);
}

bool ChessBaseData::IsMaxLevel() const {
    return Level >= ChessConf::Get().GetChessTypeNum(Type);
}

void ChessBaseData::MergeOnLevelUp() {
    // Relies on the ids of a chain being consecutive: 100301 becomes 100302. The top level is not
    // checked here, so the caller has to ask IsMaxLevel first.
    ++Id;
    ++Level;
    Phase = 0;
}

void ChessBaseData::ResuemNormalSatus() {
    // Does nothing for a hidden item, which has to pass through DischargeHideStatus first.
    if (Status == ChessItemStatus::Lock) {
        Status = ChessItemStatus::Normal;
        CaseId = 0;
    }
}

void ChessBaseData::DischargeHideStatus() {
    if (Status == ChessItemStatus::Hide) {
        Status = ChessItemStatus::Lock;
        CaseId = 0;
        // The item is now visible but still locked, so it is recorded as Appear and not as
        // Created.
        MergeData::Current().SaveChessInfo(Id, ChessStatus::Appear);
    }
}

void ChessBaseData::DischargeBubbleStatus() {
    if (IsBubble()) {
        Status = ChessItemStatus::Normal;
    }
}

void ChessBaseData::EncodeWithCoder(ZDEncoder& coder) const {
    coder.Encode(CoderKeyId, Id);
    coder.Encode(CoderKeyLevel, Level);
    coder.Encode(CoderKeyType, Type);
    coder.Encode(CoderKeyStatus, Status);
    coder.Encode(CoderKeyCaseId, CaseId);
    coder.Encode(CoderKeyPhase, Phase);
    coder.Encode(CoderKeyBubbleDeadLine, BubbleDeadLine);
}

// Level and Type come from the save, not from the table, so they must have been saved in step with
// Id.
void ChessBaseData::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode(CoderKeyId, Id);
    decoder.Decode(CoderKeyLevel, Level);
    decoder.Decode(CoderKeyType, Type);
    decoder.Decode(CoderKeyStatus, Status);
    decoder.Decode(CoderKeyCaseId, CaseId);
    decoder.Decode(CoderKeyPhase, Phase);
    decoder.Decode(CoderKeyBubbleDeadLine, BubbleDeadLine);
}

}  // namespace Game
