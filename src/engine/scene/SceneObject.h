#pragma once

#include "engine/core/Trackable.h"

namespace Engine {

/// What objects and components share: the world owns them, and frees a destroyed one only between frames, once no
/// `Ref` or callback names it or its scene is unloaded. So a plain pointer is good until the end of the frame.
class SceneObject : public Trackable {
public:
    SceneObject() = default;
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    virtual ~SceneObject() = default;

    /// Destroys this at the end of the frame, or of the first frame after `delay` seconds of game time.
    void Destroy(float delay = 0);
    virtual void DestroyNow() = 0;

private:
    friend class Graveyard;
};

}  // namespace Engine
