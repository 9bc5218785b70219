#pragma once

#include "home/rooms/build/DecorationView.h"

namespace Game {

/// Mends a room of the help house with magic sticks. Each build moves the room's scripted scene on.
class HelpBuildView final : public DecorationView {
protected:
    RoomData& CurrentRoom() const override;
    void OnShowCompleted() override;
    void OnTaskPaid(int taskId) override { StartRoutine(Build(taskId)); }

private:
    Routine Build(int taskId);
};

}  // namespace Game
