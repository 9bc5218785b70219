/*
 * Puts plain functions over two globals: frame calls go to FrameLoop and scene calls to SceneTree.
 * No state is kept here, so the references handed out lead into the global SceneTree and must not
 * be used after Shutdown. The searches walk the live roots depth first.
 */
#include "engine/scene/World.h"

#include "engine/core/Global.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneTree.h"

namespace Engine::World {

namespace {

/// The first thing that `pick` finds at an active object, depth first.
template <class Pick>
Ref<GameObject> SearchActive(const std::vector<std::unique_ptr<GameObject>>& objects, bool descend, const Pick& pick) {
    for (const auto& object : objects) {
        // Skipping here leaves out the whole subtree, as the children are never looked at.
        if (!object->IsActive()) {
            continue;
        }
        // The pick may give a descendant, as Find does, so the result is tested as well; an
        // inactive one does not end the search.
        if (Ref<GameObject> found = pick(*object); found && found->IsActive()) {
            return found;
        }
        if (Ref<GameObject> found = descend ? SearchActive(object->ChildList(), true, pick) : nullptr) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

void Step(float realSeconds) {
    Global<FrameLoop>().Step(realSeconds);
}

void AddSystem(FramePhase phase, Action<> system) {
    Global<FrameLoop>().AddSystem(phase, std::move(system));
}

void Pause(bool paused) {
    FrameLoop::Pause(paused);
}

void Quit() {
    FrameLoop::Quit();
}

void Shutdown() {
    // The objects go first, while the globals that they may use still exist.
    Global<SceneTree>().DestroyAll();
    DestroyGlobals();
}

Operation LoadScene(std::string key) {
    return Global<SceneTree>().Request(std::move(key));
}

const std::string& SceneKey() {
    return Global<SceneTree>().SceneKey;
}

Event<const std::string&>& OnSceneLoaded() {
    return Global<SceneTree>().OnSceneLoaded;
}

Event<const std::string&>& OnSceneUnloaded() {
    return Global<SceneTree>().OnSceneUnloaded;
}

const std::vector<std::unique_ptr<GameObject>>& Roots() {
    return Global<SceneTree>().Roots;
}

Ref<GameObject> Find(std::string_view path) {
    const bool fromRoots = path.starts_with('/');
    path.remove_prefix(fromRoots);
    const std::string_view first = path.substr(0, path.find('/'));
    // "Canvas/Top" splits into "Canvas" and "Top". For "Canvas" alone the start would be 7 in a
    // text of 6, where substr throws, so it is held to the size and the rest is empty.
    const std::string_view rest = path.substr(std::min(first.size() + 1, path.size()));
    return SearchActive(Roots(), !fromRoots,
                        [&](GameObject& object) { return object.Name() == first ? object.Find(rest) : nullptr; });
}

Ref<GameObject> FindWithTag(std::string_view tag) {
    return SearchActive(Roots(), true, [&](GameObject& object) { return object.Tag == tag ? &object : nullptr; });
}

}  // namespace Engine::World
