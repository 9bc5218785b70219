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

    // The feature operations that a template may bind; they belong to features that this game does not have, or
    // that keep no developer hook, and change nothing.
    void UnlockAllLevels() {}
    void FinishCurrentAreasExcludeLast() {}
    void FinishCurrentHelpAreasExcludeLast() {}
    void UnlockAreas() {}
    void UnlockHelpAreas() {}
    void AddCoins() {}
    void ClearCoins() {}
    void RefillLives() {}
    void CostLives() {}
    void AddUnlimitedLives() {}
    void ClearLives() {}
    void ClearUnlimitedLives() {}
    void AddStars() {}
    void ClearStars() {}
    void SetABTestLevel() {}
    void SetTestAdMediation() {}
    void AddBoosters() {}
    void AddUnlimitedBoosters() {}
    void ClearBoosters() {}
    void ClearAvatarAndFrame() {}
    void ClearUserData() {}
    void UnlockRoom() {}
    void DesignRoom() {}
    void ClearRoomData() {}
    void TreasureChallengeReset() {}
    void TreasureChallengeAddKey() {}
    void TreasureChallengeBoxID() {}
    void TreasureChallengeLimitedTime() {}
    void VideoSpinReset() {}
    void VideoSpinProgress() {}
    void VideoSpinWatchTime() {}
    void FreeCoinsReset() {}
    void FreeCoinsProgress() {}
    void FreeCoinsWatchTime() {}
    void TurnTableSubCd() {}
    void TurnTableResetNum() {}
    void VersionUpdateTipResetTime() {}
    void VersionSetRewardVersion() {}
    void SetMagicBoxLevel() {}
    void ResetMagicBoxGuide() {}
    void RaceOpenAirShipRace() {}
    void RaceOpenBalloonRace() {}
    void RaceResetData() {}
    void RaceLevelEnd() {}
    void RaceAddRaceLevel() {}
    void RaceAddRaceAllLevel() {}
    void RaceAddRaceLevelLastNpc() {}
    void RaceIn15sCloseRace() {}
    void RaceSetTimeBack1Day() {}
    void RaceSetTimeBack12h() {}
    void CollectReset() {}
    void CollectResetGuide() {}
    void CollectOpen() {}
    void CollectClose() {}
    void CollectAddCollectNum_Red() {}
    void CollectAddCollectNum_Bomb() {}
    void CollectAddCollectNum_Top() {}
    void CollectAddCollectNum_Rainbow() {}
    void CollectFinishInTime() {}
    void CollectSplashGmText() {}
    void ReturnRewardsSetReturnDays() {}
    void ReturnRewardsAddUtcTime() {}
    void ReturnRewardsResetReturnDays() {}
    void ReturnRewardsResetAllData() {}
    void ReturnRewardsClearMove() {}
    void ReturnResetUtcTime() {}
    void CardPackOpen() {}
    void CardPackClose() {}
    void CardPackResetGuide() {}
    void CardPackResetAllData1() {}
    void CardPackResetAllData2() {}
    void CardPackUnpackCardPack() {}
    void CardPackUnpackCardPackNum() {}
    void CardPackAddUtcTime() {}
    void CardPackResetUtcTime() {}
    void CardPackSetCardGroupData() {}
    void CardPackSetCardType() {}
    void CardPackAddCardStar() {}
    void CardPackClearCardStar() {}
    void CardPackShowPity() {}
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
