/*
 * Ends a transition by telling the new scene's controller and then destroying the transition's own
 * object, and keeps one lasting canvas for each canvas type.
 */
#include "framework/scenes/ZDTransitionBase.h"

#include "framework/scenes/ZDSceneBase.h"

namespace Zendal3D {

namespace {

// Owner only tells the slots apart: each one yields a different CanvasSlot type, and with it a
// separate global canvas.
template <class Owner>
struct CanvasSlot {
    Ref<GameObject> Canvas;

    static Ref<GameObject> Get(std::string_view key) {
        Ref<GameObject>& canvas = Global<CanvasSlot>().Canvas;
        if (!canvas) {
            canvas = Instantiate(key);
            canvas->MakePersistent();
        }
        return canvas;
    }
};

}  // namespace

Routine ZDTransitionBase::DoTransition() {
    co_await EndOfFrame();
    Finish();
}

void ZDTransitionBase::Finish() {
    // The hand-over comes first because it still reads SceneName from this component.
    HandOverToScene();
    Node().Destroy();
}

void ZDTransitionBase::HandOverToScene() const {
    if (const auto scene = World::FindFirst<ZDSceneBase>()) {
        Log::Guard("TransitionDidFinish", [&] { scene->TransitionDidFinish(); });
    } else {
        Log::Error("The scene \"{}\" has no controller", SceneName);
        // A controller's Awake would have emptied the slot; without one, the parameter would stay
        // for a later scene to receive.
        ZDSceneManager::ClearCachedParamObject();
    }
}

Ref<GameObject> ZDTransitionCanvas::Instance() {
    return CanvasSlot<ZDTransitionCanvas>::Get("Transitions/TransitionCanvas");
}

Ref<GameObject> ZDPortaitCanvas::Instance() {
    return CanvasSlot<ZDPortaitCanvas>::Get("Transitions/PortaitCanvas");
}

}  // namespace Zendal3D
