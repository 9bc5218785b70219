/*
 * Builds a fixed table of clock paths, each a name with an ordered list of moves. A move pairs a
 * printable label with a function that acts on the driver, so nothing happens to a clock until a
 * caller runs the moves in turn.
 */
#include "playtest/soak/ClockSweepCases.h"

#include <fmt/core.h>

#include <cmath>

namespace Playtest::ClockSweepCases {
namespace {

std::string Span(double seconds) {
    return std::fmod(seconds, kDay) == 0 ? fmt::format("{}d", seconds / kDay) : fmt::format("{}h", seconds / kHour);
}

Move Back(double seconds) {
    return {"back " + Span(seconds), [seconds](Driver& driver, double) { driver.MoveDeviceClock(-seconds); }};
}

Move Right() {
    return {"right", [](Driver& driver, double) { driver.DeviceClockBack(); }};
}

// Sets the clock right first, so that the rest is counted from there and not from where an earlier
// move left it.
Move RightBut(double seconds) {
    return {"right but " + Span(seconds), [seconds](Driver& driver, double) {
                driver.DeviceClockBack();
                driver.MoveDeviceClock(-seconds);
            }};
}

Move Zone(int hours) {
    return {fmt::format("zone {:+}", hours), [hours](Driver& driver, double) { driver.SetZone(hours * 3600); }};
}

}  // namespace

const std::vector<Path>& AllPaths() {
    static const std::vector<Path> paths = [] {
        std::vector<Path> all;
        // How far back, and where the first of two corrections leaves the clock.
        const std::pair<double, double> spans[] = {
            {kDay, 5 * kHour}, {7 * kDay, 2 * kDay}, {19 * kDay, 3 * kDay}, {30 * kDay, 4 * kDay}};
        for (const auto& [back, rest] : spans) {
            all.push_back({"back-" + Span(back), {Back(back), Right()}});
        }
        // Corrected in two moves: back-7d-in-two goes back 7 days, then to 2 days behind, then
        // right.
        for (const auto& [back, rest] : spans) {
            all.push_back({"back-" + Span(back) + "-in-two", {Back(back), RightBut(rest), Right()}});
        }
        all.push_back(
            {"past-end-and-back",
             {{"past the end", [](Driver& driver, double untilEnd) { driver.MoveDeviceClock(untilEnd + kHour); }},
              Right()},
             true});
        // From +13 to -11 the zone shifts by 24 hours, so the local date changes by one day at the
        // same time of day.
        all.push_back({"date-line", {Zone(13), Zone(-11), Zone(0)}});
        return all;
    }();
    return paths;
}

}  // namespace Playtest::ClockSweepCases
