#pragma once

#include "framework/Prelude.h"

namespace Game {

class BuildingTip;
class TownViewBase;

/// One building of the town at one of its levels. It lies under a cloud until it is unlocked, and then opens its view
/// when tapped.
class BuildingNode final : public Component {
public:
    /// The size and place of the effect that covers an upgrade.
    float AnimationScale = 1;
    Vec2 AnimationOffset{};
    /// Raised once, when the open view has gone: true if it was closed as by its close button.
    Event<bool> OnDismissView;

    void Init(int buildingID, int level);
    int ID() const { return _id; }
    /// A default building shows under its cloud.
    void SetLockStatus(bool isDefaultActive);
    void PlayUnlockAnimation();
    void Unlock();
    void SetPlayingUpgrade(bool value) { _playingUpgrade = value; }
    void SetTipActive(bool value) const;
    void DestroyTip();

    bool IsUnderGround() const;
    std::string_view GetSortLayer() const { return IsUnderGround() ? "Background" : "BuildingLayer"; }
    int GetBuildOrderID() const;
    int GetUnderGroundOrderID() const;
    int SortOrder() const { return IsUnderGround() ? GetUnderGroundOrderID() : GetBuildOrderID(); }
    void SetSortOrder() { Sort(Node(), 0); }
    /// Draws an object in front of the building.
    void SortOver(GameObject& object) const;

    // Where the camera looks while the view is open, and otherwise.
    Vec2 ViewLookPositon() const;
    Vec2 UpLookPositon() const;

    void OnBuildingClicked();
    const Ref<TownViewBase>& ShowingView() const { return _showView; }
    /// Without the animation, `OnDismissView` is not raised.
    void HideView(bool animation);

    void Expose(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Sort(GameObject& object, int above) const;
    void SetColliderEnable(bool value) const;
    void InitBuildTip();
    Ref<GameObject> LockedGo() const { return Child("../CloudLock"); }
    Vec2 TipPosition() const;
    Ref<TownViewBase> CreateView() const;
    void OnViewDismissed(bool isCloseButton);

    int _id = 0;
    int _level = 1;
    bool _playingUpgrade = false;
    /// Empty while the building is locked, and once it is complete.
    Ref<BuildingTip> _tip;
    Ref<TownViewBase> _showView;
};

}  // namespace Game
