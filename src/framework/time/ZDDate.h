#pragma once

#include "framework/time/DateTime.h"

namespace Zendal3D {

/// The device's wall clock, in Unix seconds with their fraction.
class ZDDate {
public:
    static double Timestamp();
    static DateTime GetCurDateTime() { return DateUtcFromTimestamp(Timestamp()); }
    static DateTime DateUtcFromTimestamp(double timestamp);
    static DateTime DateLocalFromTimestamp(double timestamp);
    /// The first instant at which the device's calendar and clock read this, or later where they skip it.
    static int64_t TimestampFromLocal(const DateTime& local);
};

/// Seconds since the device booted: the one clock that the player cannot set.
class ZDDateBoot {
public:
    static double Timestamp();
};

}  // namespace Zendal3D
