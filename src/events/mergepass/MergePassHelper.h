#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/views/AlertType.h"
#include "events/pass/PassHelper.h"

namespace Game {

class MergePassConf;
class MergePassTaskConf;
struct MergePassTaskItemData;
enum class MergePassTaskType;

/// The look of a merge pass season's views.
enum class MergePassUIType { None, Vacation, Christmas };

/// The merge pass's numbers, its season calendar, its points and the popups and templates of each look.
class MergePassHelper : public PassHelper {
public:
    /// The last ordinary level; each level above it draws a box reward, with the deluxe track only.
    static constexpr int BoxUnlockLevel = 36;
    /// Crossing this level, or the box level, offers the paid track in the pass's view.
    static constexpr int BuyTipLevel = 18;
    static constexpr int DeluxePassPointsNum = 1500;
    /// At the season's end, a player at this level or above without the paid track gets the last offer.
    static constexpr int RemainLevel = 10;
    static inline const std::vector<int> GiftRewardTipLists = {1213, 1, 1, 1000, 1206, 1, 1202, 1, 1205, 1, 1208, 1};
    /// 2025-12-14 16:00:00 UTC: the first 28-day season starts; before it seasons run from the 15th to the 15th.
    static constexpr int64_t MergePassLoopStartTime = 1765728000;
    static constexpr int64_t MergePassDuration = 2419200;
    static constexpr const char* TextFile = "MergePassText/MergePassText.xml";

    /// The level table, which answers for levels 1 to 36 and, when row 37 is sound, for the box levels.
    static const MergePassConf& Table();

    // The season calendar, on the servers' clock.
    /// The UTC date's year and month; before the 15th the month before, which the season is named after.
    static std::pair<int, int> GetMergePassYearMonthFromTimestampUtc(int64_t time);
    static int GetSeasonKey(int64_t time);
    /// The 15th at 23:59:59 UTC of this month while the day is 14 or less, else of the next month.
    static int64_t GetMergePassEndTimestampUtc(int64_t time);
    static int64_t GetCurMergePassEndTime(int64_t now);
    static int64_t GetCurMergePassEndTime();
    static bool IsInChristmasMergePass();

    /// Whether the merge level has reached the pass's (global key 58).
    static bool IsConfigOpen();
    /// Table 1 on odd days of a season, table 2 on even ones.
    static const MergePassTaskConf& GetMergePassTaskConf(int splashNum);
    static int64_t GetTaskEndTime(MergePassTaskType type);
    /// The time that the daily tasks' day is read at: the device's, or the servers' once they have told that the
    /// device's clock is behind (in this run, or earlier in the same boot of the device), so that a clock set back
    /// never dates a day's tasks to a day already past.
    static int64_t TaskDayNow();
    /// The midnight, on the device's calendar, after the day that `TaskDayNow()` falls in.
    static int64_t TaskDayEnd();
    /// The date that the device's calendar reads at `at`, as days since 1970-01-01: the day of a daily set, in the
    /// zone it was drawn in.
    static int64_t DateAt(int64_t at);
    /// The longest device day, the one on which clocks go back: a daily task's countdown never shows more.
    static constexpr int64_t TaskDayLength = 25 * 3600;
    /// Whether a day that ends at `end` is a later one than today's, which only a clock run ahead can have drawn: it
    /// ends more than a day after the present by the servers' clock. Without them a clock put right cannot be told
    /// from one set back, under which the day drawn is the true one, so no day is a later one.
    static bool IsLaterDay(int64_t end);
    /// Whether a day that ends at `end` is later than the world's present day, on the device's calendar: a set drawn
    /// for it was drawn by a clock ahead of the servers' time. Without them no day is.
    static bool IsAheadOfWorld(int64_t end);
    /// The midnight, on the device's calendar, after the world's present day.
    static int64_t WorldDayEnd();
    /// What a daily task's countdown shows for a task that ends at `end`: at most a day, however far back the clock
    /// was set; 0 or less once it is over.
    static int64_t GetTaskShownSecondsLeft(int64_t end);

    /// From level − 1 to this level; −1 without an open season or without the table.
    static int GetNeedPointsNumByPassLevel(int level);
    static int GetPointsNum(const std::vector<MergePassTaskItemData>& tasks);
    /// With the deluxe track, one and a half times the points, rounded up.
    static int GetNewPointsNum(const std::vector<MergePassTaskItemData>& tasks);

    /// The same pairs in a new order; a missing or odd list gives none.
    static std::vector<int> ShuffleRewards(const std::vector<int>& rewards);
    /// The counts of each prop summed, then in the order the passes show rewards.
    static std::vector<int> SortPassRewardsList(const std::vector<int>& rewards);
    /// The counts of each prop summed, in the order each was first seen.
    static std::vector<int> MergePairs(const std::vector<int>& rewards);

    static AlertType GetMergePassStartViewAlertType(MergePassUIType look);
    static AlertType GetMergePassFinishViewAlertType(MergePassUIType look);
    static AlertType GetMergePassTaskStartViewAlertType(MergePassUIType look);
    static AlertType GetMergePassBuyViewAlertType(MergePassUIType look);
    static AlertType GetMergePassBuyUpgradeViewAlertType(MergePassUIType look);
    static AlertType GetMergePassBuyTipViewAlertType(MergePassUIType look);
    static AlertType GetMergePassBuyInEndViewAlertType(MergePassUIType look);
    static AlertType GetMergePassBuySuccessViewAlertType(MergePassUIType look);
    static AlertType GetMergePassBuyDeluxeSuccessViewAlertType(MergePassUIType look);
    static AlertType GetMergePassMainViewAlertType(MergePassUIType look);
    static AlertType GetMergePassTaskFinishViewAlertType(MergePassUIType look);
    static std::string GetMergePassRewardItemAddressableKey(MergePassUIType look);
    static std::string GetMergePassTaskItemAddressableKey(MergePassUIType look);
    static std::string GetMergePassButtonAddressableKey(MergePassUIType look);
    static std::string GetMergePassTopItemAddressableKey(MergePassUIType look);
    static std::string GetMergePassTaskIconAddressableKey(MergePassUIType look);
    /// The pass's name in the player's language, by look.
    static std::string GetPassTitle(MergePassUIType look);
    /// The text of `key` with the pass's name for {0}, every second '#'-part in `color`.
    static std::string TitledText(const std::string& key, MergePassUIType look, const std::string& color = "#FFE96C");
};

}  // namespace Game
