#pragma once

#include "app/dialogs/ZDAlertBase.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/DropDown.h"

namespace Game::Tests {

/// A popup with a few of the system test panel's controls: the A/B level group and value fields whose operations
/// change nothing here.
class GMAlert final : public ZDAlertBase {
public:
    static constexpr const char* kTemplate = "Tools/GMAlert";

    /// Made from its template and set up; shown by the caller.
    static Ref<GMAlert> Create(const Ref<GameObject>& parent);

    void Init() override;
    void SetABTestLevel();
    void UnlockAllLevels() {}
    void RefillLives() {}
    void CostLives() {}
    void AddUnlimitedLives() {}
    void ClearLives() {}
    void VideoSpinReset() {}
    void VideoSpinProgress() {}
    void VideoSpinWatchTime() {}
    void FreeCoinsReset() {}
    void FreeCoinsProgress() {}
    void FreeCoinsWatchTime() {}

private:
    int _unlockLevelId = 0;
    int _testCoins = 100000;
    int _testStars = 100;
    int _testBoosters = 10;
    int _spinVideoProgress = 1;
    int _freeCoinsVideoCount = 1;
    Ref<DropDown> _abTestLevel;
};

/// Shows what the last level play reported, with the player's count of failures.
class GmPlayInfo final : public Component {
public:
    static constexpr const char* kEvent = "GameEventUpdateGmInfo";

    void UpdateInfo(const std::string& info);
    void OnCollect();
    Ref<Text> Label();

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Text> _label;
};

/// A marker without behaviour of its own.
class GmViewInfo final : public Component {};

/// Shows the device's identifiers.
class TestInfoLayer final : public ZDNode {
public:
    static std::string GetDeviceId();
    static std::string GetDeviceId2();

private:
    void Start() override;
};

/// Writes a line to the log at each moment of its life.
class TestSplash final : public Component {
private:
    void Start() override { Log::Info("TestSplash.Start"); }
    void OnDestroy() override { Log::Info("TestSplash.OnDestroy"); }
    void OnEnable() override { Log::Info("TestSplash.OnEnable"); }
    void OnDisable() override { Log::Info("TestSplash.OnDisable"); }
};

}  // namespace Game::Tests
