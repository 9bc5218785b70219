#pragma once

#include "framework/Prelude.h"

namespace Zendal3D {

/// Carries the game from one scene to the next. It must live on an object that outlasts both.
class ZDTransitionBase : public Component {
public:
    std::string SceneName;

    virtual void StartTransition() { StartRoutine(DoTransition()); }

protected:
    virtual Routine DoTransition();
    /// Lets the new scene begin, and removes the transition.
    virtual void Finish();

    /// Tells the scene's controller, or reports that there is none and frees the parked parameter.
    void HandOverToScene() const;
};

/// The overlay canvas of the fades, which outlasts the scenes.
struct ZDTransitionCanvas {
    static Ref<GameObject> Instance();
};

/// The upright overlay canvas of the loading screen, which outlasts the scenes.
struct ZDPortaitCanvas {
    static Ref<GameObject> Instance();
};

}  // namespace Zendal3D
