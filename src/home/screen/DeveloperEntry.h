#pragma once

#include "framework/Prelude.h"

namespace Game {

/// The home view's place for the developer's button. A build with the developer's tools fills it; the game has none.
class DeveloperEntry {
public:
    /// Puts the button on a home view that has just been made.
    using Placer = Action<const Ref<GameObject>&>;

    static void Set(Placer placer) { Global<Placer>() = std::move(placer); }
    static void PlaceOn(const Ref<GameObject>& homeView) {
        if (const Placer& placer = Global<Placer>()) {
            placer(homeView);
        }
    }
};

}  // namespace Game
