#pragma once

#include "home/scene/Slider.h"

namespace Game {

/// The page area of the home scene. It slides the whole interface away, for the sequences of building and story.
class HomePage final : public Component {
public:
    /// Empty outside the home scene.
    static Ref<HomePage> Instance() { return Global<Ref<HomePage>>(); }

    void MoveOut(Action<> then = {});
    void MoveIn(Action<> then = {});
    /// Calls back at once when the interface is not out.
    void TryMoveIn(Action<> then = {});
    void SetUIMoveOut() { Chrome().Put(true); }
    bool IsInMove() const { return _chrome.IsMoving(); }
    bool IsInMoveOut() const { return _chrome.IsOut(); }

    void SetHomeViewActive(bool active) { Child("ViewNodes/HomeView")->SetActive(active); }
    void SetHideBottomActive(bool active) { Child("BottomPanel")->SetActive(active); }

private:
    void Awake() override { Global<Ref<HomePage>>() = this; }
    Slider& Chrome();

    Slider _chrome;
    bool _hasChrome = false;
};

}  // namespace Game
