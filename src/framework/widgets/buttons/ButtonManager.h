#pragma once

#include "engine/ui/controls/Button.h"
#include "framework/widgets/buttons/ZDButton.h"

namespace Zendal3D {

/// Binds clicks behind one guard that all its buttons share, so that a double tap opens one thing.
class ButtonManager {
public:
    /// For so many seconds of real time after a click, further clicks are dropped.
    static constexpr float ClickedActionTime = 0.2f;

    static void AddListener(const Ref<ZDButton>& button, Action<> callback);
    static void AddListener(const Ref<Button>& button, Action<> callback);

private:
    static Action<> Guarded(Component* button, Action<> callback);

    double _clickedBeginTime = 0;
};

/// Binds clicks without the guard.
struct ButtonHelper {
    static void AddListener(const Ref<GameObject>& node, Action<> call);
};

}  // namespace Zendal3D
