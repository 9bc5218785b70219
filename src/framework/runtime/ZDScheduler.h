#pragma once

#include <memory>
#include <vector>

#include "framework/runtime/Singleton.h"

namespace Zendal3D {

/// Calls back at an interval: once, and then `repeat` more times.
class Scheduler {
public:
    static constexpr int REPEAT_FOREVER = -1;

    int Tag = 0;

    Scheduler(Action<> callback, float interval, int repeat)
        : _callback(std::move(callback)), _interval(interval), _repeat(repeat) {}

    /// Calls back at most once, and answers whether it did. Spare time carries over.
    bool Update(float seconds);
    bool IsExhausted() const { return _repeat != REPEAT_FOREVER && _timesExecuted > _repeat; }

private:
    Action<> _callback;
    float _interval;
    int _repeat;
    float _elapsed = 0;
    int64_t _timesExecuted = 0;
};

/// Timers that outlast the scene.
class ZDScheduler final : public Component, public PersistentSingleton<ZDScheduler> {
public:
    /// Calls back once, and never inside this call.
    RoutineHandle PerformCallback(Action<> callback, float delay, bool realtime = false);

    /// In game time. Gives null, and does nothing, without a callback or a repeat.
    std::shared_ptr<Scheduler> Schedule(Action<> callback, float interval, int repeat);
    std::shared_ptr<Scheduler> ScheduleOnce(Action<> callback, float interval);
    std::shared_ptr<Scheduler> GetSchedulerByTag(int tag) const;
    void Remove(const std::shared_ptr<Scheduler>& schedule) { std::erase(_schedules, std::shared_ptr(schedule)); }
    void RemoveByTag(int tag) { Remove(GetSchedulerByTag(tag)); }

private:
    void Update() override;

    std::vector<std::shared_ptr<Scheduler>> _schedules;
};

}  // namespace Zendal3D
