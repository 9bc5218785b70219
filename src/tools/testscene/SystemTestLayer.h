#pragma once

#include <string>

#include "economy/wallet/PropID.h"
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
    void SetBoosterType();
    void SetRoomID();
    void SetOfferName();
    void GameStatsMergeEnergyCost();
    void GameStatsMergeOrderCount();
    void GameStatsLevelTryCount();

    PropID SelectedBooster() const { return _selectedBooster; }
    const std::string& SelectedRoom() const { return _selectedRoom; }
    int SelectedOffer() const { return _selectedOffer; }
    /// The panel's value of a value-only number field, by its path under the content.
    int ValueOf(std::string_view path) const { return _values.Get(std::string(path)); }

    // The feature operations that the panel keeps buttons for; none of them changes anything in this game.
    void UnlockAllLevels() {}
    void AddCoins() {}
    void ClearCoins() {}
    void RefillLives() {}
    void CostLives() {}
    void AddStars() {}
    void ClearStars() {}
    void AddBoosters() {}
    void ClearBoosters() {}
    void ClearUserData() {}
    void ResetMagicBoxGuide() {}
    void AddMagic() {}
    void ClearMagic() {}

private:
    void Awake() override;
    void Update() override;
    void BindSystemGroup();
    void BindHelpGroup();
    void BindMusic();
    void BindFeatureValues();
    void BindValueFields();
    void BindRace();
    void ShowRoomListLabel();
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
    Ref<Text> _cardTimeLabel;
    PropID _selectedBooster = PropID::None;
    std::string _selectedRoom;
    int _selectedOffer = 0;
    int _gmLevel = 0;
    int _mergeEnergyCost = 0;
    int _mergeOrderCount = 0;
    int _levelTryCount = 0;
    /// The value-only number fields, which feed operations that change nothing here.
    OrderedMap<std::string, int> _values;
};

}  // namespace Game::Tests
