// A clock walk walked on past its end to the day that a clock ahead showed offline after a reboot, where what it paid
// early is held again.
#include "playtest/soak/ClockSweepWalks.h"

#include <algorithm>
#include <cmath>

namespace Playtest::ClockWalks {

OfflineAhead OfflineAheadOf(const ClockWalk& walk) {
    OfflineAhead found;
    WalkClock clock;
    bool rebooted = false;
    for (const ClockWalkStep& step : walk.Steps) {
        clock.Apply(step);
        // A play reads the clock as a start does: one set ahead while the game runs, in a boot that has not heard the
        // servers since the reboot, stands as the world's there too.
        const bool reads = step.Word == "reboot" || step.Word == "start" || step.Word == "play";
        if (reads && !clock.BootKnows() && clock.Ahead() > 0) {
            rebooted = true;
            found.Ahead = std::max(found.Ahead, clock.Ahead());
        }
        if (step.Word == "pass") {
            found.Ahead -= step.Amount;
        } else if (step.Word == "play" && rebooted) {
            found.Plays.push_back(step);
        }
    }
    return found;
}

ClockWalk WalkOnToTheDayPaid(const ClockWalk& walk, const OfflineAhead& ahead) {
    ClockWalk on = walk;
    on.Steps.push_back({"right"});
    on.Steps.push_back({"zone", 0});
    on.Steps.push_back({"answer"});
    on.Steps.push_back({"start"});
    on.Steps.insert(on.Steps.end(), ahead.Plays.begin(), ahead.Plays.end());
    for (double left = ahead.Ahead; left > 0; left -= kDay) {
        on.Steps.push_back({"pass", std::min(left, kDay)});
        on.Steps.push_back({"start"});
        on.Steps.insert(on.Steps.end(), ahead.Plays.begin(), ahead.Plays.end());
    }
    on.Steps.push_back({"start"});
    return on;
}

std::vector<bool> StartsAnswered(const ClockWalk& walk) {
    WalkClock clock;
    std::vector<bool> answered{true};
    for (const ClockWalkStep& step : walk.Steps) {
        clock.Apply(step);
        if (step.Word == "start returning") {
            answered.push_back(false);
        } else if (step.Word == "start" || step.Word == "reboot") {
            answered.push_back(!clock.Held());
        }
    }
    answered.push_back(true);
    return answered;
}

int StartsUnanswered(const ClockWalk& walk) {
    return static_cast<int>(std::ranges::count(StartsAnswered(walk), false));
}

ClockWalk WithoutTheUnanswered(const ClockWalk& walk) {
    const std::vector<bool> answered = StartsAnswered(walk);
    ClockWalk without{walk.Thing, {}};
    size_t start = 0;
    for (const ClockWalkStep& step : walk.Steps) {
        const bool starts = step.Word == "start" || step.Word == "start returning" || step.Word == "reboot";
        if (starts && !answered[++start]) {
            continue;
        }
        without.Steps.push_back(step);
    }
    return without;
}

ClockWalk WalkOnPastTheUnanswered(const ClockWalk& walk, int unanswered) {
    ClockWalk on = walk;
    on.Steps.push_back({"right"});
    on.Steps.push_back({"zone", 0});
    on.Steps.push_back({"answer"});
    on.Steps.push_back({"start"});
    for (int day = 0; day <= unanswered; ++day) {
        on.Steps.push_back({"pass", kDay});
        on.Steps.push_back({"start"});
    }
    return on;
}

ClockWalk WalkOnToAnAnsweredVisit(const ClockWalk& walk) {
    ClockWalk on = walk;
    on.Steps.push_back({"right"});
    on.Steps.push_back({"zone", 0});
    on.Steps.push_back({"answer"});
    on.Steps.push_back({"start"});
    on.Steps.push_back({"play", 1});
    on.Steps.push_back({"start"});
    return on;
}

}  // namespace Playtest::ClockWalks
