/*
 * Loads the tables of the activity boards and the mini pack, and reports rows that break their
 * rules. A board's table picks its file by the number it was built with, and its rows fill
 * themselves column by column. Init then groups the item rows into chains and checks them, and the
 * mini pack checks its levels in the same step. A broken rule is logged but the row stays in its
 * table, so code that looks rows up can still meet it.
 */
#include "events/activity/ActivityConfigs.h"

#include <algorithm>

namespace Game {

void ActivityChessItem::Read(const RowReader& read) {
    read("ChessId", ChessId);
    read("Type", Type);
    read("Categories", Categories);
    read("Level", Level);
    read("Product", Product);
    read("Weights", Weights);
    read("MaxProduce", MaxProduce);
    read("ImgName", ImgName);
    read("Reward", Reward);
    read("State", State);
}

// A number without a case here reads the base table, so a new table needs its own case or its
// board would get the base items.
std::string ActivityChessConf::GetFilePath() const {
    switch (_configID) {
        case ConfigID::ActivityChess_1: return "Configs/Game/ActivityChessConf_1.json";
        case ConfigID::ActivityChess_2: return "Configs/Game/ActivityChessConf_2.json";
        case ConfigID::ActivityChess_3: return "Configs/Game/ActivityChessConf_3.json";
        default: return "Configs/Game/ActivityChessConf.json";
    }
}

void ActivityChessConf::Init() {
    // The chains point at the table's own rows and must be filled before CheckRows, which walks
    // them.
    for (const auto& [id, row] : DicItems()) {
        _dicTypeItems[row->Type].push_back(row);
    }
    Log::Info("ActivityChessConf:{0}", DicItems().size());
    CheckRows();
}

// A chain climbs one id and one level at a time from level 1, and whatever an item gives is an item of the same
// table, so that a bad row is found as the table loads rather than on a player's board.
void ActivityChessConf::CheckRows() const {
    const std::string file = GetFilePath();
    for (const auto& [type, rows] : _dicTypeItems) {
        for (size_t index = 0; index < rows.size(); ++index) {
            const ActivityChessItem& row = *rows[index];
            // If a chain starts at id 101, its row at index 2 must be id 103 with level 3.
            // GetMaxLevel counts rows, so a gap would part it from the real top level.
            if (row.Level != static_cast<int>(index) + 1 ||
                row.ChessId != rows.front()->ChessId + static_cast<int>(index)) {
                Log::ContentError("{}: item {} is not level {} of chain {}", file, row.ChessId, index + 1, type);
            }
        }
    }
    for (const auto& [id, row] : DicItems()) {
        for (const std::vector<int>* given : {&row->Product, &row->Reward}) {
            for (const int item : *given) {
                if (!Find(item)) {
                    Log::ContentError("{}: item {} gives {}, which the table does not have", file, id, item);
                }
            }
        }
        // State holds one status per entry of Reward: two popped items need two statuses, and an
        // item that pops nothing passes with both lists empty.
        if (row->State.size() != row->Reward.size() ||
            std::ranges::any_of(row->State, [](int state) { return state < 0 || state > 2; })) {
            Log::ContentError("{}: item {} needs a status of 0 to 2 for each item it pops", file, id);
        }
    }
}

const std::vector<const ActivityChessItem*>& ActivityChessConf::GetChessListByType(int type) const {
    // The caller gets a reference, so an unknown chain needs an empty list that outlives the call.
    static const std::vector<const ActivityChessItem*> kNone;
    const auto* rows = _dicTypeItems.Find(type);
    return rows ? *rows : kNone;
}

std::vector<int> ActivityChessConf::Types() const {
    std::vector<int> types;
    for (const auto& [type, rows] : _dicTypeItems) {
        types.push_back(type);
    }
    return types;
}

const ActivityChessConf& GetMergeActivityChessConfig(ConfigID configID) {
    return ConfigManager::GetConfig<ActivityChessConf>(configID);
}

void InitActivityMapItem::Read(const RowReader& read) {
    read("ID", ID);
    read("ChessID", ChessID);
    read("State", State);
}

std::string InitActivityChessMapConf::GetFilePath() const {
    switch (_configID) {
        case ConfigID::InitActivityChessMap_2: return "Configs/Game/InitActivityChessMapConf_2.json";
        case ConfigID::InitActivityChessMap_Mushroom: return "Configs/Game/InitActivityChessMapConf_Mushroom.json";
        case ConfigID::InitActivityChessMap_3: return "Configs/Game/InitActivityChessMapConf_3.json";
        default: return "Configs/Game/InitActivityChessMapConf.json";
    }
}

void MergeMiniPackRow::Read(const RowReader& read) {
    read("Level", Level);
    read("Type", Type);
    read("Rewards", Rewards);
    read("ProductId", ProductId);
}

void MergeMiniPackConf::Init() {
    for (size_t index = 0; index < ListItems().size(); ++index) {
        const MergeMiniPackRow& row = ListItems()[index];
        // GetMaxLevel is the number of rows, which is the top level only while index 0 holds level
        // 1, index 1 level 2 and so on.
        if (row.Level != static_cast<int>(index) + 1) {
            Log::ContentError("{}: row {} is level {}, not {}", GetFilePath(), index, row.Level, index + 1);
        }
        // Two pairs make four numbers. Zero is even, so an empty list needs its own test.
        if (row.Rewards.empty() || row.Rewards.size() % 2 != 0) {
            Log::ContentError("{}: level {} needs (prop, count) pairs", GetFilePath(), row.Level);
        }
        // The comparison works both ways: a paid level with product 3800 is reported, and so is an
        // unpaid one with 3805.
        if ((row.Type == kPaidType) != IsMergeMiniPack(row.ProductId)) {
            Log::ContentError("{}: level {} is paid exactly when it names a product of the pack", GetFilePath(),
                              row.Level);
        }
    }
}

}  // namespace Game
