#pragma once

#include "app/views/BaseView.h"

namespace Game {

/// Gets the one kept instance of a popup's template.
struct ViewFactory {
    static Ref<BaseView> CreateView(AlertType alertType);

    /// None when the view is of another class.
    template <class T>
    static Ref<T> CreateView(AlertType alertType) {
        return dynamic_cast<T*>(CreateView(alertType).Get());
    }
};

}  // namespace Game
