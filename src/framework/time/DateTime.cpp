/*
 * Converts between a calendar reading and seconds since 1970 by way of the chrono calendar. The
 * Add methods share one path: the amount becomes seconds, is added to ToSeconds, and FromSeconds
 * turns the sum back into a reading. Carrying into the next day, month or leap year and stopping
 * at the range's ends therefore happen in one place.
 */
#include "framework/time/DateTime.h"

#include <algorithm>
#include <chrono>

namespace Zendal3D {

namespace chrono = std::chrono;

DateTime DateTime::FromSeconds(int64_t seconds) {
    constexpr int64_t kEarliest = -62135596800;
    const chrono::sys_seconds instant{chrono::seconds(std::clamp(seconds, kEarliest, kLatest))};
    // Rounds down, not towards zero, so the time of day stays positive before 1970: -1 gives
    // 1969-12-31 with 86399 seconds left, which is 23:59:59.
    const auto midnight = chrono::floor<chrono::days>(instant);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss time(instant - midnight);
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count())};
}

int64_t DateTime::ToSeconds() const {
    const chrono::sys_days midnight = chrono::year(Year) / Month / Day;
    return chrono::sys_seconds(midnight).time_since_epoch().count() + SecondOfDay();
}

DateTime DateTime::AddHours(int hours) const {
    return AddSeconds(chrono::seconds(chrono::hours(hours)).count());
}

DateTime DateTime::AddDays(int days) const {
    return AddSeconds(chrono::seconds(chrono::days(days)).count());
}

DayOfWeek DateTime::GetDayOfWeek() const {
    // The encoding counts from Sunday as 0, so the enum has to keep that order.
    return static_cast<DayOfWeek>(chrono::weekday(chrono::year(Year) / Month / Day).c_encoding());
}

int DateTime::SecondOfDay() const {
    return static_cast<int>((chrono::hours(Hour) + chrono::minutes(Minute) + chrono::seconds(Second)).count());
}

}  // namespace Zendal3D
