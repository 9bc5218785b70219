#pragma once

#include "engine/render/Sprite.h"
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
    /// Puts the map away, to be shown again as it is.
    void Recycle();
    void Destory() override;

    /// Only the first is kept.
    void SetTownDefaultSprite(const SpritePtr& sprite) {
        _townDefaultSprite = _townDefaultSprite ? _townDefaultSprite : sprite;
    }
    const SpritePtr& TownDefaultSprite() const { return _townDefaultSprite; }

private:
    Ref<GameObject> _root;
    SpritePtr _townDefaultSprite;
    bool _isLoading = false;
    bool _hasBuildings = false;
};

}  // namespace Game
