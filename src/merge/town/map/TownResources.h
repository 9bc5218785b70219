#pragma once

#include "home/scene/IResources.h"

namespace Game {

/// The town as a place of the home scene: the map of the size that the player has grown into, with its camera, its
/// building views' canvas and its guide.
class TownResources final : public IResources {
public:
    StoryBuildingType BuildingType() const override { return StoryBuildingType::Town; }
    Routine LoadRoomAsync() override;
    void Show(const Ref<GameObject>& parent) override;
    void OnEntered() override;
    bool IsBusy() const override;
    void Destory() override;

private:
    Ref<GameObject> _root;
};

}  // namespace Game
