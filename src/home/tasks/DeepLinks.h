#pragma once

#include "framework/Prelude.h"
#include "home/screen/HomeButtonType.h"

namespace Game {

/// Follows the links that `InAppEventManager` holds. Each check acts on one target, and always calls back.
class DeepLinks {
public:
    /// Opens a live event, and calls back when it has gone.
    using Opener = std::function<void(Action<> closed)>;

    /// Each event that can be linked to registers itself under its name.
    static std::map<std::string, Opener>& Events() { return Global<DeepLinks>()._events; }
    /// Whether the sale of a holiday link runs now; without an answer, none does.
    static std::function<bool(HomeButtonType)>& IsHolidayRunning() { return Global<DeepLinks>()._isHolidayRunning; }

    /// Whether there is something for the queue's task to do. Holidays do not count.
    static bool IsPending();
    /// That task.
    static void Follow(Action<> complete);
    /// Runs a check once the queue has ended, or at once on an idle home screen.
    static void Defer(void (*check)(Action<>));

    /// Tutorials and scene changes are not interrupted.
    static bool IsIgnoreInAppAction();
    static void CheckInAppEventRoom(Action<> then);
    static void CheckInAppEventHelpRoom(Action<> then);
    static void CheckInAppNewEvent(Action<> then);
    static void CheckInAppNewHoliday(Action<> then);

private:
    std::map<std::string, Opener> _events;
    std::function<bool(HomeButtonType)> _isHolidayRunning;
};

}  // namespace Game
