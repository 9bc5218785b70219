#pragma once

#include "framework/Prelude.h"
#include "framework/widgets/buttons/ZDButton.h"

namespace Game {

/// The tile of one building, which is one chapter of the story.
class BuildingPanel final : public ZDButton {
public:
    int BuildingID = 0;
    Event<int> OnClickBuildingPanel;

    void Reload(int buildingId, bool isUnlock);

private:
    void Awake() override;
};

}  // namespace Game
