/*
 * Replaces one scene's roots with another's. `Request` keeps the latest key and queues an
 * operation; `ServeRequest` loads the file and, only if that succeeds, destroys the roots that are
 * not persistent, builds the new ones and runs the events around this. All queued operations then
 * finish with the same result, including those whose key was replaced.
 */
#include "engine/scene/SceneTree.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/scene/Assembly.h"
#include "engine/scene/Graveyard.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Template.h"

namespace Engine {

Operation SceneTree::Request(std::string key) {
    _requestedKey = std::move(key);
    return _requests.emplace_back(Operation::Pending());
}

void SceneTree::ServeRequest() {
    if (_requests.empty()) {
        return;
    }
    // Queue and key are taken out first, so a request made by a callback during the swap waits for
    // the next call.
    const std::vector<Operation> requests = std::exchange(_requests, {});
    const std::string key = _requestedKey;
    const auto scene = Catalogue::Load<SceneFile>(key);
    if (scene) {
        DestroyRoots(false);
        Log::Guard("unloading a scene", [&] { OnSceneUnloaded.Run(SceneKey); });
        SceneKey = key;
        Assembly::From(scene->Root, key).PlaceChildrenAsRoots();
        Catalogue::ReleaseUnused();
        Log::Guard("loading a scene", [&] { OnSceneLoaded.Run(key); });
    }
    for (const Operation& request : requests) {
        request.Finish(scene != nullptr);
    }
}

void SceneTree::DestroyAll() {
    DestroyRoots(true);
}

void SceneTree::DestroyRoots(bool persistentToo) {
    // Searched afresh each time, since an object's last words may make or move others.
    const auto mustGo = [&](const auto& root) { return persistentToo || !root->_persistent; };
    for (auto root = std::ranges::find_if(Roots, mustGo); root != Roots.end();
         root = std::ranges::find_if(Roots, mustGo)) {
        (*root)->DestroyNow();
    }
    // Routines go first, as their locals may refer to objects that `FreeAll` frees even while
    // referenced.
    Global<RoutineScheduler>().DropFinished();
    Global<Graveyard>().FreeAll();
}

}  // namespace Engine
