#pragma once

#include "framework/Prelude.h"

namespace Game {

/// A column of event buttons: a plain stack while they fit the screen, and a list with borders and arrows once not.
class LRNodeAdaptive final : public Component {
public:
    Ref<GameObject> ContentTF() const { return Child("Viewport/Content"); }

    /// Call after a button has come or gone.
    void CheckScrollView();
    /// Guides hold the column still.
    void SetScrollEnable(bool enabled) const;

private:
    void Awake() override;
    void OnScrollValueChanged(Vec2 position) const;
    int EnableChildCount() const;
    bool Overflows() const;
};

}  // namespace Game
