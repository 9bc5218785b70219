/*
 * Keeps running totals beside one open day of counts, and turns finished days into a short
 * history. Each daily count goes through Today(), which first runs CheckTATodayStats, so a change
 * of date is noticed at the next count. Closing a day reports it to the analytics, moves it to
 * DailyStatsLast7Days and saves the record.
 */
#include "app/data/GameStats.h"

#include <algorithm>
#include <numeric>

#include "app/data/FileConfig.h"
#include "app/time/TimeUtil.h"
#include "framework/coding/Coding.h"
#include "services/analytics/TAManager.h"

namespace Game {

namespace {

// A plain += could overflow, which is undefined behaviour for a signed int.
void Count(int& counter, int amount = 1) {
    counter = SaturatingAdd(counter, amount);
}

}  // namespace

void DailyStats::EncodeWithCoder(ZDEncoder& coder) const {
    coder.EncodeIfPositive("1", MergeOrderCount);
    coder.EncodeIfPositive("2", MergeEnergyCost);
    coder.EncodeIfPositive("3", StatsTime);
    coder.EncodeIfPositive("4", LevelTryCount);
}

void DailyStats::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode("1", MergeOrderCount);
    decoder.Decode("2", MergeEnergyCost);
    decoder.Decode("3", StatsTime);
    decoder.Decode("4", LevelTryCount);
}

void GameStats::AddFirstTryWins() {
    Count(FirstTryWins);
}

void GameStats::AddCardCompleted() {
    Count(CardCompleted);
}

void GameStats::AddMergeOrderCount() {
    Count(MergeOrderCount);
    AddDailyMergeOrder();
}

void GameStats::AddDailyMergeOrder() {
    Count(Today().MergeOrderCount);
}

void GameStats::AddDailyMergeEnergyCost(int cost) {
    Count(Today().MergeEnergyCost, cost);
}

void GameStats::AddLevelTryCount() {
    Count(Today().LevelTryCount);
}

// The date check must come first: it may empty TodayStats, and the new day is then opened here.
DailyStats& GameStats::Today() {
    CheckTATodayStats();
    if (!TodayStats) {
        TodayStats.emplace().StatsTime = TimeUtil::Today();
    }
    return *TodayStats;
}

void GameStats::CheckTATodayStats() {
    // Any other date closes the day, so a clock set back does so too.
    if (!TodayStats || TodayStats->StatsTime == TimeUtil::Today()) {
        return;
    }
    TAManager::RecordDailyStats({TodayStats->StatsTime, TodayStats->MergeOrderCount, TodayStats->MergeEnergyCost});
    // The day is copied before the reset destroys it, and saving comes last so that the file holds
    // the trimmed history.
    DailyStatsLast7Days.push_back(*TodayStats);
    ForgetOldDays();
    ResetDailyStats();
    Save();
}

void GameStats::ForgetOldDays() {
    constexpr int kDaysKept = 7;
    if (DailyStatsLast7Days.size() > kDaysKept) {
        // With eight days the erased range is one element, the oldest, since new days join at the
        // back.
        DailyStatsLast7Days.erase(DailyStatsLast7Days.begin(), DailyStatsLast7Days.end() - kDaysKept);
    }
}

bool GameStats::IsMergeUser() const {
    constexpr int kLeastEnergy = 500;
    constexpr int kMostLevelTries = 5;
    // Both limits are inclusive: 500 energy with 5 tries answers true, 499 energy or 6 tries
    // false.
    return TodayStats && TodayStats->MergeEnergyCost >= kLeastEnergy && TodayStats->LevelTryCount <= kMostLevelTries;
}

int GameStats::GetAverageMergeEnergyCostExcludingMinMax() const {
    std::vector<int> costs;
    std::ranges::transform(DailyStatsLast7Days, std::back_inserter(costs), &DailyStats::MergeEnergyCost);
    // std::ssize is signed, so an empty history gives -2 here instead of wrapping round.
    const int64_t middleDays = std::ssize(costs) - 2;
    if (middleDays < 1) {
        return 0;
    }
    std::ranges::sort(costs);
    // Costs of 10, 40, 50 and 90 give (40 + 50) / 2 = 45. The int64_t start value keeps the sum in
    // 64 bits.
    return static_cast<int>(std::accumulate(costs.begin() + 1, costs.end() - 1, int64_t{0}) / middleDays);
}

std::string GameStats::DataFileName() const {
    return FileConfig::GameStatsFile();
}

std::string GameStats::BackupFileName() const {
    return FileConfig::GameStatsBackupFile();
}

void GameStats::EncodeWithCoder(ZDEncoder& coder) const {
    coder.EncodeIfPositive("1", FirstTryWins);
    coder.EncodeIfPositive("2", CardCompleted);
    coder.EncodeIfPositive("3", MergeOrderCount);
    coder.Encode("5", TodayStats);
    if (!DailyStatsLast7Days.empty()) {
        coder.Encode("6", DailyStatsLast7Days);
    }
}

void GameStats::InitWithCoder(const ZDDecoder& decoder) {
    // The constructor has already opened a day, which is dropped before the saved one is read.
    ResetDailyStats();
    decoder.Decode("1", FirstTryWins);
    decoder.Decode("2", CardCompleted);
    decoder.Decode("3", MergeOrderCount);
    decoder.Decode("5", TodayStats);
    decoder.Decode("6", DailyStatsLast7Days);
    ForgetOldDays();
}

}  // namespace Game
