#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/events/EventSystem.h"
#include "support/DrawingTest.h"

namespace Game {

/// An overlay canvas over the screen of 200 by 200 pixels, and a finger to touch it with. Points are pixels from the
/// screen's centre.
class CanvasTest : public DrawingTest {
protected:
    CanvasTest() {
        _root->Add<RectTransform>();
        _root->Add<Canvas>();
        _root->Add<GraphicRaycaster>();
    }

    static void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Input::BeginFrame();
            Step();
        }
    }
    static void Finger(TouchPhase phase, Vec2 at) {
        Input::PostTouch(0, phase, at + Vec2(kSide) / 2.f);
        Frame();
    }
    /// The finger goes down at `from`, moves to `to` over ten frames and lifts there.
    static void Drag(Vec2 from, Vec2 to) {
        constexpr int kSteps = 10;
        Finger(TouchPhase::Began, from);
        for (int i = 1; i <= kSteps; ++i) {
            Finger(TouchPhase::Moved, glm::mix(from, to, float(i) / kSteps));
        }
        Finger(TouchPhase::Ended, to);
    }

    Ref<GameObject> _root = GameObject::Create("Canvas");
    Ref<EventSystem> _events = GameObject::Create("Events")->Add<EventSystem>();
};

}  // namespace Game
