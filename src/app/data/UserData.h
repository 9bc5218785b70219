#pragma once

#include <memory>

#include "app/data/DataBase.h"
#include "app/time/WorldClock.h"
#include "framework/coding/NestedRecords.h"

namespace Game {

class Level;
class ABTestData;
class AdData;
class BagData;
class GuideData;
class HelpData;
class LivesData;
class MergeEnergyData;
class PayData;
class PlayData;
class ProfileData;
class StoryData;

/// The player's main record. Nothing here saves unless it says so: call `DataManager::SaveUserData` after a change.
class UserData final : public DataBase {
public:
    /// 1 is the help house, 2 the main house, 3 the town.
    int HomePageIndex = 2;
    /// One more than the highest level won.
    int UnlockedLevelID = 1;
    int MainGuideId = 1000;
    /// The highest rooms reached in the two houses.
    int CurMainRoomId = 1;
    int CurHelpRoomId = 1;
    bool IsAcceptPrompt = false;
    bool IsStoryGuide = false;
    int ContinuousWin = 1;
    bool IsFinishMagicBoxGuide = false;
    /// Hours east of UTC; out of range until it is first taken from the device.
    int LocalZone = -999;

    UserData();
    ~UserData() override;

    /// Lets a feature nest its record here: `UserData::Records().Add<PassData>("38")`, then `Get<PassData>()`.
    static NestedRecords::Registry& Records();
    template <class Record>
    Record& Get() const {
        return _featureRecords.Get<Record>();
    }

    BagData& GetBagData() const;
    PlayData& GetPlayData() const;
    LivesData& GetLivesData() const;
    MergeEnergyData& GetMergeEnergyData() const;
    GuideData& GetGuideData() const;
    StoryData& GetStoryData() const;
    HelpData& GetHelpData() const;
    ProfileData& GetProfileData() const;
    AdData& GetAdData() const;
    PayData& GetPayData() const;
    ABTestData& GetABTestData() const;
    /// What the world's clock has seen (`WorldClock`).
    WorldClock::Record& GetWorldClock() const;

    /// The level to play next, which stays at the last one once all are won.
    int CurrentLevelID() const;
    Level GetCurrentLevel() const;
    static Level GetLevel(int levelID);
    bool IsPassedAllLevels() const;
    /// Unlocks the next level unless this was a replay, and saves.
    void LevelCompleted(int levelId);

    int CurrentCoins() const;
    int CurrentBuildCoins() const;
    int CurrentMagicStick() const;

    void SetPageIndex(int index) { HomePageIndex = index; }
    void UpdateCurMainRoomId(int roomId);
    void UpdateCurHelpRoomId(int roomId);
    void FinishMagicBoxGuide() { IsFinishMagicBoxGuide = true; }
    /// The developer's win-streak level: the win streak of this version has nothing to set.
    void GmSetWinStreak(int /*level*/) {}

    /// The win streak stands still until its level is reached.
    void AddContinuousWinNum();
    void ClearContinuousWinNum();

    /// Takes the device's zone unless one is stored, and answers whether it did.
    bool InitZone();
    /// When the next daily reset is due.
    int64_t NextTime() const;
    /// Lets go of a next reset that a clock run ahead of the world set: the world's next midnight resets instead.
    /// Answers whether it did. Saves nothing.
    bool ReleaseResetAhead();
    void CheckReset();
    /// The daily reset. Saves.
    void ResetData();

    std::string DataFileName() const override;
    std::string BackupFileName() const override;
    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;

private:
    struct CoreRecords;

    /// Calls `visit(key, field)` for everything saved, in the order of the file.
    static void ForEachField(auto& user, auto visit);
    bool IsOpenWinStreak() const;

    std::unique_ptr<CoreRecords> _records;
    NestedRecords _featureRecords{Records()};
    mutable int64_t _nextTime = 0;
};

}  // namespace Game
