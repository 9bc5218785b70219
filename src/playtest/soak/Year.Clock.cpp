#include "playtest/soak/Year.h"

#include <fmt/core.h>

#include <random>

namespace Playtest {
namespace {

constexpr int kSecondsADay = 86400;
constexpr int kSecondsAnHour = 3600;
/// How often a day begins a move, once none is under way.
constexpr double kMoveChance = 1.0 / 5;

}  // namespace

std::vector<ClockMove> PlanClockMoves(uint64_t seed, int days, const std::set<int>& keptFree) {
    // A draw of its own, so that the rest of the run plays as it would without the moves.
    std::mt19937_64 draw(seed * 0x9E3779B97F4A7C15ULL + 17);
    std::uniform_real_distribution<double> chance(0, 1);
    // How far back, and where the first of two corrections leaves the clock.
    const std::pair<int, int> spans[] = {{kSecondsADay, 5 * kSecondsAnHour},
                                         {7 * kSecondsADay, 2 * kSecondsADay},
                                         {19 * kSecondsADay, 3 * kSecondsADay},
                                         {30 * kSecondsADay, 4 * kSecondsADay}};
    std::vector<ClockMove> moves(static_cast<size_t>(std::max(0, days)));
    // Not on the first day, which has no progress yet, nor past the last but one, so that each move is put right.
    for (int day = 1; day + 1 < days;) {
        const bool twoSteps = chance(draw) < 0.5;
        const int needed = twoSteps ? 3 : 2;
        const bool free = [&] {
            for (int each = day; each < day + needed; ++each) {
                if (keptFree.contains(each)) {
                    return false;
                }
            }
            return day + needed <= days;
        }();
        if (!free || chance(draw) >= kMoveChance) {
            ++day;
            continue;
        }
        const auto& [back, rest] = spans[std::uniform_int_distribution<size_t>(0, std::size(spans) - 1)(draw)];
        const bool offline = chance(draw) < 1.0 / 3;
        moves[static_cast<size_t>(day)] = {.Back = back, .IsOffline = offline};
        if (twoSteps) {
            moves[static_cast<size_t>(day + 1)] = {.Back = rest, .IsOffline = offline, .IsCorrection = true};
        }
        moves[static_cast<size_t>(day + needed - 1)] = {.IsCorrection = true};
        day += needed;
    }
    return moves;
}

std::string ClockMove::Describe() const {
    if (!IsCorrection) {
        return fmt::format("set {:.0f} hours back{}", Back / double(kSecondsAnHour), IsOffline ? ", offline" : "");
    }
    return Back > 0 ? fmt::format("put right but {:.0f} hours{}", Back / double(kSecondsAnHour),
                                  IsOffline ? ", offline" : "")
                    : "put right";
}

}  // namespace Playtest
