#pragma once

#include "merge/config/ChessConf.h"
#include "merge/items/ChessBaseData.h"

namespace Game {

/// A chest that can be opened a few times. No category makes one, so the factory never does; it is kept for the
/// saves and events that may name it.
class ChestItemData final : public ChessBaseData {
public:
    explicit ChestItemData(int chessId) : ChessBaseData(chessId), _usableNum(ChessConf::GetChessMaxStore(chessId)) {}

    int UsableNum() const { return _usableNum; }
    void SetUsableNum(int usableNum) { _usableNum = usableNum; }
    void SubUsableNum() { --_usableNum; }

    void ConfInit() override { _usableNum = ChessConf::GetChessMaxStore(Id); }

private:
    int _usableNum;
};

/// An item that skips a wait. Like the chest, no category makes one.
class TimeSkipperData final : public ChessBaseData {
public:
    using ChessBaseData::ChessBaseData;
};

}  // namespace Game
