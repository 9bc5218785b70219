#pragma once

#include "engine/tween/Tween.h"

namespace Game {

/// The base of the views that open over a building. They stand in the town and move with it, and are reused.
class TownViewBase : public Component {
public:
    /// How far above the building's anchor the view stands, and how much higher the camera then looks.
    float ViewOffset = 0;
    float BuildOffset = 0;
    /// Raised once, when the view has gone: true if it was closed as by its close button.
    Event<bool> OnDismissView;

    virtual void Init(int buildId, int buildLevel) = 0;
    void PlayPopupAnimation();
    /// Does nothing while the view animates.
    void PlayDismissAnimaton(bool isCloseButton);
    virtual void OnDismissCompleted(bool isCloseButton);
    void ClearDismissEvent() { OnDismissView.Clear(); }
    bool IsAnimating() const { return _animation.IsActive(); }
    void Expose(Fields& fields) override;

protected:
    void Awake() override;
    virtual void OnCloseClicked() { PlayDismissAnimaton(true); }
    /// For a child of the container. Clicks are ignored while the view animates.
    void BindButton(std::string_view path, Action<> action);
    const GameObject& Container() const { return *Child("Root/Container"); }
    /// Leaves for the building's story.
    void OpenStory();

    int _curBuildId = 1;

private:
    Tween _animation;
};

}  // namespace Game
