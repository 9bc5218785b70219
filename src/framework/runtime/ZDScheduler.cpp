/*
 * Runs callbacks after a wait or at an interval. PerformCallback starts a routine that waits,
 * while Schedule and ScheduleOnce add Scheduler objects to a list that Update advances by the
 * frame's game time.
 */
#include "framework/runtime/ZDScheduler.h"

#include <algorithm>

namespace Zendal3D {

namespace {

Routine CallAfter(RoutineWait wait, Action<> callback) {
    co_await wait;
    callback();
}

}  // namespace

bool Scheduler::Update(float seconds) {
    _elapsed += seconds;
    if (_elapsed < _interval) {
        return false;
    }
    // Subtracting keeps the spare time: with an interval of 1 and a step of 2.5, this call fires
    // once and leaves 1.5 for the next.
    _elapsed -= _interval;
    ++_timesExecuted;
    _callback();
    return true;
}

RoutineHandle ZDScheduler::PerformCallback(Action<> callback, float delay, bool realtime) {
    return StartRoutine(CallAfter(realtime ? RealSeconds(delay) : Seconds(delay), std::move(callback)));
}

std::shared_ptr<Scheduler> ZDScheduler::Schedule(Action<> callback, float interval, int repeat) {
    if (!callback || repeat <= 0) {
        return nullptr;
    }
    return _schedules.emplace_back(std::make_shared<Scheduler>(std::move(callback), interval, repeat));
}

std::shared_ptr<Scheduler> ZDScheduler::ScheduleOnce(Action<> callback, float interval) {
    // With a repeat of 0 the schedule is exhausted after its first call, as 1 > 0.
    return callback ? _schedules.emplace_back(std::make_shared<Scheduler>(std::move(callback), interval, 0)) : nullptr;
}

std::shared_ptr<Scheduler> ZDScheduler::GetSchedulerByTag(int tag) const {
    // The earliest match wins. Tag starts at 0, so 0 also matches schedules that were never
    // tagged.
    const auto found = std::ranges::find(_schedules, tag, &Scheduler::Tag);
    return found == _schedules.end() ? nullptr : *found;
}

void ZDScheduler::Update() {
    // A callback may add and remove schedules.
    for (const auto& schedule : std::vector(_schedules)) {
        // The loop walks a copy, so this check skips schedules that an earlier callback removed.
        // The copy also keeps a schedule alive while its own callback removes it.
        if (std::ranges::count(_schedules, schedule) > 0 && schedule->Update(Time::Delta()) &&
            schedule->IsExhausted()) {
            Remove(schedule);
        }
    }
}

}  // namespace Zendal3D
