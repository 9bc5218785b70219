#pragma once

#include "framework/Prelude.h"
#include "home/hotbuttons/HotButtonCtrl.h"

namespace Game {

/// A column of event buttons: a plain stack while they fit the screen, and a list with borders and arrows once not.
class LRNodeAdaptive : public Component {
public:
    Ref<GameObject> ContentTF() const { return Child("Viewport/Content"); }

    /// Call after a button has come or gone.
    void CheckScrollView();
    /// Guides hold the column still.
    void SetScrollEnable(bool enabled) const;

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
    Ref<GameObject> EnergyGiftTF() const { return Find("Viewport/Content/EnergyGiftBtn"); }

    static bool IsEnergyGiftOpen();
    void SetEnergyGiftActive();
};

/// Counts down the energy gift's hour, and takes its button away when the hour is up.
class EnergyGiftButton final : public HotButtonCtrl {
private:
    int64_t GetRemainTime() const override;
    void OnEnable() override;
    void OnDisable() override;
    void CheckEnd() const;
};

}  // namespace Game
