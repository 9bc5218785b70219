#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "app/data/DataManager.h"
#include "app/data/FileConfig.h"
#include "app/data/UserData.h"
#include "app/startup/AppLifeCycle.h"
#include "economy/wallet/BagData.h"
#include "framework/coding/ZDEncoder.h"
#include "framework/coding/ZDEncryptRC4.h"
#include "home/help/HelpData.h"
#include "home/rooms/data/RoomData.h"
#include "merge/state/MergeData.h"
#include "playtest/Driver.h"
#include "playtest/Progress.h"
#include "playtest/soak/Holdings.h"

namespace Game {
namespace {

namespace fs = std::filesystem;
using Playtest::Driver;

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
}

// Another record's file in a room's place would read as no room at all, whose table does not exist: a start that no
// player could get past. With the sums beside it, without them (a save from before they were kept), and without the
// backup either, when the room starts anew.
TEST(DamagedSaves, AnotherRecordUnderARescueRoomsNameGivesWayToItsBackup) {
    const struct {
        const char* name;
        bool isSummed;
        bool hasBackup;
    } cases[] = {{"with the sums", true, true}, {"without them", false, true}, {"nor the backup", false, false}};
    for (const auto& [name, isSummed, hasBackup] : cases) {
        SCOPED_TRACE(name);
        Driver game;
        Playtest::Progress::SkipTo(5);
        Playtest::Progress::EnterRoom(StoryBuildingType::Help, 2, 1);
        game.UntilScene(SceneType::Room);
        // A start reads the room, and its backup is that.
        game.Restart();
        game.UntilScene(SceneType::Room);
        const std::string saved = ZDEncoder::ToJson(DataManager::GetHelpRoomData(StoryBuildingType::Help, 1, 2));
        game.Quit();
        const fs::path folder = game.DataDirectory();
        fs::copy_file(folder / "userdata.bin", folder / "helproomdata2.bin", fs::copy_options::overwrite_existing);
        if (!isSummed) {
            fs::remove(folder / "saves.sums");
        }
        if (!hasBackup) {
            fs::remove(folder / "helproomdatabk2.bin");
        }
        game.Restart();
        game.UntilScene(SceneType::Room);
        game.Wait(1);
        const RoomData& room = DataManager::GetHelpRoomData(StoryBuildingType::Help, 1, 2);
        EXPECT_EQ(room.RoomID, 2);
        EXPECT_EQ(room.BuildingType, StoryBuildingType::Help);
        if (hasBackup) {
            EXPECT_EQ(ZDEncoder::ToJson(room), saved);
        }
        EXPECT_EQ(game.TakeErrors(), std::vector<std::string>());
    }
}

// A folder where the merge state's file should be takes no content: the other records still reach their files, and the
// merge state waits in the journal, from which each start reads it until the file can be written.
TEST(DamagedSaves, AFileThatCannotBeWrittenHoldsBackOnlyItself) {
    Driver game;
    Playtest::Progress::SkipTo(5);
    game.UntilScene(SceneType::Room);
    // The second start reads the records, and so makes their backups.
    game.Restart();
    game.UntilScene(SceneType::Room);
    game.Quit();
    const fs::path folder = game.DataDirectory();
    fs::remove(folder / "mergedata.bin");
    fs::create_directory(folder / "mergedata.bin");

    game.Restart();
    game.UntilScene(SceneType::Room);
    const std::string userFile = ReadFile(folder / "userdata.bin");
    DataManager::GetBagData().Add(PropID::Gold, 777);
    DataManager::SaveUserData();
    MergeData::Current().CurExp += 5;
    DataManager::SaveMergeData();
    const int coins = DataManager::GetBagData().GetPropCount(PropID::Gold);
    const int experience = MergeData::Current().CurExp;
    game.Step();
    EXPECT_NE(ReadFile(folder / "userdata.bin"), userFile) << "the user record reached its file";
    EXPECT_TRUE(fs::exists(folder / "saves.journal"));

    game.Restart();
    game.UntilScene(SceneType::Room);
    EXPECT_EQ(DataManager::GetBagData().GetPropCount(PropID::Gold), coins);
    EXPECT_EQ(MergeData::Current().CurExp, experience);
    game.Quit();

    fs::remove(folder / "mergedata.bin");
    game.Restart();
    game.UntilScene(SceneType::Room);
    EXPECT_EQ(MergeData::Current().CurExp, experience);
    EXPECT_TRUE(fs::is_regular_file(folder / "mergedata.bin"));
    EXPECT_FALSE(fs::exists(folder / "saves.journal"));
    EXPECT_EQ(game.TakeErrors(), std::vector<std::string>());
}

// A backup that cannot be written (a folder with something in it at its name) leaves its record without one, and the
// line says what failed: the call, its file and the disk's error.
TEST(DamagedSaves, ABackupThatCannotBeWrittenSaysWhatFailed) {
    Driver game;
    Playtest::Progress::SkipTo(5);
    game.UntilScene(SceneType::Room);
    game.Quit();
    const fs::path folder = game.DataDirectory();
    fs::remove(folder / "userdatabk.bin");
    fs::create_directories(folder / "userdatabk.bin" / "inside");
    std::vector<std::string> lines;
    struct Listener : Trackable {
    } listener;
    Log::OnMessage() += Bind(&listener, [&](Log::Level, std::string_view message) { lines.emplace_back(message); });
    game.Restart();
    game.UntilScene(SceneType::Room);
    const std::string backup = (folder / "userdatabk.bin").string();
    EXPECT_THAT(lines, testing::Contains(fmt::format("{} cannot be written (rename of {}.tmp: Is a directory), and {} "
                                                     "has no backup",
                                                     backup, backup, (folder / "userdata.bin").string())));
    EXPECT_TRUE(fs::exists(folder / "userdatabk.bin" / "inside"));
}

// A backup that cannot be written is said once until it can be, however often its record is read again: here by looks
// from outside on a full disk before the start, each of which reads the duel afresh and lets it go.
TEST(DamagedSaves, ABackupThatCannotBeWrittenIsSaidOnce) {
    Driver game;
    Playtest::Progress::SkipTo(5);
    game.UntilScene(SceneType::Room);
    game.Quit();
    const fs::path folder = game.DataDirectory();
    const std::string backup = (folder / "mergehamburgerdatabk.bin").string();
    std::vector<std::string> lines;
    struct Listener : Trackable {
    } listener;
    Log::OnMessage() += Bind(&listener, [&](Log::Level, std::string_view message) {
        if (message.starts_with(backup + " cannot be written")) {
            lines.emplace_back(message);
        }
    });
    game.Restart();
    game.SetDiskFault(Host::FaultyDisk::Fault::Full);
    for (int look = 0; look < 3; ++look) {
        static_cast<void>(Playtest::Holdings::Take());
    }
    EXPECT_EQ(lines.size(), 1u);
}

// A folder where the journal should be is moved aside whole, so that the session's saves go through the journal and a
// quit keeps them.
TEST(DamagedSaves, AJournalThatCannotBeWrittenLosesNoSession) {
    Driver game;
    Playtest::Progress::SkipTo(5);
    game.UntilScene(SceneType::Room);
    game.Quit();
    const fs::path folder = game.DataDirectory();
    fs::create_directory(folder / "saves.journal");

    game.Restart();
    game.UntilScene(SceneType::Room);
    DataManager::GetBagData().Add(PropID::Gold, 777);
    MergeData::Current().CurExp += 5;
    DataManager::SaveDataManager();
    const int coins = DataManager::GetBagData().GetPropCount(PropID::Gold);
    const int experience = MergeData::Current().CurExp;
    game.Quit();
    EXPECT_FALSE(fs::is_directory(folder / "saves.journal"));

    game.Restart();
    game.UntilScene(SceneType::Room);
    EXPECT_EQ(DataManager::GetBagData().GetPropCount(PropID::Gold), coins);
    EXPECT_EQ(MergeData::Current().CurExp, experience);
    EXPECT_EQ(game.TakeErrors(), std::vector<std::string>());
}

// A journal is only ever the game's own work in its own folder: one that names a file above the folder, or anywhere
// by an absolute path or through a link, has those entries left alone, while what it holds for the folder is finished.
TEST(DamagedSaves, AJournalWritesNothingOutsideItsFolder) {
    Driver game;
    Playtest::Progress::SkipTo(5);
    game.UntilScene(SceneType::Room);
    game.Quit();
    const fs::path folder = game.DataDirectory();
    const Host::TemporaryDirectory elsewhere;
    const std::string stem = folder.filename().string();
    const fs::path above = folder.parent_path() / (stem + "-above.bin");
    const fs::path through = folder.parent_path() / (stem + "-through.bin");
    const fs::path absolute = fs::path(elsewhere.Path()) / "absolute.bin";
    // A link in the folder that leads out of it.
    fs::create_directory_symlink(elsewhere.Path(), folder / "link");
    const fs::path throughLink = fs::path(elsewhere.Path()) / "inside.txt";
    const std::pair<std::string, std::string> entries[] = {
        {"link/inside.txt", "planted"},
        {"../" + above.filename().string(), "planted"},
        {"sub/../../" + through.filename().string(), "planted"},
        {absolute.string(), "planted"},
        {"inside.bin", "kept"},
    };
    std::string journal = "parlow saves 1\n";
    for (const auto& [name, bytes] : entries) {
        journal += fmt::format("{} {}\n{}{}", name.size(), bytes.size(), name, bytes);
    }
    uint64_t sum = 14695981039346656037ull;
    for (const char byte : journal) {
        sum = (sum ^ static_cast<unsigned char>(byte)) * 1099511628211ull;
    }
    WriteFile(folder / "saves.journal", fmt::format("{}end {}\n", journal, sum));

    game.Restart();
    game.UntilScene(SceneType::Room);
    EXPECT_EQ(ReadFile(folder / "inside.bin"), "kept") << "the journal was taken for whole";
    for (const fs::path& outside : {above, through, absolute, throughLink}) {
        EXPECT_FALSE(fs::exists(outside)) << outside;
    }
    EXPECT_FALSE(fs::exists(folder / "saves.journal"));
    EXPECT_EQ(game.TakeErrors(), std::vector<std::string>());
}

/// The files that `saves.sums` holds a sum of.
std::set<std::string> SummedFiles(const fs::path& folder) {
    std::set<std::string> names;
    std::istringstream sums(ReadFile(folder / "saves.sums"));
    for (std::string line; std::getline(sums, line);) {
        if (const size_t space = line.find(' '); line.ends_with(".bin") && space != std::string::npos) {
            names.insert(line.substr(space + 1));
        }
    }
    return names;
}

// A folder moved away for a moment and put back keeps the sum of every file that the game keeps one for, the backups
// too, though none of them could be found while it was away, and the first save then found no sums at all: so a value
// changed in one of them afterwards is still told from the player's progress.
TEST(DamagedSaves, AFolderPutBackKeepsTheSumOfEveryFile) {
    Driver game;
    Playtest::Progress::SkipTo(5);
    game.UntilScene(SceneType::Room);
    // A start reads every record, and backs each up.
    game.Restart();
    game.UntilScene(SceneType::Room);
    game.Wait(1);
    const fs::path folder = game.DataDirectory();
    const fs::path away = folder.string() + ".away";
    const std::set<std::string> summed = SummedFiles(folder);
    ASSERT_THAT(summed, testing::IsSupersetOf({"appdata.bin", "appdatabk.bin", "helproomdata1.bin",
                                               "helproomdatabk1.bin", "userdata.bin", "userdatabk.bin"}));

    fs::rename(folder, away);
    DataManager::GetBagData().Add(PropID::Gold, 400);
    DataManager::SaveUserData();
    game.Wait(2);
    fs::rename(away, folder);
    game.Wait(3);
    const std::string key = FileConfig::GameEncryptKey();
    const int coins = DataManager::GetBagData().GetPropCount(PropID::Gold);
    game.Quit();
    EXPECT_EQ(SummedFiles(folder), summed);

    // A value of the application record changed outside the game, and its file still reads whole.
    std::string record = ZDEncryptRC4::Decrypt(ReadFile(folder / "appdata.bin"), key);
    const size_t digit = record.find_first_of("0123456789", record.find("\":"));
    ASSERT_NE(digit, std::string::npos);
    record[digit] = record[digit] == '7' ? '8' : '7';
    WriteFile(folder / "appdata.bin", ZDEncryptRC4::Encrypt(record, key));
    std::vector<std::string> lines;
    struct Listener : Trackable {
    } listener;
    Log::OnMessage() += Bind(&listener, [&](Log::Level, std::string_view message) { lines.emplace_back(message); });
    game.Restart();
    game.UntilScene(SceneType::Room);
    EXPECT_THAT(lines, testing::Contains(testing::StartsWith(fmt::format(
                           "{} was changed outside the game, and its backup", (folder / "appdata.bin").string()))));
    EXPECT_EQ(DataManager::GetBagData().GetPropCount(PropID::Gold), coins);
}

}  // namespace
}  // namespace Game
