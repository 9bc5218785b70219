#include "app/data/DataManager.h"

#include "app/data/ABTestData.h"
#include "app/data/AppData.h"
#include "app/data/DataConstant.h"
#include "app/data/DataHooks.h"
#include "app/data/GameStats.h"
#include "app/data/LoadData.h"
#include "app/data/RuntimeData.h"
#include "app/data/SaveSums.h"
#include "app/data/UserData.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/DisPlayLifeData.h"
#include "economy/wallet/DisPlayMergeEnergyData.h"
#include "economy/wallet/LivesData.h"
#include "economy/wallet/MergeEnergyData.h"
#include "economy/wallet/PlayData.h"
#include "engine/app/PlayerPrefs.h"
#include "engine/ports/Ports.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/time/ZDDateOnline.h"
#include "merge/state/MergeData.h"
#include "services/analytics/TAManager.h"

namespace Game {

namespace {

template <class T>
T& MadeOnce(std::unique_ptr<T>& slot) {
    if (!slot) {
        slot = std::make_unique<T>();
    }
    return *slot;
}

void PayEarnings(UserData& user) {
    PlayData& play = user.GetPlayData();
    const std::pair<PropID, int> earnings[] = {
        {PropID::Gold, play.PlayCoinCount},          {PropID::Star, play.PlayStarCount},
        {PropID::MergeEnergy, play.PlayEnergyCount}, {PropID::MagicStick, play.PlayMagicStickCount},
        {PropID::TreasureKey, play.PlayKeyCount},
    };
    const bool onlyKeys = std::ranges::all_of(
        earnings, [](auto earning) { return earning.first == PropID::TreasureKey || earning.second <= 0; });
    for (const auto& [prop, count] : earnings) {
        if (count > 0) {
            user.GetBagData().Add(prop, count);
        }
    }
    // Whatever is paid must be cleared, or the next start would pay it again.
    if (!onlyKeys) {
        play.ClearRewards();
    }
    if (play.HasTreasurePlayReward()) {
        play.ClearTreasureRewards();
    }
}

}  // namespace

DataManager::DataManager() = default;
DataManager::~DataManager() = default;

DataManager& DataManager::Instance() {
    auto& manager = Global<DataManager>();
    if (!std::exchange(manager._isLoadStarted, true)) {
        manager.Load();
    }
    return manager;
}

bool DataManager::IsLoaded() {
    return Global<DataManager>()._isLoaded;
}

namespace {

/// The journal that carries each save to the disk, in the data folder.
constexpr const char* kJournalName = "saves.journal";

/// The files beside the records that the disk refuses to read hold the folder as it is, as a refused record does: the
/// journal that the host leaves after a kill may carry the last whole save, and the sums are not the game's to write
/// over from this run's alone.
void HoldRefusedOwnFiles() {
    FileSystem& files = Ports::Files();
    for (const char* name : {kJournalName, SaveSums::kFileName}) {
        if (const std::string path = files.DataDirectory() + "/" + name; files.IsRefused(path)) {
            if (!files.IsFrozen()) {
                // The journal's host may have said it already, as it froze the folder.
                Log::Warning("{} cannot be read (the disk refuses it), and is left as it is", path);
            }
            files.Freeze(Strings::Format("{0} cannot be read, and is not written over", path));
            DataBase::HoldSaves(path);
            return;
        }
    }
}

}  // namespace

void DataManager::Load() {
    HoldRefusedOwnFiles();
    _userData = TryLoadData(UserData());
    _isReturningUser = _userData != nullptr;
    _appData = LoadData<AppData>();
    _mergeData = LoadData<MergeData>();
    // Read now, while the folder is known to be the player's, as the features' records are as the start settles: a
    // record first read later could meet the folder away, or another in its place.
    _gameStats = LoadData<GameStats>();
    DataHooks::Instance().Loaded.Run(*this);

    AppInfo& info = _appData->GetAppInfo();
    const std::string oldVersion = info.LocalAppVersionStr();
    if (info.UpdateVersion()) {
        Migrate(oldVersion);
    }
    // The version is stamped last, so that a kill in between cannot skip a migration.
    UserDataSave();
    AppDataSave();
    ZDEventCenter::Instance().AddListener(DataConstant::ANewDay, Bind(this, &DataManager::OnNewDay));
    ZDDateOnline::AddSuccessListener(Bind(this, &DataManager::OnServersAnswered));
    _isLoaded = true;
}

void DataManager::OnNewDay() {
    GetUserData().ResetData();
}

void DataManager::OnServersAnswered(double /*serverDate*/) {
    // Offline after a reboot, the record was read with the latest time seen for the world's, which a clock run ahead
    // may have set: the servers' time tells whether the next reset is a later day's, and so no wait.
    if (!_userData) {
        return;
    }
    bool changed = _userData->ReleaseResetAhead();
    DataHooks::Instance().ServersAnswered.Run(changed);
    if (changed) {
        SaveUserData();
    }
}

UserData& DataManager::GetUserData() {
    if (!_userData) {
        // The star pays for the first decoration.
        MadeOnce(_userData).GetBagData().Add(PropID::Star, 1);
        // The zone that names the player's days is the one they began in, not the one of the start after.
        _userData->InitZone();
    }
    return *_userData;
}

BagData& DataManager::GetBagData() {
    return CurrentUser().GetBagData();
}

StoryData& DataManager::GetStoryData() {
    return CurrentUser().GetStoryData();
}

HelpData& DataManager::GetHelpData() {
    return CurrentUser().GetHelpData();
}

AppInfo& DataManager::SharedAppInfo() {
    return SharedAppData().GetAppInfo();
}

AppSettings& DataManager::SharedAppSettings() {
    return SharedAppData().GetAppSettings();
}

AppPurchase& DataManager::SharedAppPurchase() {
    return SharedAppData().GetAppPurchase();
}

GameStats& DataManager::GetGameStats() {
    if (!_gameStats) {
        _gameStats = LoadData<GameStats>();
    }
    return *_gameStats;
}

RuntimeData& DataManager::GetRuntimeData() {
    return MadeOnce(_runtimeData);
}

DisPlayLifeData& DataManager::GetDisPlayLifeData() {
    return MadeOnce(_disPlayLifeData);
}

DisPlayMergeEnergyData& DataManager::GetDisPlayMergeEnergyData() {
    return MadeOnce(_disPlayMergeEnergyData);
}

void DataManager::SaveMergeData() {
    if (IsLoaded()) {
        GetMergeData().Save();
    }
}

void DataManager::SaveUserData() {
    if (IsLoaded()) {
        Instance().UserDataSave();
    }
}

void DataManager::SaveAppData() {
    if (IsLoaded()) {
        Instance().AppDataSave();
    }
}

void DataManager::SaveDataManager() {
    if (IsLoaded()) {
        Instance().Save();
        Ports::Files().Sync();
    }
}

void DataManager::SaveEverythingAgain() {
    if (!IsLoaded()) {
        return;
    }
    // The records first read while the folder was away are saved too where the folder has none of their files.
    DataBase::SettleUnread();
    DataManager& manager = Instance();
    manager.UserDataSave();
    manager._appData->Save();
    manager._mergeData->Save();
    if (manager._gameStats) {
        manager._gameStats->Save();
    }
    manager.SaveRoomsAgain();
    DataHooks::Instance().Saved.Run(manager);
    for (void (*save)() : DataBase::HeldRecords()) {
        save();
    }
    PlayerPrefs::SaveAgain();
    Log::Info("Everything that the game holds is written to the data folder again");
}

void DataManager::Save() {
    UserDataSave();
    AppDataSave();
    _mergeData->Save();
    DataHooks::Instance().Saved.Run(*this);
}

void DataManager::UserDataSave() const {
    if (_userData) {
        _userData->Save();
    }
}

void DataManager::AppDataSave() const {
    if (_appData->IsCoderNeed() || !Ports::Files().Exists(_appData->DataFileName())) {
        _appData->Save();
    }
}

void DataManager::GameStatsSave() {
    GetGameStats().Save();
}

void DataManager::Reset() {
    _appData = std::make_unique<AppData>();
    _appData->GetAppInfo().UpdateVersion();
    _userData = std::make_unique<UserData>();
    _mergeData = std::make_unique<MergeData>();
    _rooms.clear();
    _helpRooms.clear();
    DataHooks::Instance().WasReset.Run(*this);
    Save();
}

void DataManager::InitFinished() {
    if (std::exchange(_isInitFinished, true)) {
        return;
    }
    UserData& user = GetUserData();
    bool changed = !_isReturningUser || user.GetLivesData().NeedCostLife;
    changed |= ForgiveInterruptedVideo();
    user.GetLivesData().InitFinished();
    user.GetBagData().SubDeleteProps();
    changed |= SettleLastLevel();
    DataHooks::Instance().Settled.Run(changed);
    if (changed) {
        UserDataSave();
    }
}

// Videos are known to bring the app down, so now and then such a level costs nothing.
bool DataManager::ForgiveInterruptedVideo() {
    PlayData& play = _userData->GetPlayData();
    if (!std::exchange(play.IsAdsPlaying, false) || !play.AbleToGetAdsRewards()) {
        return false;
    }
    play.ResetGame();
    DataHooks::Instance().LevelForgiven.Run();
    _userData->GetLivesData().NeedCostLife = false;
    _userData->GetBagData().ClearDeleteProps();
    play.SetLastAdsRewardsTime();
    return true;
}

bool DataManager::SettleLastLevel() {
    PlayData& play = _userData->GetPlayData();
    if (play.HasPlayReward()) {
        PayEarnings(*_userData);
        return true;
    }
    if (!std::exchange(play.ContinueWinFail, false)) {
        return false;
    }
    _userData->ClearContinuousWinNum();
    DataHooks::Instance().LevelAbandoned.Run();
    return true;
}

void DataManager::InitABTest() {
    ABTestData& groups = GetUserData().GetABTestData();
    TAManager::ABTestStart(groups.GetTag());
    TAManager::ABTestFuncStart(groups.GetABTestFunc());
    TAManager::ABTestFunc3Start(groups.GetABTestFunc3());
}

}  // namespace Game
