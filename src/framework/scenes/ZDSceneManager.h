#pragma once

#include <memory>

#include "framework/Prelude.h"

namespace Zendal3D {

class ZDTransitionBase;

/// What a requester hands to the next scene's controller.
struct ZDSceneParam {
    virtual ~ZDSceneParam() = default;
};

using SceneParamPtr = std::shared_ptr<ZDSceneParam>;

/// Changes scenes, and holds the parameter until the new scene's controller takes it.
class ZDSceneManager {
public:
    /// Not null while a switch is pending.
    static const SceneParamPtr& CachedParamObject() { return Global<ZDSceneManager>()._cachedParamObject; }
    static void ClearCachedParamObject() { Park(nullptr); }

    /// Fades through black.
    static void LoadScene(std::string sceneName);
    static void LoadScene(const Ref<ZDTransitionBase>& transition, SceneParamPtr param = nullptr);
    /// Without a transition.
    static void LoadScene(std::string sceneName, SceneParamPtr param);

    /// Runs when the application is paused or quits while a scene's controller is in charge.
    static Event<>& OnSuspend() { return Global<ZDSceneManager>()._onSuspend; }

protected:
    static void Park(SceneParamPtr param) { Global<ZDSceneManager>()._cachedParamObject = std::move(param); }

private:
    SceneParamPtr _cachedParamObject;
    Event<> _onSuspend;
};

}  // namespace Zendal3D
