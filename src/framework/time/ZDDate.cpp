/*
 * Turns the clock port's Unix seconds into calendar readings, in UTC or shifted by the device's
 * offset, and a local reading back into an instant.
 */
#include "framework/time/ZDDate.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Saturate.h"
#include "engine/ports/Ports.h"
#include "framework/Prelude.h"

namespace Zendal3D {

double ZDDate::Timestamp() {
    return Ports::Clock().UnixSeconds();
}

DateTime ZDDate::DateUtcFromTimestamp(double timestamp) {
    // Rounds down, so -0.5 belongs to the last second of 1969.
    return DateTime::FromSeconds(Saturate<int64_t>(std::floor(timestamp)));
}

DateTime ZDDate::DateLocalFromTimestamp(double timestamp) {
    const DateTime utc = DateUtcFromTimestamp(timestamp);
    return utc.AddSeconds(Ports::Clock().UtcOffsetAt(utc.ToSeconds()));
}

int64_t ZDDate::TimestampFromLocal(const DateTime& local) {
    // The offset may change around this reading, so try the offsets of the day before and the day after.
    const ClockPort& clock = Ports::Clock();
    const int64_t reading = local.ToSeconds();
    const int64_t before = reading - clock.UtcOffsetAt(local.AddDays(-1).ToSeconds());
    const int64_t after = reading - clock.UtcOffsetAt(local.AddDays(1).ToSeconds());
    // When clocks jump from 02:00 (+1 h) to 03:00 (+2 h), 02:30 is skipped: the smaller candidate,
    // 00:30 UTC, reads only 01:30, so 01:30 UTC is taken, which reads 03:30. When clocks go back,
    // the smaller candidate is the first of the two matching instants.
    const int64_t first = std::min(before, after);
    return first + clock.UtcOffsetAt(first) >= reading ? first : std::max(before, after);
}

double ZDDateBoot::Timestamp() {
    return Ports::Clock().BootSeconds();
}

}  // namespace Zendal3D
