#pragma once

#include "assets/pictures/WebpUtil.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace Game {

/// A decoration of the map, which runs only while one of the chunks that hold it is on screen.
class TownEffect final : public Component {
public:
    void AddVisibleCount() { Node().SetActive(++_visibleCount > 0); }
    void SubVisibleCount() { Node().SetActive(--_visibleCount > 0); }

private:
    int _visibleCount = 0;
};

/// A piece of the map's ground, which tells the town and its own decorations whether it is on screen.
class MapChunkNode final : public Component {
public:
    void OnBecameVisible() override { Announce(true); }
    void OnBecameInvisible() override { Announce(false); }
    /// Draws the chunk from a pooled texture of its picture, instead of the template's sprite. None if there is none.
    SpritePtr CreateSprite();
    void Expose(Fields& fields) override;

private:
    void OnDestroy() override;
    void Announce(bool isVisible) const;

    int _chunkID = 0;
    /// The picture's key.
    std::string _webpFile;
    /// Set while the chunk holds a texture of the pool.
    DataAssetPtr _pooled;
    std::vector<Ref<TownEffect>> _visibleObjects;
};

/// A cloud over what is still locked. It wobbles when tapped.
class CloudNode final : public Component {
public:
    void OnClicked();
    void Expose(Fields& fields) override { fields("selfRoot", _selfRoot); }

private:
    void Start() override;

    /// Whether the cloud itself wobbles, rather than its grandparent.
    bool _selfRoot = false;
    Ref<GameObject> _root;
    Vec3 _defalutScale{1};
    Tween _wobble;
};

/// Shows a school of fish for as long as it is enabled.
class FishController final : public Component {
public:
    void ShowFish() const { SetFishActive(true); }
    void HideFish() const { SetFishActive(false); }
    void Expose(Fields& fields) override { fields("fish", _fishRoot); }

private:
    void OnEnable() override { ShowFish(); }
    void OnDisable() override { HideFish(); }
    void SetFishActive(bool active) const;

    Ref<GameObject> _fishRoot;
};

/// The words on a building's cloud, which name the merge level that lifts it.
class LevelUnlockText final : public Component {
public:
    void Reload() const;
    void Expose(Fields& fields) override { fields("building", _buildId); }

private:
    void OnEnable() override;
    void OnDisable() override;

    int _buildId = 1;
};

/// A label over a building, which slides along by up to `reach`, and down or up by up to `sink`, to stay whole on
/// screen and clear of the counters at its top, the buttons at its bottom and the columns of event buttons at its
/// sides while its building stands under them. All are in the label's own units. Past that it fades, rather than be
/// cut by the edge or hide under them.
class KeepInView final : public Component {
public:
    void Expose(Fields& fields) override;

    /// Where the label stands in the world, as far as it keeps it clear of what lies over the town.
    Rect Box() const;

private:
    void Start() override { _rest = Vec2(Node().LocalPosition()); }
    void LateUpdate() override;

    Vec2 _halfSize{1};
    float _reach = 3;
    float _sink = 0;
    Vec2 _rest{};
    Ref<CanvasGroup> _fade;
};

/// The cloud that covers a building until it is unlocked.
class BuildingLock final : public Component {
public:
    void PlayUnlock() const;
};

/// The badge over a building: how much of its next task's price the player holds.
class BuildingTip final : public Component {
public:
    void SetData(int buildId, int buildLevel);
    /// Pops the tip up if it was hidden.
    void OnShowTip();
    void UpdateProgress() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void PlayPopupAnimation();

    int _buildId = 0;
    int _buildLevel = 1;
    Tween _popping;
};

}  // namespace Game
