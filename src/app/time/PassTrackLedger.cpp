/*
 * Replays the seasons that an old record lists as finished into the ledger; a season named twice
 * is harmless, because `Run` refuses a window that has run.
 */
#include "app/time/PassTrackLedger.h"

#include "framework/time/DateTime.h"

namespace Game::PassTrackLedger {

void SeedFinished(WindowLedger& ledger, const Calendar& calendar, const std::vector<int>& monthKeys,
                  const std::vector<int64_t>& ends) {
    for (const int key : monthKeys) {
        ledger.Run(DateTime{key / 100, key % 100, calendar.MonthDay}.ToSeconds());
    }
    for (const int64_t end : ends) {
        const int64_t since = end - calendar.LoopStart;
        if (since > 0 && since % calendar.Duration == 0) {
            // The second before the end still lies in the finished season.
            ledger.Run(calendar.WindowOf(end - 1));
        }
    }
}

}  // namespace Game::PassTrackLedger
