#pragma once

#include "framework/Prelude.h"
#include "framework/widgets/ZDNode.h"

namespace Game {

class RoomData;

/// A card that pops in and out.
class RoomPanelBase : public ZDNode {
public:
    void SetOriginalScale(float scale);
    void RunShowAction(float delay);
    void RunDismissAction(float delay);
    virtual void SetEnabled(bool) {}

private:
    float _originalScale = 1;
};

/// The card of one room of the main house: its name, its picture and a way in.
class RoomPanel final : public RoomPanelBase {
public:
    Event<RoomData&> OnClickRoomPanel;

    void Init(RoomData& room) { Reload(room); }
    void Reload(RoomData& room);
    void SetEnabled(bool enabled) override;

private:
    void Awake() override;

    RoomData* _roomData = nullptr;
};

/// The card of a room that is still to come.
class RoomComingSoonPanel final : public RoomPanelBase {
public:
    void Init();
};

}  // namespace Game
