#pragma once

#include "framework/scenes/ZDSceneManager.h"
#include "framework/widgets/input/ZDTouchHandler.h"

namespace Zendal3D {

/// The controller of a scene, of which each has one. It has the game saved on pause and quit.
class ZDSceneBase : public ZDTouchHandler {
public:
    /// Runs step by step behind the loading screen.
    virtual Routine InitResources() { co_return; }
    /// The scene is in view, and may begin.
    virtual void TransitionDidFinish() {}
    /// Runs step by step before the scene is left.
    virtual Routine ReleaseResources() { co_return; }

protected:
    /// Receives what the requester parked, which may be null.
    virtual void AwakeWithData(const SceneParamPtr& param) = 0;

    void Awake() final;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};

}  // namespace Zendal3D
