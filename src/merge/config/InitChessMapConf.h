/*
 * Answers which item and which cover a board cell starts with. The row's ID doubles as the cell
 * index, so both lookups find the row by that key and read one field.
 */
#pragma once

#include "merge/config/RowTable.h"

namespace Game {

struct InitChessMapItem {
    int ID = 0;
    int ChessID = 0;
    int CaseID = 0;

    void Read(const RowReader& read) {
        read("ID", ID);
        read("ChessID", ChessID);
        read("CaseID", CaseID);
    }
};

/// The starting board: each cell's item and the picture that covers it.
class InitChessMapConf final : public RowTable<InitChessMapConf, &InitChessMapItem::ID> {
public:
    std::string GetFilePath() const override { return "Configs/Game/InitChessMapConf.json"; }

    // A cell without a row answers -1, which differs from the fields' default of 0.
    int GetChessIdInInitMap(int index) const { return ValueOr(index, &InitChessMapItem::ChessID, -1); }
    int GetCaseID(int index) const { return ValueOr(index, &InitChessMapItem::CaseID, -1); }

private:
    void Init() override { Log::Info("InitChessMapItemConf:{0}", DicItems().size()); }
};

}  // namespace Game
