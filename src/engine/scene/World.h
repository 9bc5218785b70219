#pragma once

#include "engine/catalogue/Catalogue.h"
#include "engine/scene/GameObject.h"

namespace Engine {

/// The points of a frame at which engine modules do their work, in order.
enum class FramePhase {
    Input,    ///< Then loads complete, components start and the fixed steps run.
    Physics,  ///< Once for each fixed step, after `FixedUpdate`.
    Tweens,   ///< After `Update`, before routines resume.
    Animation,
    Layout,  ///< After `LateUpdate` and the destruction of what was due.
    Render,  ///< Then the routines that wait for the end of the frame resume.
    Count,
};

/// The one scene that is open, the objects that outlast it, and the frames that move them.
namespace World {

void Step(float realSeconds);
void AddSystem(FramePhase phase, Action<> system);

/// Tells every awake component.
void Pause(bool paused);
void Quit();
/// Ends the run: destroys every object, then every global.
void Shutdown();

/// Replaces the scene at the start of the next frame. A missing scene fails the operation and leaves the old one.
Operation LoadScene(std::string key);
const std::string& SceneKey();
/// Runs once the new scene's components are awake and enabled, before they start.
Event<const std::string&>& OnSceneLoaded();
Event<const std::string&>& OnSceneUnloaded();

/// The live list, persistent objects included.
const std::vector<std::unique_ptr<GameObject>>& Roots();
/// The first active object at that path, counted from any object ("Canvas/Top") or from the roots ("/Canvas").
Ref<GameObject> Find(std::string_view path);
Ref<GameObject> FindWithTag(std::string_view tag);

template <class T>
std::vector<Ref<T>> FindAll(Search search = Search::Active) {
    std::vector<Ref<T>> found;
    for (const auto& root : Roots()) {
        if (search == Search::All || root->IsActive()) {
            const std::vector<Ref<T>> below = root->GetAllInChildren<T>(search);
            found.insert(found.end(), below.begin(), below.end());
        }
    }
    return found;
}

template <class T>
Ref<T> FindFirst() {
    for (const auto& root : Roots()) {
        if (Ref<T> found = root->IsActive() ? root->GetInChildren<T>() : nullptr) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace World
}  // namespace Engine
