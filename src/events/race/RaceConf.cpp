/*
 * Checks the race table's array lengths and prize rows, and reports gaps as content errors.
 */
#include "events/race/RaceConf.h"

namespace Game {

namespace {

/// How many entries each array of the rules must hold.
size_t ExpectedLength(int key) {
    if ((key >= 4 && key <= 12)) {
        return RaceConf::kAbilities;
    }
    if (key == 16 || key == 17 || key == 40 || key == 41) {
        return RaceConf::kRounds;
    }
    // Zero means that the key has no required length, and Check skips it.
    return 0;
}

}  // namespace

void RaceConf::Check() {
    for (int key = 4; key <= 41; ++key) {
        if (const size_t expected = ExpectedLength(key); expected > 0) {
            _rows.RequireLength("RaceConf", std::to_string(key), expected);
        }
    }
    for (int round = 1; round <= static_cast<int>(kRounds); ++round) {
        // Round 1 looks for rows 33 and 18, round 5 for 37 and 30. For the air ship only the first
        // place's row is checked.
        if (!_rows.Has(std::to_string(32 + round)) || !_rows.Has(std::to_string(15 + 3 * round))) {
            Log::ContentError("RaceConf has no prize of round {}", round);
        }
    }
}

}  // namespace Game
