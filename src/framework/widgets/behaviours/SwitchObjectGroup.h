/*
 * Holds the shown object in one reference, and hides the old one before it shows another.
 */
#pragma once

#include "framework/Prelude.h"

namespace Zendal3D {

/// Keeps one of several objects shown.
class SwitchObjectGroup {
public:
    const Ref<GameObject>& CurrentGo() const { return _currentGo; }

    void Show(const Ref<GameObject>& go) {
        if (!go) {
            return;
        }
        // Showing the current object again does not switch it off and on.
        if (go != _currentGo) {
            Hide();
        }
        _currentGo = go;
        go->SetActive(true);
    }

    void Hide() {
        // Empties the field before the object is deactivated, so code which that sets off already
        // finds nothing current.
        if (const Ref<GameObject> shown = std::exchange(_currentGo, nullptr)) {
            shown->SetActive(false);
        }
    }

private:
    Ref<GameObject> _currentGo;
};

}  // namespace Zendal3D
