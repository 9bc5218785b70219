#pragma once

#include "framework/Prelude.h"
#include "framework/time/DateTime.h"

namespace Game {

/// Server time, once it has arrived, and until then the device's. A zone is in whole hours east of UTC.
class UtcTimeUtil {
public:
    static constexpr int64_t DaySecond = 86400;
    static constexpr int64_t HourSecond = 3600;
    /// The zones that clocks keep, from Baker Island's to Kiribati's; any other number counts as UTC.
    static constexpr int WestmostZone = -12;
    static constexpr int EastmostZone = 14;

    static int64_t Now();
    /// The whole hours of the device's standard offset, without daylight saving.
    static int LocalZone();
    static bool IsZone(int zone) { return zone >= WestmostZone && zone <= EastmostZone; }

    /// The date and time now in the zone.
    static DateTime GetTodayZeroDateTimeByZone(int zone);
    static int64_t GetTodayZeroByZone(int zone);
    static int64_t GetTomorrowZeroByZone(int zone) { return GetTodayZeroByZone(zone) + DaySecond; }

    /// The start of the next such day, always after today.
    static int64_t GetMondayZeroByZone(int zone) { return NextZero(DayOfWeek::Monday, zone); }
    static int64_t GetThursdayZeroByZone(int zone) { return NextZero(DayOfWeek::Thursday, zone); }
    static int64_t GetFridayZeroByZone(int zone) { return NextZero(DayOfWeek::Friday, zone); }

    /// The midnight in the zone that begins the day of `time`.
    static int64_t DayZeroAt(int64_t time, int zone);
    /// The latest start of such a day in the zone at or before `time`: the begin of a week that turns on that day.
    static int64_t WeekZeroAt(int64_t time, DayOfWeek day, int zone);

private:
    static int64_t NextZero(DayOfWeek day, int zone);
};

}  // namespace Game
