#pragma once

#include <compare>
#include <cstdint>

namespace Zendal3D {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// What a calendar and a clock read, in no zone of its own.
struct DateTime {
    int Year = 1970;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;

    /// The last second of the year 9999.
    static constexpr int64_t kLatest = 253402300799;

    /// The reading so many seconds after 1970-01-01 00:00, kept within the years 1 to 9999.
    static DateTime FromSeconds(int64_t seconds);
    int64_t ToSeconds() const;

    DateTime Date() const { return {Year, Month, Day}; }
    DateTime AddSeconds(int64_t seconds) const { return FromSeconds(ToSeconds() + seconds); }
    DateTime AddHours(int hours) const;
    DateTime AddDays(int days) const;
    DayOfWeek GetDayOfWeek() const;
    int SecondOfDay() const;

    auto operator<=>(const DateTime&) const = default;
};

}  // namespace Zendal3D
