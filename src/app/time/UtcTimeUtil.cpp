/*
 * Computes day and week boundaries for a zone as Unix seconds. The method throughout is to shift
 * the time by the zone's offset, cut it to a date as if it were UTC, and shift back. Until the
 * server's time arrives, the methods for the present fall back to the device's local day and
 * ignore the zone, while those given a time depend on it alone.
 */
#include "app/time/UtcTimeUtil.h"

#include <algorithm>

#include "app/time/TimeUtil.h"
#include "engine/ports/Ports.h"
#include "framework/time/ZDDate.h"
#include "framework/time/ZDDateOnline.h"

namespace Game {

int64_t UtcTimeUtil::Now() {
    return ZDDateOnline::IsUpdated() ? static_cast<int64_t>(ZDDateOnline::ServerDate()) : TimeUtil::Now();
}

int UtcTimeUtil::LocalZone() {
    // Daylight saving puts clocks forward in one half of the year, whichever that is.
    constexpr int kJanuary = 1;
    constexpr int kJuly = 7;
    const int year = ZDDate::GetCurDateTime().Year;
    const auto offsetIn = [year](int month) { return Ports::Clock().UtcOffsetAt(DateTime{year, month}.ToSeconds()); };
    // The smaller offset is the standard one in either hemisphere: 3600 and 7200 give 1. The
    // division drops part hours, so 19800 gives 5.
    return static_cast<int>(std::min(offsetIn(kJanuary), offsetIn(kJuly)) / HourSecond);
}

DateTime UtcTimeUtil::GetTodayZeroDateTimeByZone(int zone) {
    if (!ZDDateOnline::IsUpdated()) {
        return ZDDate::DateLocalFromTimestamp(ZDDate::Timestamp());
    }
    return DateTime::FromSeconds(Now()).AddHours(IsZone(zone) ? zone : 0);
}

int64_t UtcTimeUtil::GetTodayZeroByZone(int zone) {
    if (!ZDDateOnline::IsUpdated()) {
        return TimeUtil::Today();
    }
    return GetTodayZeroDateTimeByZone(zone).Date().ToSeconds() - (IsZone(zone) ? zone : 0) * HourSecond;
}

int64_t UtcTimeUtil::NextZero(DayOfWeek day, int zone) {
    constexpr int kWeek = 7;
    const int today = static_cast<int>(GetTodayZeroDateTimeByZone(zone).GetDayOfWeek());
    const int daysSince = (today - static_cast<int>(day) + kWeek) % kWeek;
    // `daysSince` is 0 to 6, so the result is 1 to 7 days ahead: Monday asked for on a Wednesday
    // is 5 days off, and on a Monday a full week.
    return GetTodayZeroByZone(zone) + (kWeek - daysSince) * DaySecond;
}

int64_t UtcTimeUtil::DayZeroAt(int64_t time, int zone) {
    const int64_t shift = (IsZone(zone) ? zone : 0) * HourSecond;
    // In zone 8, 20:00 UTC is 04:00 of the next day, whose midnight is 16:00 UTC.
    return DateTime::FromSeconds(time + shift).Date().ToSeconds() - shift;
}

int64_t UtcTimeUtil::WeekZeroAt(int64_t time, DayOfWeek day, int zone) {
    constexpr int kWeek = 7;
    const int64_t shift = (IsZone(zone) ? zone : 0) * HourSecond;
    const int today = static_cast<int>(DateTime::FromSeconds(time + shift).GetDayOfWeek());
    const int daysSince = (today - static_cast<int>(day) + kWeek) % kWeek;
    return DayZeroAt(time, zone) - daysSince * DaySecond;
}

}  // namespace Game
