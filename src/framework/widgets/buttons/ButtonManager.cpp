/*
 * Wraps click callbacks in a check against one shared time stamp, then adds them to either kind of
 * button.
 */
#include "framework/widgets/buttons/ButtonManager.h"

namespace Zendal3D {

Action<> ButtonManager::Guarded(Component* button, Action<> callback) {
    return Bind(button, [callback = std::move(callback)] {
        double& lastClick = Global<ButtonManager>()._clickedBeginTime;
        const double now = Time::RealNow();
        // Only an accepted click moves the stamp: after one at 10.0, a click at 10.1 is dropped
        // and one at 10.25 passes.
        if (now < lastClick + ClickedActionTime) {
            return;
        }
        // Stamped before the callback runs, so a slow callback does not push the window back.
        lastClick = now;
        if (callback) {
            callback();
        }
    });
}

void ButtonManager::AddListener(const Ref<ZDButton>& button, Action<> callback) {
    if (button) {
        button->OnClickedEvent.Add(Guarded(button.Get(), std::move(callback)));
    }
}

void ButtonManager::AddListener(const Ref<Button>& button, Action<> callback) {
    if (button) {
        button->OnClick.Add(Guarded(button.Get(), std::move(callback)));
    }
}

void ButtonHelper::AddListener(const Ref<GameObject>& node, Action<> call) {
    if (const Ref<Button> button = node && call ? node->Get<Button>() : nullptr) {
        button->OnClick.Add(std::move(call));
    }
}

}  // namespace Zendal3D
