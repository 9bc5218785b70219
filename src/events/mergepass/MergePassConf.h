#pragma once

#include "merge/config/RowTable.h"

namespace Game {

/// One level of the merge pass: the points from the season's start to it, and its rewards as (prop id, count) pairs.
/// The box row (37) holds the points of each box level in `XP` and the box pool in `Pay`.
struct MergePassItem {
    int Level = 0;
    int XP = 0;
    std::vector<int> Free;
    std::vector<int> Pay;

    void Read(const RowReader& read) {
        read("Level", Level);
        read("XP", XP);
        read("Free", Free);
        read("Pay", Pay);
    }
};

/// The merge pass's levels 1 to 36, each with a free and a paid reward, and the box row 37.
class MergePassConf final : public RowTable<MergePassConf, &MergePassItem::Level> {
public:
    static constexpr int LastLevel = 36;
    static constexpr int BoxRow = 37;

    std::string GetFilePath() const override { return "Configs/Game/MergePassConf.json"; }

    /// Whether the box levels can run: row 37 is there with points above 0 and a pool of whole pairs. Without them the
    /// pass stops at level 36, and the load says so.
    bool HasBoxLevels() const { return _hasBoxLevels; }

    /// The row of a level, logged when it is missing.
    const MergePassItem* GetMergePassItem(int level) const;
    std::vector<int> GetBoxRewards() const;
    int GetBoxLevelupNeedPointsNum() const;
    /// From the level before to this one; every box level takes row 37's points.
    int GetNeedPointsNum(int level) const;
    int GetAllNeedPointsNum(int level) const;
    int GetLevelByPointsNum(int pointsNum) const;
    std::vector<int> GetFreeReward(int level) const { return Copy(level, &MergePassItem::Free); }
    std::vector<int> GetPaidReward(int level) const { return Copy(level, &MergePassItem::Pay); }

protected:
    void Init() override;

private:
    int XP(int level) const { return ValueOr(level, &MergePassItem::XP, 0); }
    std::vector<int> Copy(int level, std::vector<int> MergePassItem::* list) const;

    bool _hasBoxLevels = false;
};

/// What a merge pass task counts.
enum class MergePassTaskTarget { None, Order, Coin, Merge };
enum class MergePassTaskType { None, Daily, Loop };

/// One row of a merge pass task table.
struct MergePassTaskItem {
    int Id = 0;
    MergePassTaskTarget Target = MergePassTaskTarget::None;
    MergePassTaskType Type = MergePassTaskType::None;
    int TargetNum = 0;
    int RewardNum = 0;

    void Read(const RowReader& read) {
        read("Id", Id);
        read("Target", Target);
        read("Type", Type);
        read("TargetNum", TargetNum);
        read("RewardNum", RewardNum);
    }
};

/// One of the two task tables, which alternate by day: "Configs/Game/MergePassTaskConf_{number}.json".
class MergePassTaskConf final : public RowTable<MergePassTaskConf, &MergePassTaskItem::Id> {
public:
    MergePassTaskConf() = default;
    explicit MergePassTaskConf(int confId) : _confId(confId) {}

    static const MergePassTaskConf& Get(int confId) { return ConfigManager::GetConfig<MergePassTaskConf>(confId); }

    std::string GetFilePath() const override;
    std::vector<MergePassTaskItem> GetDailyTask() const;
    std::vector<MergePassTaskItem> GetLoopTask() const;
    std::vector<MergePassTaskItem> GetAllTask() const;

protected:
    void Init() override;

private:
    int _confId = 1;
};

}  // namespace Game
