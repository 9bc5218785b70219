#pragma once

#include "engine/ui/Text.h"
#include "framework/widgets/ZDNode.h"
#include "framework/widgets/buttons/ZDButton.h"

namespace Game::Tests {

/// The button of one help room's opening.
class TestHelpOpenButton final : public ZDNode {
public:
    int RoomID = 0;

    void SetName(int roomID);
};

/// Plays the opening animation of each help room that has one.
class TestHelpOpenLayer final : public ZDNode {
public:
    void InitTestButtons();
    void ShowHelpOpen(TestHelpOpenButton& button);

private:
    void Awake() override { InitTestButtons(); }
    /// A panel put away takes its opening with it.
    void OnDisable() override { StopOpening(); }
    void StopOpening();
    Routine ShowOpen(int roomId);

    int _roomId = 1;
    RoutineHandle _roomOpenCor;
    Ref<GameObject> _holder;
};

}  // namespace Game::Tests
