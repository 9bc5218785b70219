/*
 * Follows a series of rounds from call to call and words each loss or double payment as a fault.
 * The running round is compared with the one remembered from the last call and with those set
 * aside in _ended, then takes the remembered one's place. Calls must therefore come in the order
 * of time, with a watch for each series.
 */
#include "playtest/soak/Year.h"

#include <set>

namespace Playtest {
using namespace Game;
namespace {

constexpr int kSecondsAnHour = 3600;
/// Rounds that end and begin on the hour in different zones meet within this.
constexpr int64_t kRoundSlackSeconds = 3600;

}  // namespace

std::vector<std::string> RoundWatch::Check(const std::optional<Round>& running) {
    std::vector<std::string> faults;
    if (!running) {
        // A gap between rounds is no fault. The last round is set aside under its id, so that its
        // return can still be judged.
        if (_current) {
            _ended[_current->Id] = *_current;
            _current.reset();
        }
        return faults;
    }
    // Within one round, and for a round that comes back whole after it was set aside, nothing it held is lost.
    const auto holdsAll = [&faults, &running](const Round& was) {
        // A negative progress in the running round skips this comparison, but its claims are still
        // checked.
        if (running->Progress >= 0 && was.Progress > running->Progress) {
            faults.push_back(fmt::format("round {} was reset early: its progress fell from {} to {}", running->Id,
                                         was.Progress, running->Progress));
        }
        for (const std::string& claim : was.Claims) {
            if (std::ranges::count(running->Claims, claim) == 0) {
                faults.push_back(
                    fmt::format("round {} was reset early: it forgot that it paid {}", running->Id, claim));
            }
        }
    };
    if (_current && _current->Id == running->Id) {
        holdsAll(*_current);
    } else {
        if (const auto ended = _ended.find(running->Id); ended != _ended.end()) {
            if (running->CameBack) {
                holdsAll(ended->second);
            } else {
                faults.push_back(fmt::format("round {} opened twice", running->Id));
            }
        }
        if (_current) {
            // With an end at 100000, a next round from 96400 passes, as 96400 + 3600 is not below
            // 100000; one from 96399 is reported.
            if (running->Begins > 0 && _current->Ends > 0 && running->Begins + kRoundSlackSeconds < _current->Ends) {
                faults.push_back(fmt::format("round {} was reset {:.1f} hours before its end, by round {}",
                                             _current->Id, double(_current->Ends - running->Begins) / kSecondsAnHour,
                                             running->Id));
            }
            _ended[_current->Id] = *_current;
        }
    }
    std::set<std::string> claims;
    for (const std::string& claim : running->Claims) {
        if (!claims.insert(claim).second) {
            faults.push_back(fmt::format("round {} paid {} twice", running->Id, claim));
        }
    }
    // Kept even after a fault, so that the next call does not report the same drop again.
    _current = running;
    return faults;
}

}  // namespace Playtest
