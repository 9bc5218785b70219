#pragma once

#include "framework/runtime/Singleton.h"

namespace Game {

/// Where a link from outside wants to take the player. An empty text means nowhere.
class InAppEventManager : public Singleton<InAppEventManager> {
public:
    std::string EventRoom;
    std::string EventHelpRoom;
    std::string EventName;
    std::string EventHoliday;

    void ClearEvent() { EventRoom = EventHelpRoom = EventName = EventHoliday = {}; }
};

}  // namespace Game
