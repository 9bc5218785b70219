#pragma once

#include <string>

#include "engine/ui/Text.h"
#include "framework/widgets/ZDNode.h"

namespace Game::Tests {

/// The panel of general developer switches: flags kept in the stored settings, the player's A/B groups, the music
/// choice, the help-opening shortcuts, two server-time clocks, and the command field with the log's removal.
class SystemTestLayer final : public ZDNode {
public:
    /// Runs a typed command: "rmlog", "f5", "f8", "f10", "cf" or "z,<number>"; anything else does nothing.
    static void RunCommand(const std::string& command);

    void OnCommand();
    void OnUpLog();
    /// Deletes the save files and quits.
    static void ClearAllData();
    void OnBackup();
    void OnRestore();

private:
    void Awake() override;
    void Update() override;
    void BindSystemGroup();
    void BindHelpGroup();
    void BindMusic();
    void ShowABLabels();
    void ShowClocks();
    Routine UploadLog();

    Ref<GameObject> _content;
    int _unlockLevelId = 0;
    int _testCoins = 100000;
    int _testStars = 100;
    int _testAreas = 1;
    int _testHelpAreas = 1;
    int _winStreakId = 1;
    int _testMagic = 100;
    float _timer = 0;
    Ref<Text> _timeLabel;
};

}  // namespace Game::Tests
