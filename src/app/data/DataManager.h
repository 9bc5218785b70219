#pragma once

#include <memory>

#include "framework/Prelude.h"

namespace Game {

class AppData;
class AppInfo;
class AppPurchase;
class AppSettings;
class BagData;
class DisPlayLifeData;
class DisPlayMergeEnergyData;
class GameStats;
class HelpData;
class MergeData;
class RoomData;
class RuntimeData;
class StoryData;
class UserData;
enum class StoryBuildingType;

/// Owns the player's saved progress: loads it, carries it across versions, and settles what a killed run left.
/// Features that keep a file of their own use `LoadData` and `DataHooks`.
class DataManager : public Trackable {
public:
    DataManager();
    ~DataManager();

    /// The first call loads and migrates.
    static DataManager& Instance();
    /// False until loading has ended. The static saves do nothing before then.
    static bool IsLoaded();

    static UserData& CurrentUser() { return Instance().GetUserData(); }
    static BagData& GetBagData();
    static StoryData& GetStoryData();
    static HelpData& GetHelpData();
    static MergeData& GetMergeData() { return *Instance()._mergeData; }
    static AppData& SharedAppData() { return *Instance()._appData; }
    static AppInfo& SharedAppInfo();
    static AppSettings& SharedAppSettings();
    static AppPurchase& SharedAppPurchase();

    // Each room is read as the start settles (`ReadRooms`), and kept; one that no list names, on first use. The current
    // one follows the home page.
    static RoomData& GetRoomData(StoryBuildingType type, int buildingId, int roomId);
    /// Reads every room in the lists of both houses, those that the player has not reached yet included.
    static void ReadRooms();
    static RoomData& GetHelpRoomData(StoryBuildingType type, int buildingId, int roomId);
    static RoomData& GetCurRoom();
    static RoomData& GetMainCurRoom();
    static RoomData& GetHelpCurRoom();
    /// The highest rooms reached.
    static RoomData& GetCurMainMaxRoom();
    static RoomData& GetCurHelpMaxRoom();

    static void SaveUserData();
    static void SaveAppData();
    static void SaveMergeData();
    /// Saves every main record, and waits until the disk has them.
    static void SaveDataManager();
    /// Writes every record that this run holds, each room and each feature's record too, changed or not: for a data
    /// folder that has come back without them.
    static void SaveEverythingAgain();
    /// For a save folder that is about to be cleared or replaced: from now on the records in memory are saved no
    /// more, so that the save on the way out leaves the new files as they are.
    static void ForgetRecords() { Global<DataManager>()._isLoaded = false; }

    /// A new player's record when none could be read.
    UserData& GetUserData();
    /// Whether the user record came from a file. Migrations leave a new player alone.
    bool IsReturningUser() const { return _isReturningUser; }
    GameStats& GetGameStats();
    RuntimeData& GetRuntimeData();
    DisPlayLifeData& GetDisPlayLifeData();
    DisPlayMergeEnergyData& GetDisPlayMergeEnergyData();

    /// Settles, once, a level that the last run did not finish or did not pay for.
    void InitFinished();
    /// Draws the A/B groups that are not drawn yet.
    void InitABTest();

    void Save();
    void GameStatsSave();
    /// Starts over as a new installation.
    void Reset();

private:
    void Load();
    void Migrate(const std::string& oldVersion);
    void UserDataSave() const;
    /// Writes every room that the player has reached.
    void SaveRoomsAgain() const;
    void AppDataSave() const;
    bool ForgiveInterruptedVideo();
    bool SettleLastLevel();
    void OnNewDay();
    /// Checks the daily reset again by the world's time, which the servers have just told.
    void OnServersAnswered(double serverDate);

    std::unique_ptr<AppData> _appData;
    std::unique_ptr<UserData> _userData;
    std::unique_ptr<MergeData> _mergeData;
    std::unique_ptr<GameStats> _gameStats;
    std::unique_ptr<RuntimeData> _runtimeData;
    std::unique_ptr<DisPlayLifeData> _disPlayLifeData;
    std::unique_ptr<DisPlayMergeEnergyData> _disPlayMergeEnergyData;
    std::map<int, std::shared_ptr<RoomData>> _rooms;
    std::map<int, std::shared_ptr<RoomData>> _helpRooms;
    bool _isLoadStarted = false;
    bool _isLoaded = false;
    bool _isReturningUser = false;
    bool _isInitFinished = false;
};

}  // namespace Game
