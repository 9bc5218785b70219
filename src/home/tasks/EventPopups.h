#pragma once

#include "app/views/AlertType.h"
#include "app/views/BaseView.h"
#include "home/screen/HomeButtonType.h"

namespace Game {

/// What a popup task of a live event uses to show the event. The home screen built its buttons before the task began
/// the event, so the event's button is added here, as the event would be found had it run when the screen opened.
struct EventPopups {
    /// Adds the event's button to the home screen if it runs and the button is not there; nothing outside the home
    /// screen.
    static void ShowButton(HomeButtonType button);
    /// Shows the button, then opens the event's popup, and runs `complete` exactly once: when the popup has gone by
    /// whatever way (closed, backed out), after a purchase inside it once what the purchase shows has gone too, or at
    /// once when it cannot open.
    static Ref<BaseView> Pop(AlertType type, HomeButtonType button, Action<> complete);

    /// A completion that runs at most once, however often it is called.
    static Action<> Once(Action<> complete);
    /// Runs `then` once no popup is open.
    static void AfterPopups(Action<> then);
};

}  // namespace Game
