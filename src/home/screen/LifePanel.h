#pragma once

#include "framework/Prelude.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "framework/widgets/text/ZDAnimatedLabel.h"

namespace Game {

/// A counter that slides in from the top of the screen with a popup, and out with it.
class BasePanel : public ZDButton {
public:
    Vec2 GetIconPosition() const { return Vec2(Child("Icon")->Position()); }
    /// The count beside the icon, where the panel's template has one: the life panel shows its lives its own way.
    Ref<ZDAnimatedLabel> CountLabel() const { return Find<ZDAnimatedLabel>("CountLabel"); }
    void UpdateCountLabel(int count, bool animated);
    void ShowInAlert();
    void DismissInAlert();
};

/// Such a counter for the lives. Unlike the `LifeBar`, it does not wait for rewards to land.
class LifePanel final : public BasePanel {
public:
    void UpdatedLives();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Game
