#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Calls OnBecameVisible and OnBecameInvisible on the components of its object, as the object's renderer comes into
/// a camera's view and leaves it. It goes by bounds, so a run that draws nothing gets the same calls.
class VisibilityNotifier final : public Component {
public:
    bool IsVisible() const { return _isVisible; }

private:
    void LateUpdate() override;
    void OnDisable() override { SetVisible(false); }
    void SetVisible(bool isVisible);

    bool _isVisible = false;
};

}  // namespace Engine
