/*
 * Holds the player's progress together with the nested records that make up the save, and moves
 * them to and from a coder through one shared list of keys. Loading decodes the stored values,
 * raises a level below 1, settles the time zone and then runs the daily reset if it is due. That
 * reset moves the due time on, runs the registered hooks and saves, so loading can itself write
 * the save. The win streak opens by the capped current level, not by the raw unlocked one.
 */
#include "app/data/UserData.h"

#include <algorithm>

#include "app/config/ConfigManager.h"
#include "app/config/DataConfig.h"
#include "app/config/GlobalConfig.h"
#include "app/data/ABTestData.h"
#include "app/data/DataHooks.h"
#include "app/data/DataManager.h"
#include "app/data/FileConfig.h"
#include "app/data/ProfileData.h"
#include "app/data/RoundLevels.h"
#include "app/time/TimeUtil.h"
#include "app/time/UtcTimeUtil.h"
#include "app/time/WorldClock.h"
#include "app/util/Cache.h"
#include "economy/purchases/PayData.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/LivesData.h"
#include "economy/wallet/MergeEnergyData.h"
#include "economy/wallet/PlayData.h"
#include "framework/coding/Coding.h"
#include "home/guides/GuideData.h"
#include "home/help/HelpData.h"
#include "home/story/StoryData.h"
#include "match3/model/LevelConstant.h"
#include "match3/model/board/Level.h"
#include "services/ads/AdData.h"

namespace Game {

namespace {

constexpr int kLongestWinStreak = 5;

struct UserRecordRegistry : NestedRecords::Registry {};

}  // namespace

// Held by value, so a reference from one of the getters lasts as long as its UserData. The getters
// are const yet hand out records that can be changed, because constness does not pass through the
// unique_ptr.
struct UserData::CoreRecords {
    BagData Bag;
    PlayData Play;
    LivesData Lives;
    MergeEnergyData Energy;
    GuideData Guide;
    StoryData Story;
    HelpData Help;
    ProfileData Profile;
    AdData Ads;
    PayData Pay;
    ABTestData ABTest;
    WorldClock::Record World;
};

// The constructor and destructor stand here because the header only declares CoreRecords, and
// unique_ptr needs the whole type to delete it.
UserData::UserData() : _records(std::make_unique<CoreRecords>()) {}
UserData::~UserData() = default;

WorldClock::Record& UserData::GetWorldClock() const {
    return _records->World;
}

NestedRecords::Registry& UserData::Records() {
    return Global<UserRecordRegistry>();
}

BagData& UserData::GetBagData() const {
    return _records->Bag;
}

PlayData& UserData::GetPlayData() const {
    return _records->Play;
}

LivesData& UserData::GetLivesData() const {
    return _records->Lives;
}

MergeEnergyData& UserData::GetMergeEnergyData() const {
    return _records->Energy;
}

GuideData& UserData::GetGuideData() const {
    return _records->Guide;
}

StoryData& UserData::GetStoryData() const {
    return _records->Story;
}

HelpData& UserData::GetHelpData() const {
    return _records->Help;
}

ProfileData& UserData::GetProfileData() const {
    return _records->Profile;
}

AdData& UserData::GetAdData() const {
    return _records->Ads;
}

PayData& UserData::GetPayData() const {
    return _records->Pay;
}

ABTestData& UserData::GetABTestData() const {
    return _records->ABTest;
}

int UserData::CurrentLevelID() const {
    return std::min(UnlockedLevelID, LevelConstant::MaxLevelCount);
}

Level UserData::GetCurrentLevel() const {
    if (RoundLevels::Due()) {
        // The hook may be set and still have no level to offer; the ordinary level is then used.
        if (std::optional<Level> round = RoundLevels::Due()()) {
            return *std::move(round);
        }
    }
    return GetLevel(CurrentLevelID());
}

namespace {

struct Rounds {
    std::function<std::optional<Level>()> Due;
    std::function<int()> JoinNum;
};

}  // namespace

std::function<std::optional<Level>()>& RoundLevels::Due() {
    return Global<Rounds>().Due;
}

std::function<int()>& RoundLevels::JoinNum() {
    return Global<Rounds>().JoinNum;
}

Level UserData::GetLevel(int levelID) {
    std::shared_ptr<LevelCfg> cfg = DataConfig::Instance().GetLevelCfg(levelID);
    // Without a config the level is built from its number alone, so the caller gets a Level either
    // way.
    return cfg ? Level(std::move(cfg)) : Level(levelID);
}

bool UserData::IsPassedAllLevels() const {
    // Strictly greater: while the last level is unlocked but not yet won, the two are equal and
    // this is false.
    return UnlockedLevelID > LevelConstant::MaxLevelCount;
}

void UserData::LevelCompleted(int levelId) {
    // With UnlockedLevelID at 8, winning level 8 makes it 9, while replaying level 3 leaves it at
    // 8. The save below happens in both cases.
    if (levelId == CurrentLevelID()) {
        UnlockedLevelID = SaturatingAdd(UnlockedLevelID, 1);
    }
    DataManager::SaveUserData();
}

int UserData::CurrentCoins() const {
    return GetBagData().GetPropCount(PropID::Gold);
}

int UserData::CurrentBuildCoins() const {
    return GetBagData().GetPropCount(PropID::BuildGold);
}

int UserData::CurrentMagicStick() const {
    return GetBagData().GetPropCount(PropID::MagicStick);
}

void UserData::UpdateCurMainRoomId(int roomId) {
    // The id only rises: going back to a lower room changes nothing.
    CurMainRoomId = std::max(CurMainRoomId, roomId);
}

void UserData::UpdateCurHelpRoomId(int roomId) {
    CurHelpRoomId = std::max(CurHelpRoomId, roomId);
}

bool UserData::IsOpenWinStreak() const {
    return CurrentLevelID() >= ConfigManager::GetGlobalConfigInt(GlobalConfig::WinStreakOpenLevel);
}

void UserData::AddContinuousWinNum() {
    if (IsOpenWinStreak()) {
        // Takes the streak parked in the cache and leaves 0 there, so it counts once. It is capped
        // before this win is added: a cached 2 gives 3, a cached 7 gives 4 + 1 = 5, and an empty
        // cache gives 1.
        ContinuousWin = std::min(std::exchange(Cache::Instance().WinStreakNum, 0), kLongestWinStreak - 1) + 1;
    }
}

void UserData::ClearContinuousWinNum() {
    if (IsOpenWinStreak()) {
        ContinuousWin = 0;
    }
}

bool UserData::InitZone() {
    if (UtcTimeUtil::IsZone(LocalZone)) {
        return false;
    }
    LocalZone = UtcTimeUtil::LocalZone();
    return true;
}

int64_t UserData::NextTime() const {
    // 0 means not yet set. The first question fixes the time, so that later ones get the same
    // answer even after midnight has passed.
    if (_nextTime == 0) {
        _nextTime = TimeUtil::Tomorrow();
    }
    return _nextTime;
}

bool UserData::ReleaseResetAhead() {
    // A reset that a clock run ahead set lies more than a day past both the device's present and the world's: once the
    // clock is back it is no wait, and the next reset is the world's next midnight. A reset set under a clock behind
    // the world is at most a day past the world's present, and one set under a clock still ahead at most a day past
    // the device's: both stay.
    const int64_t day = UtcTimeUtil::DaySecond;
    const int64_t world = WorldClock::NowOf(GetWorldClock());
    if (NextTime() > TimeUtil::Now() + day && NextTime() > world + day) {
        // With the device and the world both at noon on day 10, a reset stored for day 15 moves to
        // the midnight that begins day 11. One stored for that midnight is only half a day off and
        // stays.
        _nextTime = WorldClock::LocalDay(world) + day;
        return true;
    }
    return false;
}

void UserData::CheckReset() {
    ReleaseResetAhead();
    if (TimeUtil::Now() >= NextTime()) {
        ResetData();
    }
}

void UserData::ResetData() {
    // The due time moves first, so a hook that asks for it sees the next reset and not the one now
    // running. The save comes last, to include what the hooks changed.
    _nextTime = TimeUtil::Tomorrow();
    DataHooks::Instance().DailyReset.Run(*this);
    DataManager::SaveUserData();
}

std::string UserData::DataFileName() const {
    return FileConfig::UserDataFile();
}

std::string UserData::BackupFileName() const {
    return FileConfig::UserDataBackupFile();
}

// Encoding and decoding both walk this list, so they agree on the keys. A key is part of the
// stored format: changing one would leave the value saved under the old key unread.
void UserData::ForEachField(auto& user, auto visit) {
    CoreRecords& records = *user._records;
    visit("z", records.Bag);
    visit("y", records.Play);
    visit("23", records.Guide);
    visit("20", user.MainGuideId);
    visit("21", user.CurMainRoomId);
    visit("37", user.CurHelpRoomId);
    visit("25", user._nextTime);
    visit("27", user.IsAcceptPrompt);
    visit("28", user.IsStoryGuide);
    visit("32", records.Energy);
    visit("b", user.HomePageIndex);
    visit("c", records.Help);
    visit("1", user.UnlockedLevelID);
    visit("4", records.Lives);
    visit("7", records.Profile);
    visit("8", records.Ads);
    visit("9", records.Pay);
    visit("11", records.ABTest);
    visit("a", records.Story);
    visit("30", user.ContinuousWin);
    visit("31", user.IsFinishMagicBoxGuide);
    visit("34", user.LocalZone);
    visit("wc", records.World);
}

void UserData::EncodeWithCoder(ZDEncoder& coder) const {
    // Settles an unset time before writing, so that the 0 that stands for unset is not what gets
    // stored.
    _nextTime = NextTime();
    ForEachField(*this, [&](const char* key, const auto& field) { coder.Encode(key, field); });
    _featureRecords.Encode(coder);
}

void UserData::InitWithCoder(const ZDDecoder& decoder) {
    ForEachField(*this, [&](const char* key, auto& field) { decoder.Decode(key, field); });
    // Feature records are read before CheckReset below, since the daily hooks may change them and
    // the reset saves the whole record.
    _featureRecords.Decode(decoder);
    // Levels count from 1: no level below it could ever be started.
    if (UnlockedLevelID < 1) {
        ZDMisfits::Note("1", UnlockedLevelID);
        UnlockedLevelID = 1;
    }
    InitZone();
    CheckReset();
}

}  // namespace Game
