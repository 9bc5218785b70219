#pragma once

#include <any>
#include <set>

#include "framework/Prelude.h"

namespace Engine {
class Animation;
}

namespace Game {

class BuildingNode;
class ZoomController;

/// The town's map. It places the buildings, and presents what follows a task, in this order: the building's upgrade,
/// the task's story, each merge level gained, and each building unlocked.
class TownManager final : public Component {
public:
    /// Empty while the town is not on show.
    static const Ref<TownManager>& Current() { return Global<Ref<TownManager>>(); }
    /// How many buildings the map has that the player has grown into.
    static int GetMaxBuildID();
    static bool IsDefaultBuild(int buildingID);
    static int GetBuildingLevel(int buildingID);
    static std::string GetBuildingPrefab(int buildingID, int level);
    /// Brings the tips and the home screen's buttons back.
    static void RestoreInterface();

    void SetZoomController(const Ref<ZoomController>& zoomController);
    void InitBuilding();
    Ref<BuildingNode> GetBuildingNode(int buildID) const;
    /// Aims the camera. For a player who has come to build, answers with the building to open.
    Ref<BuildingNode> EnterTown(bool isBuild);
    void LookDefaultPosition(int buildId) const;
    void PlayGuildUnlockReady() const;
    Ref<GameObject> GetBuildUnlockBtn() const;

    bool PlayingBuildUpgrade() const { return _playingBuildUpgrade; }
    bool PlayingUnlockBuild() const { return _playingUnlockBuild; }
    static bool HasUnlockBuild();
    /// Whether any of these three holds.
    bool IsPresenting() const { return _playingBuildUpgrade || _playingUnlockBuild || HasUnlockBuild(); }

    // Each of these goes on with the next when it is done. The last two tell whether anything is shown.
    void ShowMergePlotView(int orderId);
    bool CheckPlayLevelUp();
    bool CheckUnlockBuild();

    bool IsChuckVisible(int chuckID) const { return _visibleSet.contains(chuckID); }
    void Expose(Fields& fields) override { fields("extraHeight", _extraHeight); }

private:
    void Awake() override;
    void OnDestroy() override;
    Ref<GameObject> BuildingsRoot() const { return Child("Buildings"); }
    /// Places the model of the building's present level, instead of any other.
    Ref<BuildingNode> UpdateBuild(int buildID);
    void GlideTo(const BuildingNode& building, float seconds) const;
    void ChuckBecameVisible(const std::any& chunk) { _visibleSet.insert(std::any_cast<int>(chunk)); }
    void ChuckBecameInVisible(const std::any& chunk) { _visibleSet.erase(std::any_cast<int>(chunk)); }
    void OnUpdateBuildLevel(const std::any& orderId);
    Routine PlayUpgradeAnimation(int orderId);
    Routine DisplayUnlockBuild(int displayBuildID);
    /// Makes the train when it is first needed.
    Ref<Animation> TrainAnimation() const;
    Routine RunTrain();

    float _extraHeight = 5635;
    bool _playingBuildUpgrade = false;
    bool _playingUnlockBuild = false;
    int _currentUpgradeBuildID = 0;
    std::map<int, Ref<BuildingNode>> _allBuildings;
    std::set<int> _visibleSet;
    Ref<ZoomController> _zoomController;
};

}  // namespace Game
