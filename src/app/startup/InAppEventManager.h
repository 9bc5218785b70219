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

    /// The room that the link names; 0 for none.
    int GetEventRoomID() const { return EventRoom == "playground" ? 12 : EventRoom == "kitchen" ? 13 : 0; }
    int GetEventHelpRoomID() const { return EventHelpRoom == "hauntedrenovation" ? 15 : 0; }
    bool IsValidEvent() const { return EventName == "treasure" || EventName == "christmas"; }

    void ClearEvent() { EventRoom = EventHelpRoom = EventName = EventHoliday = {}; }
};

}  // namespace Game
