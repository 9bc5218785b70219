#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Game {

/// The rules that both season passes keep: the 28-day calendar, the Christmas window, the order in which rewards are
/// shown and the card packs among them. Reward lists are flat (prop id, count) pairs; a frame's count is its id.
/// The home pass's own numbers and looks are in `HomePassHelper`.
class PassHelper {
public:
    static constexpr int PassEndLevelDividingLine = 15;
    /// 2025-11-30 16:00:00 UTC: the first 28-day season starts.
    static constexpr int64_t PassLoopStartTime = 1764518400;
    static constexpr int64_t PassDuration = 2419200;
    /// 2025-12-01 00:00:00 and 2026-02-01 00:00:00 UTC, both left out.
    static constexpr int64_t ChristmasPassStartTime = 1764547200;
    static constexpr int64_t ChristmasPassEndTime = 1769904000;
    /// The season pass's avatar frame, prop `Frame` (602) with count 2.
    static constexpr int PassFrameType = 2;

    /// The end of the 28-day season that holds `now` (server time); a time on a boundary opens the next season.
    static int64_t GetCurPassEndTime(int64_t now);
    static int64_t GetCurPassEndTime();
    static std::pair<int, int> GetYearMonthFromTimestamp(int64_t time);
    /// Year × 100 + month, in UTC: how seasons before the loop are told apart.
    static int GetSeasonKey(int64_t time);
    /// 23:59:59 on the last day of t's UTC month, as a time of the device's zone.
    static int64_t GetEndOfMonthTimestamp(int64_t time);
    static int64_t GetEndOfMonthTimestampUtc(int64_t time);
    static bool IsInChristmasPass(int64_t now);
    static bool IsInChristmasPass();
    static bool IsOpenPass() { return true; }

    /// Card packs, one id per pack, of the pairs whose prop is a card pack.
    static std::vector<int> GetCardPackRewards(const std::vector<int>& pairs);
    /// Frame, coins, unlimited lives and boosters first, each once; then the rest in the order first seen.
    static std::vector<int> SortPassRewardsList(const std::vector<int>& pairs);
    static bool IsGetSpecialFrame(int frameType = PassFrameType);
    static bool IsHaveFrameInRewards(const std::vector<int>& pairs, int frameType);

    /// The string of `contentKey` with `parm` for {0}, without emoji; a text split by '#' into three parts or more has
    /// every second part drawn in `color`.
    static std::string FormatColoured(const std::string& text, const std::string& color);
};

/// What each pass has paid in this run, as (prop id, count) pairs, for the driver's report of a day.
class PassPaid {
public:
    enum class Pass { Home, Merge };

    static void Note(Pass pass, const std::vector<int>& pairs);
    static void Note(Pass pass, int id, int count) { Note(pass, {id, count}); }
    /// What was paid since the last call.
    static std::vector<int> Take(Pass pass);
};

}  // namespace Game
