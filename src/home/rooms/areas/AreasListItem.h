#pragma once

#include "engine/tween/Tween.h"
#include "home/rooms/data/RoomData.h"

namespace Game {

enum class AreaStatus { Lock, Building, Finish };

/// The card of one room of either house: grey while it is locked, then with its progress, and a way in.
class AreasListItem final : public Component {
public:
    /// Draws the card afresh for a room.
    void SetData(StoryBuildingType house, int areaId);
    AreaStatus GetNewStatus() const;

private:
    void Awake() override;
    void OnEnable() override;

    const RoomData& HighestRoom() const;
    void ResetStatus();
    void Draw(AreaStatus status);
    void SetGray(bool isGray) const;
    void EnterRoom() const;

    StoryBuildingType _house = StoryBuildingType::Main;
    int _areaId = 0;
    AreaStatus _status = AreaStatus::Lock;
    int _oldProgress = 0;
    Tween _growth;
};

}  // namespace Game
