/*
 * Turns the text of a start time into Unix seconds. A plain number is tried first and must use up
 * the whole text, so "2026-12-24", whose number ends at the first dash, goes on to be read as a
 * date. The date is counted in days from the epoch as if it were UTC, and the zone's offset is
 * then taken off.
 */
#include "host/posix/StartTime.h"

#include <charconv>
#include <cstdio>
#include <string>

namespace Host {
namespace {

/// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
int64_t DaysFromCivil(int64_t year, unsigned month, unsigned day) {
    constexpr int64_t kDaysPerEra = 146097;
    constexpr int64_t kYearsPerEra = 400;
    constexpr int64_t kDaysBeforeEpoch = 719468;
    // January and February count with the year before, which puts the leap day last in its year.
    year -= month <= 2 ? 1 : 0;
    const int64_t era = (year >= 0 ? year : year - (kYearsPerEra - 1)) / kYearsPerEra;
    const auto yearOfEra = static_cast<unsigned>(year - era * kYearsPerEra);
    // Months run from March as 0, so 1 April gives (153 + 2) / 5 = 31 days.
    const unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * kDaysPerEra + static_cast<int64_t>(dayOfEra) - kDaysBeforeEpoch;
}

}  // namespace

std::optional<double> ParseStartTime(std::string_view text, const Engine::ClockPort& zone) {
    double seconds = 0;
    if (const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
        error == std::errc() && end == text.data() + text.size()) {
        return seconds;
    }
    constexpr int kSecondsPerDay = 86400;
    const std::string line(text);
    int year = 0;
    unsigned month = 0;
    unsigned day = 0;
    unsigned hour = 0;
    unsigned minute = 0;
    unsigned second = 0;
    char separator = 0;
    int length = 0;
    // Each %n notes how far the reading got and is not counted as a field: "2026-12-24 18:30"
    // gives 6 fields and length 16, and text left over makes the length fall short of the line's.
    const int fields = std::sscanf(line.c_str(), "%4d-%2u-%2u%n%c%2u:%2u%n:%2u%n", &year, &month, &day, &length,
                                   &separator, &hour, &minute, &length, &second, &length);
    const bool isDate = fields == 3 || ((fields == 6 || fields == 7) && (separator == ' ' || separator == 'T'));
    if (!isDate || length != static_cast<int>(line.size()) || month < 1 || month > 12 || day < 1 || day > 31 ||
        hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    constexpr int64_t kSecondsPerHour = 3600;
    constexpr int64_t kSecondsPerMinute = 60;
    const int64_t reading =
        DaysFromCivil(year, month, day) * kSecondsPerDay + hour * kSecondsPerHour + minute * kSecondsPerMinute + second;
    // The zone's offset at the reading is the offset at the moment, but for an hour around a change of summer time.
    return static_cast<double>(reading - zone.UtcOffsetAt(reading - zone.UtcOffsetAt(reading)));
}

}  // namespace Host
