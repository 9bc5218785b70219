/*
 * Answers the merge pass's questions without keeping state of its own: which season a time falls
 * in and when it ends, when a day of tasks ends, how many points tasks give, how reward lists are
 * mixed or merged, and which popup or template a look uses. The calendar part works on the time it
 * is handed, while the task-day part picks its clock in `TaskDayNow` and builds ends and
 * countdowns on it. Points depend on the current `MergePassData`, which must show an open season
 * for a level's need to be known. Everything that varies by look goes through `IsChristmas`, in
 * most cases by way of `Pick`.
 */
#include "events/mergepass/MergePassHelper.h"

#include <algorithm>
#include <cmath>

#include "app/config/ConfigManager.h"
#include "app/config/GlobalConfig.h"
#include "app/time/SeasonWindow.h"
#include "app/time/TimeUtil.h"
#include "app/time/UtcTimeUtil.h"
#include "app/time/WorldClock.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "events/mergepass/MergePassConf.h"
#include "events/mergepass/MergePassData.h"
#include "events/mergepass/MergePassTaskData.h"
#include "framework/language/ZDLocalizedString.h"
#include "framework/time/DateTime.h"
#include "framework/time/ZDDate.h"
#include "merge/state/MergeData.h"

namespace Game {
namespace {

constexpr int kEndDay = 15;

bool IsChristmas(MergePassUIType look) {
    return look == MergePassUIType::Christmas;
}

// Any look but Christmas gets the vacation value, `None` included, so a record without a set look
// still has views to open.
AlertType Pick(MergePassUIType look, AlertType vacation, AlertType christmas) {
    return IsChristmas(look) ? christmas : vacation;
}

std::string Pick(MergePassUIType look, std::string_view vacation, std::string_view christmas) {
    return std::string(IsChristmas(look) ? christmas : vacation);
}

// The month may be 13, as callers add 1 to December: (2025, 13) becomes 15 January 2026, 23:59:59.
// One year is carried at most, so a larger month must not be passed.
int64_t EndOfDay15(int year, int month) {
    if (month > 12) {
        month = 1;
        ++year;
    }
    return DateTime{year, month, kEndDay, 23, 59, 59}.ToSeconds();
}

}  // namespace

const MergePassConf& MergePassHelper::Table() {
    return MergePassConf::Get();
}

std::pair<int, int> MergePassHelper::GetMergePassYearMonthFromTimestampUtc(int64_t time) {
    const DateTime date = DateTime::FromSeconds(time);
    // The day decides the name: 14 January 2025 gives {2024, 12} and 15 January 2025 gives {2025,
    // 1}. January needs its own branch below, or the month before it would be 0.
    if (date.Day >= kEndDay) {
        return {date.Year, date.Month};
    }
    return date.Month == 1 ? std::pair{date.Year - 1, 12} : std::pair{date.Year, date.Month - 1};
}

int MergePassHelper::GetSeasonKey(int64_t time) {
    const auto [year, month] = GetMergePassYearMonthFromTimestampUtc(time);
    // December 2024 becomes 202412, so keys grow with time and the two parts cannot run into each
    // other.
    return year * 100 + month;
}

int64_t MergePassHelper::GetMergePassEndTimestampUtc(int64_t time) {
    const DateTime date = DateTime::FromSeconds(time);
    // The 15th itself already looks to the next month: 14 November gives 15 November 23:59:59,
    // while 15 November gives 15 December 23:59:59.
    return date.Day < kEndDay ? EndOfDay15(date.Year, date.Month) : EndOfDay15(date.Year, date.Month + 1);
}

int64_t MergePassHelper::GetCurMergePassEndTime(int64_t now) {
    // Any time before the loop gets the end of the first 28-day season, however early it is.
    if (now < MergePassLoopStartTime) {
        return MergePassLoopStartTime + MergePassDuration;
    }
    // The remainder is the time already spent in the running season. Ten days in, it is 864000,
    // which leaves 1555200 seconds to add to `now`. Exactly on a boundary it is 0, so that second
    // belongs to the new season and gets a full length.
    return now + MergePassDuration - (now - MergePassLoopStartTime) % MergePassDuration;
}

int64_t MergePassHelper::GetCurMergePassEndTime() {
    return GetCurMergePassEndTime(UtcTimeUtil::Now());
}

bool MergePassHelper::IsInChristmasMergePass() {
    return IsInChristmasPass(UtcTimeUtil::Now());
}

bool MergePassHelper::IsConfigOpen() {
    return MergeData::Current().MergeLevel >= ConfigManager::GetGlobalConfigInt(GlobalConfig::MergePassOpenLevel);
}

const MergePassTaskConf& MergePassHelper::GetMergePassTaskConf(int splashNum) {
    // Comparing with 0 rather than 1 keeps negative odd numbers odd, since -3 % 2 is -1 in C++.
    // Day 0 takes table 2.
    return MergePassTaskConf::Get(splashNum % 2 != 0 ? 1 : 2);
}

int64_t MergePassHelper::GetTaskEndTime(MergePassTaskType type) {
    return type == MergePassTaskType::Loop ? 0 : TaskDayEnd();
}

int64_t MergePassHelper::TaskDayNow() {
    // The later clock wins: a device set back an hour is overruled by the other reading, while a
    // device that runs ahead is followed.
    const int64_t told = std::max(TimeUtil::Now(), UtcTimeUtil::Now());
    // Offline, the servers' answer earlier in this boot of the device still tells the world's time: a clock set back
    // then dates no set to a day already past, however far ahead the last refresh was written.
    return WorldClock::IsServers() ? std::max(told, WorldClock::Now()) : told;
}

bool MergePassHelper::IsLaterDay(int64_t end) {
    // The slack is the longest day, 25 hours, and the comparison is strict: an end 25 hours away
    // still counts as today's, one 26 hours away does not.
    return WorldClock::IsServers() && end - std::max(TaskDayNow(), WorldClock::Now()) > TaskDayLength;
}

bool MergePassHelper::IsAheadOfWorld(int64_t end) {
    // Stricter than `IsLaterDay`: it has no slack and ignores the device's time, so one second
    // past the world's midnight is enough. An end right on that midnight is today's.
    return WorldClock::IsServers() && end > WorldDayEnd();
}

int64_t MergePassHelper::WorldDayEnd() {
    const auto world = static_cast<double>(WorldClock::Now());
    // The day is added to the local date and not as 86400 seconds, so a day of 23 or 25 hours
    // still ends at its own midnight.
    return ZDDate::TimestampFromLocal(ZDDate::DateLocalFromTimestamp(world).Date().AddDays(1));
}

int64_t MergePassHelper::GetTaskShownSecondsLeft(int64_t end) {
    // Reads the same clock as `TaskDayEnd`, so a countdown and the end it counts to cannot
    // disagree about the present.
    return SeasonWindow::Left(end, TaskDayLength, TaskDayNow());
}

int64_t MergePassHelper::TaskDayEnd() {
    const auto now = static_cast<double>(TaskDayNow());
    return ZDDate::TimestampFromLocal(ZDDate::DateLocalFromTimestamp(now).Date().AddDays(1));
}

int64_t MergePassHelper::DateAt(int64_t at) {
    // The local midnight is counted as if it were UTC, so the division leaves no remainder: any
    // hour of 2 January 1970 on the device's calendar gives 1.
    return ZDDate::DateLocalFromTimestamp(static_cast<double>(at)).Date().ToSeconds() / UtcTimeUtil::DaySecond;
}

int MergePassHelper::GetNeedPointsNumByPassLevel(int level) {
    // Without its table a level's points are not known, which is not the same as needing none.
    if (!MergePassData::Current().PassIsOpenAndActive() || Table().ListItems().empty()) {
        // Callers must expect the negative answer; `MergePassTreasureBox` draws a full bar for it.
        return -1;
    }
    return Table().GetNeedPointsNum(level);
}

int MergePassHelper::GetPointsNum(const std::vector<MergePassTaskItemData>& tasks) {
    int points = 0;
    for (const MergePassTaskItemData& task : tasks) {
        points += task.RewardNum;
    }
    return points;
}

int MergePassHelper::GetNewPointsNum(const std::vector<MergePassTaskItemData>& tasks) {
    const int points = GetPointsNum(tasks);
    if (!MergePassData::Current().IsBuyDeluxePass()) {
        return points;
    }
    // The sum is rounded, not each task: two tasks of 5 points give 15, where rounding each 7.5 up
    // would give 16.
    return static_cast<int>(std::ceil(static_cast<float>(points) * 1.5f));
}

std::vector<int> MergePassHelper::ShuffleRewards(const std::vector<int>& rewards) {
    if (rewards.empty() || rewards.size() % 2 != 0) {
        return {};
    }
    std::vector<std::pair<int, int>> pairs;
    for (size_t at = 0; at + 1 < rewards.size(); at += 2) {
        pairs.emplace_back(rewards[at], rewards[at + 1]);
    }
    // A Fisher–Yates shuffle from the back: each round swaps one of the first n pairs into place n
    // - 1. `k` must stay below n, as it is used as an index. Whole pairs move, so a prop keeps its
    // count.
    for (auto n = static_cast<int>(pairs.size()); n >= 2; --n) {
        const int k = Engine::Random::Rules().Range(0, n);
        std::swap(pairs[n - 1], pairs[k]);
    }
    std::vector<int> shuffled;
    for (const auto& [id, count] : pairs) {
        shuffled.insert(shuffled.end(), {id, count});
    }
    return shuffled;
}

std::vector<int> MergePassHelper::MergePairs(const std::vector<int>& rewards) {
    OrderedMap<int, int> sums;
    // {1, 2, 5, 1, 1, 3} becomes {1, 5, 5, 1}. A last id without a count is dropped here, where
    // `ShuffleRewards` turns the whole list down.
    for (size_t at = 0; at + 1 < rewards.size(); at += 2) {
        sums[rewards[at]] += rewards[at + 1];
    }
    std::vector<int> merged;
    for (const auto& [id, count] : sums) {
        merged.insert(merged.end(), {id, count});
    }
    return merged;
}

std::vector<int> MergePassHelper::SortPassRewardsList(const std::vector<int>& rewards) {
    // Merging comes first, so the sort meets each prop once with its full count.
    return PassHelper::SortPassRewardsList(MergePairs(rewards));
}

AlertType MergePassHelper::GetMergePassStartViewAlertType(MergePassUIType look) {
    // This chooser and those below differ just in the pair they name. A further look would need
    // its own branch in `Pick`, or it would show the vacation views.
    return Pick(look, AlertType::MergePassStartView_Vacation, AlertType::MergePassStartView_Christmas);
}

AlertType MergePassHelper::GetMergePassFinishViewAlertType(MergePassUIType look) {
    return Pick(look, AlertType::MergePassFinishView_Vacation, AlertType::MergePassFinishView_Christmas);
}

AlertType MergePassHelper::GetMergePassTaskStartViewAlertType(MergePassUIType look) {
    return Pick(look, AlertType::MergePassTaskStartView_Vacation, AlertType::MergePassTaskStartView_Christmas);
}

AlertType MergePassHelper::GetMergePassBuyViewAlertType(MergePassUIType look) {
    return Pick(look, AlertType::MergePassBuyView_Vacation, AlertType::MergePassBuyView_Christmas);
}

AlertType MergePassHelper::GetMergePassBuyUpgradeViewAlertType(MergePassUIType look) {
    return Pick(look, AlertType::MergePassBuyUpgradeView_Vacation, AlertType::MergePassBuyUpgradeView_Christmas);
}

AlertType MergePassHelper::GetMergePassBuyTipViewAlertType(MergePassUIType look) {
    return Pick(look, AlertType::MergePassBuyTipView_Vacation, AlertType::MergePassBuyTipView_Christmas);
}

AlertType MergePassHelper::GetMergePassBuyInEndViewAlertType(MergePassUIType look) {
    return Pick(look, AlertType::MergePassBuyInEndView_Vacation, AlertType::MergePassBuyInEndView_Christmas);
}

AlertType MergePassHelper::GetMergePassBuySuccessViewAlertType(MergePassUIType look) {
    return Pick(look, AlertType::MergePassBuySuccessView_Vacation, AlertType::MergePassBuySuccessView_Christmas);
}

AlertType MergePassHelper::GetMergePassBuyDeluxeSuccessViewAlertType(MergePassUIType look) {
    return Pick(look, AlertType::MergePassBuyDeluxeSuccessView_Vacation,
                AlertType::MergePassBuyDeluxeSuccessView_Christmas);
}

AlertType MergePassHelper::GetMergePassMainViewAlertType(MergePassUIType look) {
    return Pick(look, AlertType::MergePassMainView_Vacation, AlertType::MergePassMainView_Christmas);
}

AlertType MergePassHelper::GetMergePassTaskFinishViewAlertType(MergePassUIType look) {
    // The usual look's name has no suffix here, so names cannot be built by adding the look to a
    // common stem.
    return Pick(look, AlertType::MergePassTaskFinishView, AlertType::MergePassTaskFinishView_Christmas);
}

std::string MergePassHelper::GetMergePassRewardItemAddressableKey(MergePassUIType look) {
    return Pick(look, "MergePass/MergePassRewardItem", "MergePass/MergePassRewardItem_Christmas");
}

std::string MergePassHelper::GetMergePassTaskItemAddressableKey(MergePassUIType look) {
    return Pick(look, "Common/UI/MergePassFlyPoints", "Common/UI/MergePassFlyPoints_Christmas");
}

std::string MergePassHelper::GetMergePassButtonAddressableKey(MergePassUIType look) {
    return Pick(look, "Common/Button/MergePassButton_Vacation", "Common/Button/MergePassButton_Christmas");
}

std::string MergePassHelper::GetMergePassTopItemAddressableKey(MergePassUIType look) {
    return Pick(look, "Merge/UI/TopMergePassItem_Vacation", "Merge/UI/TopMergePassItem_Christmas");
}

std::string MergePassHelper::GetMergePassTaskIconAddressableKey(MergePassUIType look) {
    return Pick(look, "MergePass/MergePassTask", "MergePass/MergePassTask_Christmas");
}

std::string MergePassHelper::GetPassTitle(MergePassUIType look) {
    return ZDLocalizedString::Localized(IsChristmas(look) ? "MergePass.ChristmasTitle" : "MergePass.title", TextFile);
}

std::string MergePassHelper::TitledText(const std::string& key, MergePassUIType look, const std::string& color) {
    const std::string text = ZDLocalizedString::Localized(key, TextFile);
    // The title goes in before the colouring, so a '#' inside the title would count as a mark too.
    // In "a#b#c" it is b that takes the colour.
    return FormatColoured(Strings::Format(text, GetPassTitle(look)), color);
}

}  // namespace Game
