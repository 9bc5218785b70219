#pragma once

#include "engine/catalogue/Catalogue.h"
#include "engine/scene/GameObject.h"

namespace Engine {

/// Owns the root objects, and swaps the scene's for those of another.
class SceneTree {
public:
    std::vector<std::unique_ptr<GameObject>> Roots;
    std::string SceneKey;
    Event<const std::string&> OnSceneLoaded;
    Event<const std::string&> OnSceneUnloaded;

    /// Asks for the swap. A later request in the same frame takes its place.
    Operation Request(std::string key);
    /// Swaps if asked. Runs between frames, since it frees the old scene for good.
    void ServeRequest();
    void DestroyAll();

private:
    void DestroyRoots(bool persistentToo);

    std::string _requestedKey;
    std::vector<Operation> _requests;
};

}  // namespace Engine
