/*
 * Reads the device's clock as whole seconds or local midnights, and turns second counts into
 * countdown texts. The formatters share two helpers: one writes a plain clock, the other switches
 * from that clock to days and hours at a threshold its caller picks. Unit names come from the
 * localized date strings.
 */
#include "app/time/TimeUtil.h"

#include "app/data/DataConstant.h"
#include "framework/language/LocalizedConstant.h"
#include "framework/language/ZDLocalizedString.h"
#include "framework/time/ZDDate.h"

namespace Game {

namespace {

constexpr int kMinute = DataConstant::SecondsPerMinute;
constexpr int kHour = DataConstant::SecondsPerHour;
constexpr int kDay = DataConstant::SecondsPerDay;

DateTime LocalDate() {
    return ZDDate::DateLocalFromTimestamp(ZDDate::Timestamp()).Date();
}

std::string Unit(std::string_view key) {
    return ZDLocalizedString::Localized(key, LocalizedConstant::ZDDateLocalizedFileName);
}

std::string ClockText(int64_t seconds) {
    if (seconds < 0) {
        return "";
    }
    // Both patterns get the same three arguments, and the short one skips the hours: 3599 gives
    // 59:59, 3600 gives 01:00:00.
    const char* pattern = seconds < kHour ? "{1:D2}:{2:D2}" : "{0:D2}:{1:D2}:{2:D2}";
    return Strings::Format(pattern, seconds / kHour, seconds % kHour / kMinute, seconds % kMinute);
}

// 183600 seconds are 2 days and 3 hours: with `daysFrom` 2 they show as days and hours, with 4 as
// the clock 51:00:00. A negative time falls below the threshold and comes back empty from
// `ClockText`.
std::string ClockOrDaysText(int64_t seconds, int64_t daysFrom) {
    const int64_t days = seconds / kDay;
    const int64_t hours = seconds % kDay / kHour;
    if (days < daysFrom) {
        return ClockText(seconds);
    }
    return hours == 0 ? Strings::Format("{0}{1}", days, Unit("Days"))
                      : Strings::Format("{0}{1} {2}{3}", days, Unit("Days.Short"), hours, Unit("Hours.Short"));
}

}  // namespace

int64_t TimeUtil::Now() {
    return static_cast<int64_t>(ZDDate::Timestamp());
}

int64_t TimeUtil::MSec() {
    // Multiplied before the cast, so that a fraction of a second is not cut off first.
    return static_cast<int64_t>(ZDDate::Timestamp() * 1000);
}

int64_t TimeUtil::Today() {
    return ZDDate::TimestampFromLocal(LocalDate());
}

int64_t TimeUtil::Tomorrow() {
    // The day is added to the date, not as 86400 seconds to the timestamp, so the result is a
    // midnight even when the clocks change.
    return ZDDate::TimestampFromLocal(LocalDate().AddDays(1));
}

int64_t TimeUtil::Today12th() {
    return Today() + kDay / 2;
}

std::string TimeUtil::SecStringFormat(int64_t seconds) {
    const int64_t hours = seconds % kDay / kHour;
    return seconds < kDay ? ClockText(seconds)
                          : Strings::Format(hours == 0 ? "{0}d" : "{0}d {1:D2}h", seconds / kDay, hours);
}

std::string TimeUtil::SecStringFormat_Activity(int64_t seconds) {
    return ClockOrDaysText(seconds, 2);
}

std::string TimeUtil::SecStringFormat_InfinitePropShow(int64_t seconds) {
    return ClockOrDaysText(seconds, 4);
}

std::string TimeUtil::SecStringFormat_GetInfinitePropReward(int64_t seconds) {
    if (seconds < kMinute) {
        return seconds < 0 ? "" : Strings::Format("{0}{1}", seconds, Unit("Seconds.Short"));
    }
    if (seconds < kHour) {
        return Strings::Format("{0}{1}", seconds / kMinute, Unit("Minutes.Short"));
    }
    const int64_t minutes = seconds % kHour / kMinute;
    // NOLINTNEXTLINE(bugprone-integer-division): whole hours, and the minutes as a share of one.
    const float hours = static_cast<float>(seconds / kHour) + static_cast<float>(minutes) / 60;
    // 5400 seconds are 1 hour and 30 minutes, so 1.5; whole hours drop the decimal, so 7200 gives
    // 2.
    return Strings::Format(minutes == 0 ? "{0:F0}{1}" : "{0:F1}{1}", hours, Unit("Hours.Short"));
}

}  // namespace Game
