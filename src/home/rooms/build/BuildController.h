#pragma once

#include "framework/Prelude.h"

namespace Game {

class RoomData;

/// Holds the room and the task being restyled, and readies the looks that the task can take.
class BuildController {
public:
    explicit BuildController(RoomData& room) : _roomData(&room) {}

    void SetCurRoom(RoomData& room) { _roomData = &room; }
    /// Readies the task's other skins and lights the one that is built. Nothing for a task that is not built.
    void RebuildClicked(int taskId);

private:
    RoomData* _roomData;
    int _taskId = 0;
};

}  // namespace Game
