#pragma once

#include <functional>

#include "engine/ui/Text.h"
#include "framework/Prelude.h"

namespace Game {

class ClockController;

/// An event's countdown: the time left to its end on "Text", ticking each second, and "FinishedTxt" once it is over.
class EventClock {
public:
    /// `endDate` in Unix seconds of the servers' clock, of a round that lasts `length` at most; `onOver` runs at each
    /// tick once the time is up.
    void Bind(Component& owner, const Ref<GameObject>& clock, std::function<int64_t()> endDate, int64_t length,
              std::function<void()> onOver = {});
    /// The clock that the end is read by, for an event whose end is of a clock of its own; `UtcTimeUtil::Now()`
    /// otherwise. Before `Bind`.
    void ReadBy(std::function<int64_t()> now) { _now = std::move(now); }
    void Update() const;

private:
    Ref<GameObject> _timeTxtTF;
    Ref<Text> _timeText;
    Ref<GameObject> _finishedTF;
    Ref<ClockController> _clockController;
    std::function<int64_t()> _endDate;
    std::function<int64_t()> _now;
    int64_t _length = 0;
    std::function<void()> _onOver;
};

}  // namespace Game
