#pragma once

#include "framework/Prelude.h"
#include "home/story/StoryBuildingType.h"

namespace Game {

/// A place that the home scene shows behind its interface: a room of either house, or the town.
class IResources {
public:
    /// Makes the place that the player's records point at.
    using Factory = std::function<std::shared_ptr<IResources>()>;

    virtual ~IResources() = default;

    /// Each kind of place is registered by its own feature.
    static std::map<StoryBuildingType, Factory>& Factories() { return Global<std::map<StoryBuildingType, Factory>>(); }
    /// What is on show; null outside the home scene.
    static std::shared_ptr<IResources>& Active() { return Global<std::shared_ptr<IResources>>(); }

    virtual StoryBuildingType BuildingType() const = 0;
    /// 0 for the town.
    virtual int RoomID() const { return 0; }

    /// Runs behind the loading screen. It must end, whatever fails.
    virtual Routine LoadRoomAsync() { co_return; }
    virtual void Show(const Ref<GameObject>& parent) = 0;
    /// The interface is back, and the place may come to life.
    virtual void OnEntered() {}
    /// While this holds, the home screen takes no clicks.
    virtual bool IsBusy() const { return false; }
    virtual void Destory() = 0;
};

}  // namespace Game
