#pragma once

#include <optional>
#include <vector>

#include "app/data/DataBase.h"

namespace Game {

/// One day's play.
struct DailyStats final : IZDCoding {
    /// The day's local midnight.
    int64_t StatsTime = 0;
    int MergeOrderCount = 0;
    int MergeEnergyCost = 0;
    int LevelTryCount = 0;

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;
};

/// Totals of play, and the last seven finished days. Whoever adds to it saves it.
class GameStats final : public DataBase {
public:
    int FirstTryWins = 0;
    int CardCompleted = 0;
    int MergeOrderCount = 0;
    std::optional<DailyStats> TodayStats;
    /// Oldest first.
    std::vector<DailyStats> DailyStatsLast7Days;

    GameStats() { Today(); }

    void AddFirstTryWins();
    void AddCardCompleted();
    void AddMergeOrderCount();
    void AddDailyMergeOrder();
    void AddDailyMergeEnergyCost(int cost);
    void AddLevelTryCount();

    /// Closes the running day, and saves, once the date has changed.
    void CheckTATodayStats();
    void ResetDailyStats() { TodayStats.reset(); }

    /// Whether today went to merging rather than to levels.
    bool IsMergeUser() const;
    int GetCurMergeEnergyCost() const { return TodayStats ? TodayStats->MergeEnergyCost : 0; }
    int GetAverageMergeEnergyCostExcludingMinMax() const;

    std::string DataFileName() const override;
    std::string BackupFileName() const override;
    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;

private:
    DailyStats& Today();
    void ForgetOldDays();
};

}  // namespace Game
