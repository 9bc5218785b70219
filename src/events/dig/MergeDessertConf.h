#pragma once

#include <string>
#include <vector>

#include "merge/config/RowTable.h"

namespace Game {

/// One level of the dig event: its board's side, its shapes and its rewards, each a comma-separated list of pairs
/// (shape id and count; prop id and count). `Min` and `Max` are carried and not read.
struct MergeDessertItem {
    int Level = 0;
    int Size = 0;
    int Min = 0;
    int Max = 0;
    std::string Target;
    std::string Rewards;
    std::string CardReward;

    void Read(const RowReader& read) {
        read("Level", Level);
        read("Size", Size);
        read("Min", Min);
        read("Max", Max);
        read("Target", Target);
        read("Rewards", Rewards);
        read("CardReward", CardReward);
    }
};

/// The dig event's eight levels.
class MergeDessertConf final : public RowTable<MergeDessertConf, &MergeDessertItem::Level> {
public:
    std::string GetFilePath() const override { return "Configs/Game/MergeDessertConf.json"; }

    int GetBoardSize(int level) const { return ValueOr(level, &MergeDessertItem::Size, 0); }
    /// Shape id and count pairs; empty when the level has none.
    std::vector<int> GetTarget(int level) const;
    std::vector<int> GetRewards(int level) const;
    std::vector<int> GetCardReward(int level) const;

    /// Comma-separated integers; a piece that is no number counts as 0.
    static std::vector<int> IntList(std::string_view text);

private:
    static std::vector<int> ReadPayList(int level, std::string_view text, std::string_view column);

protected:
    void Init() override;
};

/// Fixed places of up to six shapes of a level: the first value 1 for a shape lying upright, any other for a turned
/// one, then the ids of the cells it covers.
struct MergeDessertBoardItem {
    int Level = 0;
    std::vector<int> Target1;
    std::vector<int> Target2;
    std::vector<int> Target3;
    std::vector<int> Target4;
    std::vector<int> Target5;
    std::vector<int> Target6;

    void Read(const RowReader& read) {
        read("Level", Level);
        read("Target1", Target1);
        read("Target2", Target2);
        read("Target3", Target3);
        read("Target4", Target4);
        read("Target5", Target5);
        read("Target6", Target6);
    }
};

class MergeDessertBoardConf final : public RowTable<MergeDessertBoardConf, &MergeDessertBoardItem::Level> {
public:
    static constexpr int Shapes = 6;

    std::string GetFilePath() const override { return "Configs/Game/MergeDessertBoardConf.json"; }

    const MergeDessertBoardItem* GetMergeDessertBoardItem(int level) const { return level < 0 ? nullptr : Find(level); }
    /// `Target1` to `Target6` for index 1 to 6; empty for any other.
    std::vector<int> GetTargetList(int level, int index) const;
    bool GetTargetIsHorizontal(int level, int index) const;
    std::vector<int> GetTargetCellIdList(int level, int index) const;
};

}  // namespace Game
