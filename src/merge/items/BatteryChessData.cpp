/*
 * Keeps a battery's cooldown and use count. The length of the wait and the use limit come from the
 * item table, while the deadline and the count are saved. Counting a use and starting the wait are
 * separate calls, so the caller makes both.
 */
#include "merge/items/BatteryChessData.h"

#include "app/time/TimeUtil.h"
#include "framework/coding/Coding.h"
#include "merge/config/ChessConf.h"

namespace Game {

BatteryChessData::BatteryChessData(int chessId) : ChessBaseData(chessId) {
    ConfInit();
}

void BatteryChessData::ConfInit() {
    SetMaxProduce(ChessConf::Get().GetChessMaxProduce(Id));
    SetCd(ChessConf::Get().GetChessCd(Id));
}

void BatteryChessData::SetCd(const std::vector<int>& seconds) {
    if (seconds.size() == 1) {
        _cd = seconds.front();
    }
}

bool BatteryChessData::IsInCD() const {
    // The deadline itself is already outside the wait: with DeadLine 100, time 99 is cooling and
    // 100 is not.
    return _cd != 0 && TimeUtil::Now() < DeadLine;
}

void BatteryChessData::EnterCD() {
    DeadLine = TimeUtil::Now() + _cd;
}

void BatteryChessData::RefreshCooling() {
    DeadLine = TimeUtil::Now();
}

void BatteryChessData::EncodeWithCoder(ZDEncoder& coder) const {
    ChessBaseData::EncodeWithCoder(coder);
    coder.Encode(CoderKeyDeadLine, DeadLine);
    coder.Encode(CoderKeyCurUseNum, CurUseNum);
}

void BatteryChessData::InitWithCoder(const ZDDecoder& decoder) {
    // The limits for the decoded Id are not reloaded here; that takes a call to ConfInit.
    ChessBaseData::InitWithCoder(decoder);
    decoder.Decode(CoderKeyDeadLine, DeadLine);
    decoder.Decode(CoderKeyCurUseNum, CurUseNum);
}

}  // namespace Game
