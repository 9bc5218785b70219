#pragma once

#include <string>
#include <vector>

#include "merge/config/RowTable.h"

namespace Game {

/// The numbers of the activity boards' tables. An event's record keeps the numbers of the tables that it was opened
/// with, so a save made with an older table goes on with it.
enum class ConfigID {
    ActivityChess = 27,
    InitActivityChessMap = 28,
    ActivityChess_1 = 30,
    ActivityChess_2 = 43,
    InitActivityChessMap_2 = 44,
    InitActivityChessMap_Mushroom = 45,
    MergeMiniPackConf = 49,
    ActivityChess_3 = 50,
    InitActivityChessMap_3 = 51,
};

/// One item of an activity board.
struct ActivityChessItem {
    int ChessId = 0;
    int Type = 0;
    /// 2 makes an item that pays when it is tapped.
    int Categories = 0;
    int Level = 0;
    /// What a producer gives, in order, one a tap.
    std::vector<int> Product;
    std::vector<int> Weights;
    int MaxProduce = 0;
    std::string ImgName;
    /// What pops out around the item when a merge makes it, and the status that each gets.
    std::vector<int> Reward;
    std::vector<int> State;

    void Read(const RowReader& read);
};

/// The items of one activity board, by id and by chain. A chain's top level is its number of rows.
class ActivityChessConf final : public RowTable<ActivityChessConf, &ActivityChessItem::ChessId> {
public:
    explicit ActivityChessConf(ConfigID configID = ConfigID::ActivityChess) : _configID(configID) {}

    std::string GetFilePath() const override;
    ConfigID Id() const { return _configID; }

    bool IsErrorChess(int chessId) const { return !Find(chessId); }
    const ActivityChessItem* GetChessBaseItem(int chessId) const { return Find(chessId); }
    int GetChessCategories(int chessId) const { return ValueOr(chessId, &ActivityChessItem::Categories, 0); }
    int GetChessLevel(int chessId) const { return ValueOr(chessId, &ActivityChessItem::Level, 0); }
    int GetChessType(int chessId) const { return ValueOr(chessId, &ActivityChessItem::Type, 0); }
    std::string GetChessImage(int chessId) const { return RowOrBlank(chessId).ImgName; }
    int GetChessTypeNum(int type) const { return static_cast<int>(GetChessListByType(type).size()); }
    int GetMaxLevel(int type) const { return GetChessTypeNum(type); }
    std::vector<int> GetAutoPopRewards(int chessId) const { return RowOrBlank(chessId).Reward; }
    std::vector<int> GetAutoPopRewardsState(int chessId) const { return RowOrBlank(chessId).State; }
    std::vector<int> GetProductChess(int chessId) const { return RowOrBlank(chessId).Product; }
    /// In the order of the file.
    const std::vector<const ActivityChessItem*>& GetChessListByType(int type) const;
    /// Every chain of the table.
    std::vector<int> Types() const;

protected:
    void Init() override;

private:
    void CheckRows() const;

    ConfigID _configID;
    OrderedMap<int, std::vector<const ActivityChessItem*>> _dicTypeItems;
};

/// The table of the given number, read on first use.
const ActivityChessConf& GetMergeActivityChessConfig(ConfigID configID);

/// One cell of a board's first layout.
struct InitActivityMapItem {
    int ID = 0;
    int ChessID = 0;
    /// 1 normal, 2 locked, 3 hidden.
    int State = 0;

    void Read(const RowReader& read);
};

/// The first layout of an activity board, by cell. The layouts of the numbered tables differ only in their file.
class InitActivityChessMapConf final : public RowTable<InitActivityChessMapConf, &InitActivityMapItem::ID> {
public:
    explicit InitActivityChessMapConf(ConfigID configID = ConfigID::InitActivityChessMap) : _configID(configID) {}

    std::string GetFilePath() const override;

    /// -1 without a row.
    int GetChessIdInInitMap(int index) const { return ValueOr(index, &InitActivityMapItem::ChessID, -1); }
    int GetStateInInitMap(int index) const { return ValueOr(index, &InitActivityMapItem::State, -1); }
    int GetMapNum() const { return static_cast<int>(ListItems().size()); }

private:
    ConfigID _configID;
};

/// One level of the mini pack. (Its cards in the popup are `MergeMiniPackItem`.)
struct MergeMiniPackRow {
    int Level = 0;
    /// 2 a paid level.
    int Type = 0;
    /// (prop, count) pairs.
    std::vector<int> Rewards;
    int ProductId = 0;

    void Read(const RowReader& read);
};

/// The levels of the mini pack that both themes sell. Its top level is its number of rows.
class MergeMiniPackConf final : public RowTable<MergeMiniPackConf, &MergeMiniPackRow::Level> {
public:
    static constexpr int kPaidType = 2;

    std::string GetFilePath() const override { return "Configs/Game/MergeMiniPackConf.json"; }

    int GetMaxLevel() const { return static_cast<int>(ListItems().size()); }
    /// Empty without a row.
    std::vector<int> GetRewards(int level) const { return RowOrBlank(level).Rewards; }
    int GetIAPProductID(int level) const { return std::max(RowOrBlank(level).ProductId, 0); }
    bool IsPayItem(int level) const { return ValueOr(level, &MergeMiniPackRow::Type, 0) == kPaidType; }
    /// One of the store's eight products of the pack, 3801 to 3808.
    static bool IsMergeMiniPack(int productId) {
        constexpr int kFirstProduct = 3801;
        constexpr int kLastProduct = 3808;
        return productId >= kFirstProduct && productId <= kLastProduct;
    }

protected:
    /// The levels run from 1 without a gap, each pays something, and a paid one names a product of the pack.
    void Init() override;
};

}  // namespace Game
