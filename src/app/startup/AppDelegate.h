#pragma once

#include "framework/runtime/Singleton.h"

namespace Game {

/// Hears from the host: the launch, each return to the foreground, and links into the game.
class AppDelegate : public Singleton<AppDelegate> {
public:
    AppDelegate();

    void ApplicationDidLaunch();
    void ApplicationWillEnterForeground();

    /// Stores the targets of a link such as zendalparlow://event?room=kitchen, for the home screen to act on.
    static void onHandleEventDeepLink(std::string_view url);
};

}  // namespace Game
