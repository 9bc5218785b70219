#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// Keeps the appointments for destruction, and the destroyed objects that something may still read.
class Graveyard {
public:
    void Schedule(SceneObject& object, float delay);
    void DestroyDue();

    void Bury(std::unique_ptr<SceneObject> object);
    // These two run only between frames, when no game code is on the call stack.
    void FreeUnreferenced();
    void FreeAll();

private:
    struct Appointment {
        Ref<SceneObject> object;
        double time{};
    };

    std::vector<Appointment> _appointments;
    std::vector<std::unique_ptr<SceneObject>> _buried;
};

}  // namespace Engine
