/*
 * Answers from the system's own clocks, boot identifier and time zone. `Shift` moves only the wall
 * clock, so a changed date leaves the time since boot as it was.
 */
#include "host/posix/SystemClock.h"

#include <ctime>
#include <fstream>

namespace Host {
namespace {

double Read(clockid_t clock) {
    constexpr double kSecondsPerNanosecond = 1e-9;
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * kSecondsPerNanosecond;
}

}  // namespace

double SystemClock::UnixSeconds() const {
    return Read(CLOCK_REALTIME) + Shift;
}

// This clock also counts the time that the machine spends suspended.
double SystemClock::BootSeconds() const {
    return Read(CLOCK_BOOTTIME);
}

std::string SystemClock::BootId() const {
    // It cannot change while the process runs.
    static const std::string kBoot = [] {
        std::string line;
        std::ifstream file("/proc/sys/kernel/random/boot_id");
        std::getline(file, line);
        return line;
    }();
    return kBoot;
}

int SystemClock::UtcOffsetAt(int64_t unixSeconds) const {
    const time_t instant = unixSeconds;
    tm local{};
    // Seconds east of UTC; a moment that cannot be converted answers 0.
    return localtime_r(&instant, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

}  // namespace Host
