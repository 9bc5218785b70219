#pragma once

#include "framework/Prelude.h"

namespace Game {

enum class HomeButtonType;

/// What flying rewards need of the home view, which derives from this and announces itself while it exists.
class RewardHome {
public:
    /// Empty outside the home scene.
    static Ref<RewardHome> Current() { return Global<Ref<RewardHome>>(); }
    static void Set(Ref<RewardHome> home) { Global<Ref<RewardHome>>() = std::move(home); }

    /// The home view's own object, which the reward layer returns to.
    virtual Ref<GameObject> RewardRoot() = 0;
    /// The pager, under which prop views fly.
    virtual Ref<GameObject> FlyParent() = 0;
    virtual Ref<GameObject> GoldIconTF() = 0;
    virtual Ref<GameObject> LifeIconTF() = 0;
    virtual Ref<GameObject> EnergyIconTF() = 0;
    /// The button that starts the next level.
    virtual Ref<GameObject> LevelBtnTF() = 0;
    /// The button that starts the treasure room's next level; empty outside the treasure room.
    virtual Ref<GameObject> TreasureLevelTF() { return nullptr; }
    /// Where treasure keys go; empty while there is no treasure.
    virtual Ref<GameObject> KeyFlyEndTF() { return nullptr; }
    /// The button of that type on the screen; empty while it is not shown.
    virtual Ref<GameObject> GetHotButtonTF(HomeButtonType type) = 0;
    /// Flies eight coins between the points given to `EffectMgr::SetCoinFlyPos`, and counts them into the bar.
    virtual void PlayFlyCoinInTopCanvas(int rewardNum) = 0;

protected:
    ~RewardHome() = default;
};

}  // namespace Game
