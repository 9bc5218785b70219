#pragma once

#include "framework/Prelude.h"
#include "home/hotbuttons/HotButtonCtrl.h"

namespace Game {

/// A column of event buttons: a plain stack while they fit the screen, and a list with borders and arrows once not.
class LRNodeAdaptive : public Component {
public:
    /// The height the column leaves free at the bottom of the screen, for the buttons there; 0 leaves the screen's
    /// shape alone to tell how many buttons fit.
    float RoomBottom = 0;

    Ref<GameObject> ContentTF() const { return Child("Viewport/Content"); }

    /// How many buttons the column shows without scrolling: as many as the screen's shape allows, and no more than
    /// fit between its top and the room it leaves at the bottom.
    int FittingCount() const;

    /// What the column's shown buttons draw on the screen, in its pixels, as far as its viewport lets them show;
    /// empty when it shows none.
    Rect ButtonsOnScreen() const;

    /// Call after a button has come or gone.
    void CheckScrollView();
    /// Guides hold the column still.
    void SetScrollEnable(bool enabled) const;
    bool IsScrollEnable() const;

    void Expose(Fields& fields) override;

protected:
    void Awake() override;

private:
    void OnScrollValueChanged(Vec2 position) const;
    int EnableChildCount() const;
    bool Overflows() const;
};

/// The right column, which also holds the offers that are not events: they show while they run.
class RightNodeAdaptive final : public LRNodeAdaptive {
public:
    /// Shows the buttons of the offers that run, and hides the others.
    void ShowOfferButtons();
};

/// Marks the left side of the home screen for its templates; unlike the columns it arranges nothing.
class LeftNodeAdaptive final : public Component {};

}  // namespace Game
