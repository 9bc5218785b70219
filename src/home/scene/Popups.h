#pragma once

#include "app/views/AlertManager.h"
#include "app/views/BaseView.h"

namespace Game {

/// Opens a popup, and runs `then` when it has gone: at once if it cannot be opened, so that no flow is left waiting.
template <class View = BaseView>
Ref<View> PopThen(AlertType type, const Action<>& then) {
    const Ref<View> view = AlertManager::Instance().PopView<View>(type);
    if (view) {
        view->OnAlertDidDismiss.Add(SelfContained(then));
    } else {
        then();
    }
    return view;
}

}  // namespace Game
