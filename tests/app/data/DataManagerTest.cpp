#include <gtest/gtest.h>

#include <fmt/core.h>

#include "app/data/ABTestData.h"
#include "app/data/AppData.h"
#include "app/data/DataHooks.h"
#include "app/data/DataManager.h"
#include "app/data/SaveSums.h"
#include "app/data/UserData.h"
#include "app/time/SecClock.h"
#include "app/time/TimeUtil.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/LivesData.h"
#include "economy/wallet/PlayData.h"
#include "engine/net/Http.h"
#include "events/mergepass/MergePassData.h"
#include "framework/coding/ZDEncoder.h"
#include "framework/coding/ZDEncryptRC4.h"
#include "framework/time/ZDDateOnline.h"
#include "host/headless/ScriptedHttp.h"
#include "host/posix/DiskFileSystem.h"
#include "host/posix/SaveJournal.h"
#include "host/posix/TemporaryDirectory.h"
#include "main/Features.h"
#include "merge/state/MergeData.h"
#include "support/SaveTest.h"

namespace Game {

namespace {

constexpr const char* kUser = "/data/userdata.bin";
constexpr const char* kUserBackup = "/data/userdatabk.bin";
constexpr const char* kApp = "/data/appdata.bin";
constexpr const char* kMerge = "/data/mergedata.bin";
constexpr const char* kSums = "/data/saves.sums";

class SavedProgress : public SaveTest {
protected:
    void Store(const char* path, const std::string& json) { files.Contents[path] = ZDEncryptRC4::Encrypt(json, kKey); }

    static UserData& Launch() {
        Restart();
        DataManager::Instance().InitFinished();
        return DataManager::CurrentUser();
    }

    /// Launches, and gives the lines that the start wrote.
    static std::vector<std::string> LaunchLines() {
        Restart();
        std::vector<std::string> lines;
        struct Listener : Trackable {
        } listener;
        Log::OnMessage() += Bind(&listener, [&](Log::Level, std::string_view message) { lines.emplace_back(message); });
        DataManager::Instance().InitFinished();
        return lines;
    }

    static bool HasLine(const std::vector<std::string>& lines, std::string_view start) {
        return std::ranges::any_of(lines, [&](const std::string& line) { return line.starts_with(start); });
    }
};

TEST_F(SavedProgress, ANewInstallationWritesBothRecordsWithOneStar) {
    Launch();
    EXPECT_TRUE(files.Exists(kApp));
    EXPECT_TRUE(DataManager::SharedAppInfo().IsFirstLaunch());
    EXPECT_EQ(Launch().GetBagData().GetPropCount(PropID::Star), 1);
    EXPECT_FALSE(DataManager::SharedAppInfo().IsFirstLaunch());
}

TEST_F(SavedProgress, AFileFromAnotherRc4Loads) {
    // {"1":42} under the key, enciphered by OpenSSL's implementation.
    files.Contents[kUser] = std::string("\x4E\x04\x13\x4C\x73\x7C\x0D\xA4", 8);
    EXPECT_EQ(Launch().UnlockedLevelID, 42);
}

TEST_F(SavedProgress, ADamagedFileFallsBackToItsBackup) {
    Store(kUser, R"({"1":7,"2":"a name of some length"})");
    Launch();
    Launch();
    const std::map<std::string, std::string> saved = files.Contents;
    const std::string whole = saved.at(kUser);
    // Empty, cut short anywhere, or whole but with a byte gone wrong.
    for (size_t length = 0; length <= whole.size(); ++length) {
        files.Contents = saved;
        files.Contents[kUser] = whole.substr(0, length);
        if (length == whole.size()) {
            files.Contents[kUser][1] ^= 0x20;
        }
        EXPECT_EQ(Launch().UnlockedLevelID, 7) << length;
    }
}

/// The three records read at the start, as they would be saved.
std::string Progress() {
    return ZDEncoder::ToJson(DataManager::CurrentUser()) + ZDEncoder::ToJson(DataManager::SharedAppData()) +
           ZDEncoder::ToJson(DataManager::GetMergeData());
}

TEST_F(SavedProgress, AFileChangedOutsideTheGameNeverTakesThePlaceOfItsBackup) {
    UserData& player = Launch();
    player.UnlockedLevelID = 60;
    player.GetBagData().Add({1, 4321, 101, 3, 102, 7});
    DataManager::GetMergeData().IsFinishFirstMerge = true;
    DataManager::SaveDataManager();
    Launch();
    const std::map<std::string, std::string> saved = files.Contents;
    const std::string progress = Progress();
    ASSERT_TRUE(saved.contains(kUserBackup) && saved.contains(kSums));

    struct Listener : Trackable {
    } listener;
    int passedOver = 0;
    int warnings = 0;
    const auto launch = [&] {
        Restart();
        Log::OnMessage() += Bind(&listener, [&](Log::Level level, std::string_view message) {
            passedOver += message.find("is read instead") != std::string_view::npos;
            warnings += level == Log::Level::Warning;
        });
        DataManager::Instance().InitFinished();
    };
    // Every byte of the user record, of its backup and of the sums, changed in turn: each start reads the backup, or
    // the same record.
    int changed = 0;
    int fromBackup = 0;
    for (const char* path : {kUser, kUserBackup, kSums}) {
        for (size_t at = 0; at < saved.at(path).size(); ++at) {
            files.Contents = saved;
            files.Contents[path][at] = static_cast<char>(files.Contents[path][at] ^ (1 << (at % 8)));
            passedOver = 0;
            launch();
            ++changed;
            fromBackup += passedOver;
            EXPECT_EQ(Progress(), progress) << path << " with byte " << at << " changed";
            EXPECT_EQ(passedOver, path == kUser ? 1 : 0) << path << " with byte " << at << " changed";
        }
    }
    RecordProperty("bytes_changed", changed);
    RecordProperty("read_from_the_backup", fromBackup);
    RecordProperty("the_same_record", changed - fromBackup);
    RecordProperty("warnings", warnings);

    // Another record's file under a record's name, with the sums whole, missing (a save from before they were kept) or
    // damaged: the file's keys tell which record it holds, a line names it, and only what reads as its own record gets
    // a sum again.
    for (const std::string_view sums : {"whole", "missing", "damaged"}) {
        for (const char* path : {kUser, kApp, kMerge}) {
            for (const char* other : {kUser, kApp, kMerge, kUserBackup}) {
                if (std::string_view(path) == other) {
                    continue;
                }
                SCOPED_TRACE(fmt::format("{} under the name {}, the sums {}", other, path, sums));
                files.Contents = saved;
                files.Contents[path] = saved.at(other);
                if (sums == "missing") {
                    files.Contents.erase(kSums);
                } else if (sums == "damaged") {
                    files.Contents[kSums][20] ^= 1;
                }
                const std::vector<std::string> lines = LaunchLines();
                EXPECT_EQ(Progress(), progress);
                if (std::string_view(path) != kUser || other != kUserBackup) {
                    EXPECT_TRUE(HasLine(lines, std::string(path) + " holds another record"))
                        << Strings::Join(lines, "\n");
                    EXPECT_NE(SaveSums::Check(path, saved.at(other)), SaveSums::Verdict::Same);
                }
            }
        }
    }
}

// No copy that the sums vouch for, or a copy whose values do not fit its fields (what a newer version could leave): the
// player goes on from the best copy left, never from a value that would keep them from playing, and an odd file never
// takes the place of a whole backup. Each such start says which file it read.
TEST_F(SavedProgress, WithoutAWholeCopyVouchedForTheBestCopyLeftIsRead) {
    UserData& player = Launch();
    player.UnlockedLevelID = 60;
    player.GetBagData().Add(PropID::Gold, 4321);
    DataManager::SaveDataManager();
    Launch();
    const std::map<std::string, std::string> earlier = files.Contents;
    Launch().UnlockedLevelID = 61;
    DataManager::SaveDataManager();
    Launch();
    const std::map<std::string, std::string> saved = files.Contents;
    const std::string json = ZDEncryptRC4::Decrypt(saved.at(kUser), kKey);
    ASSERT_NE(json.find(R"("1":61)"), std::string::npos);
    ASSERT_NE(json.find("4321"), std::string::npos);

    const struct {
        const char* name;
        std::string main;
        bool hasBackup;
        int level, coins;
        const char* line;
    } cases[] = {
        {"an earlier start's files put back", "", true, 60, 4321, "/data/userdata.bin was changed outside the game"},
        {"a level below 1", Strings::Replace(json, R"("1":61)", R"("1":-5)"), true, 61, 4321, R"("1": -5)"},
        {"a level of null", Strings::Replace(json, R"("1":61)", R"("1":null)"), true, 61, 4321, R"("1": null)"},
        {"a level past any number", Strings::Replace(json, R"("1":61)", R"("1":1e30)"), true, 61, 4321, R"("1": 1e)"},
        {"coins past 32 bits", Strings::Replace(json, "4321", "4294967296"), true, 61, 4321, "4294967296"},
        {"a level below 1, and no backup", Strings::Replace(json, R"("1":61)", R"("1":-5)"), false, 1, 4321,
         R"("1": -5)"},
    };
    for (const auto& [name, main, hasBackup, level, coins, line] : cases) {
        SCOPED_TRACE(name);
        files.Contents = saved;
        if (main.empty()) {
            files.Contents[kUser] = earlier.at(kUser);
            files.Contents[kUserBackup] = earlier.at(kUserBackup);
        } else {
            // As the game wrote it: its sum matches.
            files.Contents[kUser] = ZDEncryptRC4::Encrypt(main, kKey);
            SaveSums::Note(kUser, files.Contents[kUser]);
        }
        if (!hasBackup) {
            files.Contents.erase(kUserBackup);
        }
        const std::optional<std::string> backup = files.Read(kUserBackup);
        const std::vector<std::string> lines = LaunchLines();
        EXPECT_EQ(DataManager::CurrentUser().UnlockedLevelID, level);
        EXPECT_EQ(DataManager::GetBagData().GetPropCount(PropID::Gold), coins);
        const std::string_view named = line;
        EXPECT_TRUE(std::ranges::any_of(lines, [named](const std::string& text) {
            return text.starts_with(kUser) && text.find(named) != std::string::npos;
        })) << Strings::Join(lines, "\n");
        EXPECT_EQ(files.Read(kUserBackup), backup) << "the backup stands";
        EXPECT_FALSE(files.Exists(std::string(kUser) + ".unreadable"));
    }
}

/// The paths of the records nested in `node`, at every depth, each as its keys from the top.
void NestedRecords(const JsonData& node, std::vector<std::string>& path, std::vector<std::vector<std::string>>& found) {
    const auto visit = [&](std::string step, const JsonData& value) {
        path.push_back(std::move(step));
        if (value.IsObject()) {
            found.push_back(path);
        }
        NestedRecords(value, path, found);
        path.pop_back();
    };
    if (node.IsObject()) {
        for (const auto& [key, value] : node.AsObject()) {
            visit(key, value);
        }
    } else if (node.IsArray()) {
        for (size_t index = 0; index < node.AsArray().size(); ++index) {
            visit(std::to_string(index), node.AsArray()[index]);
        }
    }
}

/// `node` with the value at `path` replaced.
JsonData Replaced(const JsonData& node, std::span<const std::string> path, const JsonData& with) {
    if (path.empty()) {
        return with;
    }
    if (node.IsArray()) {
        JsonData::Items items = node.AsArray();
        JsonData& item = items.at(*Strings::ParseInt(path.front()));
        item = Replaced(item, path.subspan(1), with);
        return JsonData::NewArray(std::move(items));
    }
    JsonData object = JsonData::NewObject();
    for (const auto& [key, value] : node.AsObject()) {
        object.Set(key, key == path.front() ? Replaced(value, path.subspan(1), with) : value);
    }
    return object;
}

// A record nested in a saved one, at any depth, that holds a value of another kind: with no sums to tell, the file
// does not read as a whole record of its kind, its backup is read, and the backup stands.
TEST_F(SavedProgress, ANestedRecordOfAnotherKindNeverTakesThePlaceOfItsBackup) {
    UserData& player = Launch();
    player.UnlockedLevelID = 60;
    player.GetBagData().Add({1, 4321, 101, 3, 102, 7});
    DataManager::GetMergeData().IsFinishFirstMerge = true;
    DataManager::SaveDataManager();
    Launch();
    const std::map<std::string, std::string> saved = files.Contents;
    const std::string progress = Progress();

    int cases = 0;
    for (const auto& [path, backup] : {std::pair(kUser, kUserBackup), std::pair(kMerge, "/data/mergedatabk.bin")}) {
        const std::optional<JsonData> document = JsonData::Parse(ZDEncryptRC4::Decrypt(saved.at(path), kKey));
        ASSERT_TRUE(document && saved.contains(backup));
        std::vector<std::string> at;
        std::vector<std::vector<std::string>> records;
        NestedRecords(*document, at, records);
        for (const std::vector<std::string>& record : records) {
            for (const char* other : {"7", R"("abc")", "[]"}) {
                const std::string where = Strings::Join(record, "/");
                SCOPED_TRACE(fmt::format("{} with {} at {}", path, other, where));
                files.Contents = saved;
                files.Contents.erase(kSums);
                Store(path, Replaced(*document, record, *JsonData::Parse(other)).ToJson());
                const std::vector<std::string> lines = LaunchLines();
                ++cases;
                EXPECT_EQ(Progress(), progress);
                EXPECT_EQ(files.Contents.at(backup), saved.at(backup));
                EXPECT_TRUE(std::ranges::any_of(lines, [&](const std::string& line) {
                    return line.starts_with(path) && line.find("is read instead") != std::string::npos;
                })) << Strings::Join(lines, "\n");
            }
        }
    }
    RecordProperty("nested_values_replaced", cases);
}

// A record whose new one writes nothing is still told from another record's file by the keys it reads, and its own
// new file, which holds no keys at all, still reads as it.
TEST_F(SavedProgress, ARecordThatWritesNothingWhenNewIsToldByTheKeysItReads) {
    Launch();
    MergePassData::Current().Round.emplace().PassLevel = 9;
    MergePassData::Current().Round->PassPointsNum = 800;
    MergePassData::Current().Save();
    MergePassData::Unload();
    MergePassData::Current();
    const std::string pass = MergePassData::Current().DataFileName();
    const std::string passBackup = MergePassData::Current().BackupFileName();
    ASSERT_TRUE(files.Contents.contains(passBackup));
    const std::map<std::string, std::string> saved = files.Contents;
    std::vector<std::string> lines;
    struct Listener : Trackable {
    } listener;
    const auto restart = [&] {
        lines.clear();
        Restart();
        Log::OnMessage() += Bind(&listener, [&](Log::Level, std::string_view message) { lines.emplace_back(message); });
        MergePassData::Unload();
    };
    for (const std::string_view sums : {"whole", "missing"}) {
        SCOPED_TRACE(fmt::format("the sums {}", sums));
        files.Contents = saved;
        files.Contents[pass] = saved.at(kApp);
        if (sums == "missing") {
            files.Contents.erase(kSums);
        }
        restart();
        ASSERT_TRUE(MergePassData::Current().Round);
        EXPECT_EQ(MergePassData::Current().Round->PassLevel, 9);
        EXPECT_EQ(MergePassData::Current().Round->PassPointsNum, 800);
        EXPECT_EQ(files.Contents.at(passBackup), saved.at(passBackup));
        EXPECT_TRUE(HasLine(lines, pass + " holds another record")) << Strings::Join(lines, "\n");
    }

    files.Contents = saved;
    files.Contents.erase(kSums);
    files.Contents.erase(passBackup);
    Store(pass.c_str(), "{}");
    restart();
    EXPECT_FALSE(MergePassData::Current().Round);
    EXPECT_FALSE(HasLine(lines, pass + " holds another record"));
    EXPECT_FALSE(files.Contents.contains(pass + ".unreadable"));
}

// A file larger than any record can be is never read into memory: its backup is read, with a line.
TEST_F(SavedProgress, AFileLargerThanAnyRecordIsPassedOverForItsBackup) {
    Launch().UnlockedLevelID = 44;
    DataManager::SaveDataManager();
    Launch();
    files.Contents[kUser].resize(FileSystem::kLargestSaveFile + 1, 'x');
    const std::vector<std::string> lines = LaunchLines();
    EXPECT_EQ(DataManager::CurrentUser().UnlockedLevelID, 44);
    EXPECT_TRUE(HasLine(lines, std::string(kUser) + " is larger than any record can be")) << Strings::Join(lines, "\n");
}

// A backup that cannot be written leaves the record without one, and says so.
TEST_F(SavedProgress, ABackupThatCannotBeWrittenIsNamed) {
    Launch();
    DataManager::SaveDataManager();
    files.Refused = {kUserBackup};
    EXPECT_TRUE(HasLine(LaunchLines(), std::string(kUserBackup) + " cannot be written"));
}

// A backup's copy goes to the disk at once, and its sum with the frame: a kill in between leaves a backup that the sums
// know only as the file it copies.
TEST_F(SavedProgress, ABackupCopiedBeforeItsSumCameStillStandsInForItsFile) {
    Launch();
    Launch().UnlockedLevelID = 33;
    DataManager::SaveDataManager();
    // The start's copy reached the disk, and the kill took the rest of its frame.
    files.Contents[kUserBackup] = files.Contents.at(kUser);
    files.Contents[kUser][3] ^= 0x10;
    EXPECT_EQ(Launch().UnlockedLevelID, 33);
}

TEST_F(SavedProgress, UnreadableFilesAreKeptAsideAndANewPlayerIsNotMigrated) {
    Store(kApp, R"({"a":{"a":"1.7.0"}})");
    files.Contents[kUser] = "first";
    files.Contents[kUserBackup] = "second";
    EXPECT_FALSE(Launch().GetABTestData().OldOpenGuide);
    EXPECT_EQ(files.Contents["/data/userdata.bin.unreadable"], "first");
    EXPECT_EQ(files.Contents["/data/userdatabk.bin.unreadable"], "second");
}

// A file damaged at every start is set aside at every start, numbered on, and only the newest few copies are kept.
TEST_F(SavedProgress, OnlyTheNewestUnreadableCopiesAreKept) {
    for (int start = 1; start <= 5; ++start) {
        files.Contents[kUser] = fmt::format("damaged {}", start);
        files.Contents[kUserBackup] = fmt::format("damaged backup {}", start);
        Launch();
    }
    const auto copies = [&](const std::string& name) {
        std::vector<std::string> found;
        for (const std::string& file : FilesIn(files.Contents, "/data")) {
            if (file.starts_with(name + ".unreadable")) {
                found.push_back(file + "=" + files.Contents.at("/data/" + file));
            }
        }
        return found;
    };
    EXPECT_EQ(copies("userdata.bin"),
              (std::vector<std::string>{"userdata.bin.unreadable3=damaged 3", "userdata.bin.unreadable4=damaged 4",
                                        "userdata.bin.unreadable5=damaged 5"}));
    EXPECT_EQ(copies("userdatabk.bin").size(), DataBase::kKeptUnreadable);
}

// A file that the disk refuses to read (no permission, an I/O error) is not damaged: the game plays from what it can
// read, writes over neither it nor its backup, sets nothing aside, and saves nothing more until a later start.
TEST_F(SavedProgress, AFileTheDiskRefusesToReadIsNeverWrittenOver) {
    const struct {
        const char* name;
        std::set<std::string> unreadable;
        int level;
    } cases[] = {
        {"the main file", {kUser}, 44},
        {"the backup", {kUserBackup}, 44},
        {"both", {kUser, kUserBackup}, 1},
        {"the sums", {kSums}, 44},
    };
    for (const auto& [name, unreadable, level] : cases) {
        SCOPED_TRACE(name);
        files = {};
        Launch().UnlockedLevelID = 44;
        DataManager::SaveDataManager();
        Launch();
        DataManager::SaveDataManager();
        const std::map<std::string, std::string> before = files.Contents;
        files.Unreadable = unreadable;
        const std::vector<std::string> lines = LaunchLines();
        EXPECT_EQ(DataManager::CurrentUser().UnlockedLevelID, level);
        EXPECT_EQ(DataBase::RefusedFile(), *unreadable.begin());
        DataManager::CurrentUser().UnlockedLevelID = 45;
        DataManager::SaveDataManager();
        Launch();
        EXPECT_EQ(files.Contents, before);
        EXPECT_FALSE(HasLine(lines, std::string(kUser) + " cannot be read, and is kept as"))
            << Strings::Join(lines, "\n");
        EXPECT_TRUE(HasLine(lines, *unreadable.begin() + " cannot be read (the disk refuses it)"))
            << Strings::Join(lines, "\n");
    }
}

// A read that the disk refuses once or twice (flaky card media, a network disk) is no damage: it is tried again, and
// the record is read from its main file, not from the older backup, which would then be saved over the newer progress.
TEST_F(SavedProgress, AReadThatFailsOnceIsTriedAgainAndIsNoDamage) {
    for (const char* path : {kUser, kUserBackup, kMerge}) {
        for (const int failures : {1, FileSystem::kReadTries - 1}) {
            SCOPED_TRACE(fmt::format("{}, {} failed reads", path, failures));
            files = {};
            Launch().UnlockedLevelID = 40;
            DataManager::SaveDataManager();
            Launch().UnlockedLevelID = 44;
            DataManager::GetMergeData().SetMergeOpenLevel(23);
            DataManager::SaveDataManager();
            files.FailingReads[path] = failures;
            const std::vector<std::string> lines = LaunchLines();
            EXPECT_EQ(DataManager::CurrentUser().UnlockedLevelID, 44);
            EXPECT_EQ(DataManager::GetMergeData().MergeOpenLevel, 23);
            EXPECT_EQ(DataBase::RefusedFile(), "");
            EXPECT_FALSE(files.Frozen);
            EXPECT_FALSE(HasLine(lines, path)) << Strings::Join(lines, "\n");
            DataManager::SaveDataManager();
            EXPECT_EQ(Launch().UnlockedLevelID, 44);
            EXPECT_FALSE(files.Exists(std::string(path) + ".unreadable"));
        }
    }
}

// A record first read while the data folder is away (moved away, removed, or gone with its disk) finds no file, which
// is not a file that is missing: it starts afresh in memory alone. The folder back with its file, that file and its
// backup stay as they are for the rest of the run, and the player is told; the folder made again without it, the
// record is saved as the game holds it, with what was played in it meanwhile.
TEST_F(SavedProgress, ARecordFirstReadWhileTheFolderIsAwayIsNotSavedOverTheOneThatComesBack) {
    namespace fs = std::filesystem;
    for (const bool isMadeAgain : {false, true}) {
        SCOPED_TRACE(isMadeAgain ? "removed, and made again" : "moved away, and put back");
        const Host::TemporaryDirectory scratch;
        Host::DiskFileSystem disk(scratch.Path() + "/saves");
        Host::SaveJournal journal(disk);
        ports.Provide<FileSystem>(journal);
        FileSystem::WhenEmptied() = &DataManager::SaveEverythingAgain;
        const std::string folder = disk.DataDirectory();
        Launch();
        MergePassData::Current().Round.emplace().PassLevel = 9;
        MergePassData::Current().Save();
        ASSERT_TRUE(journal.Commit(true));
        const std::string pass = MergePassData::Current().DataFileName();
        const std::string passBackup = MergePassData::Current().BackupFileName();
        const std::optional<std::string> saved = Host::ReadWholeFile(pass);
        ASSERT_TRUE(saved);
        // A later run, which reads the pass only once the folder has gone.
        MergePassData::Unload();
        Launch();
        ASSERT_TRUE(journal.Commit(true));
        const std::optional<std::string> savedBackup = Host::ReadWholeFile(passBackup);
        if (isMadeAgain) {
            fs::remove_all(folder);
        } else {
            fs::rename(folder, folder + ".away");
        }
        EXPECT_FALSE(MergePassData::Current().Round);
        MergePassData::Current().Round.emplace().PassLevel = 2;
        MergePassData::Current().Save();
        DataManager::CurrentUser().UnlockedLevelID = 45;
        DataManager::SaveDataManager();
        EXPECT_FALSE(journal.Commit());
        if (!isMadeAgain) {
            fs::rename(folder + ".away", folder);
        }
        // The saves' watch settles the record between the frames.
        for (int frames = 0; !journal.Commit() && frames < 60 * 20; ++frames) {
            DataBase::SettleUnread();
        }
        DataBase::SettleUnread();
        EXPECT_EQ(DataBase::KeptFile(), isMadeAgain ? "" : pass);
        MergePassData::Current().Round->PassLevel = 3;
        MergePassData::Current().Save();
        ASSERT_TRUE(journal.Commit(true));
        if (isMadeAgain) {
            EXPECT_NE(Host::ReadWholeFile(pass), saved);
        } else {
            EXPECT_EQ(Host::ReadWholeFile(pass), saved);
            EXPECT_EQ(Host::ReadWholeFile(passBackup), savedBackup);
        }
        MergePassData::Unload();
        EXPECT_EQ(Launch().UnlockedLevelID, 45) << "the rest is saved";
        ASSERT_TRUE(MergePassData::Current().Round);
        EXPECT_EQ(MergePassData::Current().Round->PassLevel, isMadeAgain ? 3 : 9);
        EXPECT_EQ(DataBase::KeptFile(), "");
        MergePassData::Unload();
        Restart();
        ports.Provide<FileSystem>(files);
    }
    FileSystem::WhenEmptied() = nullptr;
}

// A kill after the journal went in and before its files did leaves the last whole save in the journal alone.
TEST_F(SavedProgress, AJournalTheDiskRefusesToReadHoldsTheSavesUntilItCanBeRead) {
    const std::string journalPath = std::string("/data/") + Host::SaveJournal::kFileName;
    {
        Host::SaveJournal journal(files);
        ports.Provide<FileSystem>(journal);
        Launch().UnlockedLevelID = 44;
        DataManager::SaveDataManager();
        journal.Commit(true);
        DataManager::CurrentUser().UnlockedLevelID = 45;
        // The journal's write and rename succeed, and the first record's does not.
        files.ChangesLeft = 2;
        DataManager::SaveDataManager();
        Restart();
    }
    ASSERT_TRUE(files.Exists(journalPath));
    files.ChangesLeft = 100;
    files.Unreadable = {journalPath};
    const std::map<std::string, std::string> before = files.Contents;
    {
        Host::SaveJournal journal(files);
        ports.Provide<FileSystem>(journal);
        EXPECT_EQ(Launch().UnlockedLevelID, 44);
        EXPECT_EQ(DataBase::RefusedFile(), journalPath);
        DataManager::CurrentUser().UnlockedLevelID = 46;
        DataManager::SaveDataManager();
        journal.Commit(true);
        Restart();
    }
    EXPECT_EQ(files.Contents, before);
    files.Unreadable = {};
    files.Frozen = false;
    Host::SaveJournal journal(files);
    ports.Provide<FileSystem>(journal);
    EXPECT_EQ(Launch().UnlockedLevelID, 45);
    EXPECT_EQ(DataBase::RefusedFile(), "");
    Restart();
    ports.Provide<FileSystem>(files);
}

TEST_F(SavedProgress, AFailureAtAnyPointLeavesTheOldOrTheNewRecord) {
    std::set<int> levelsSeen;
    for (int changes = 0; changes < 5; ++changes) {
        files = {};
        Store(kUser, R"({"1":7})");
        Launch().UnlockedLevelID = 8;
        files.Remove(kUserBackup);
        files.ChangesLeft = changes;
        DataManager::SaveDataManager();
        files.ChangesLeft = 100;
        levelsSeen.insert(Launch().UnlockedLevelID);
    }
    EXPECT_EQ(levelsSeen, (std::set{7, 8}));
}

TEST_F(SavedProgress, TheRecordsOfOneSaveReachTheDiskTogetherOrNotAtAll) {
    std::set<std::pair<int, bool>> outcomes;
    for (int changes = 0; changes < 14; ++changes) {
        files = {};
        Store(kUser, R"({"1":7})");
        {
            Host::SaveJournal journal(files);
            ports.Provide<FileSystem>(journal);
            Launch();
            journal.Commit(true);
            DataManager::CurrentUser().UnlockedLevelID = 8;
            DataManager::GetMergeData().IsFinishFirstMerge = true;
            files.ChangesLeft = changes;
            DataManager::SaveDataManager();
            Restart();
        }
        files.ChangesLeft = 100;
        Host::SaveJournal journal(files);
        ports.Provide<FileSystem>(journal);
        outcomes.insert({Launch().UnlockedLevelID, DataManager::GetMergeData().IsFinishFirstMerge});
        Restart();
        ports.Provide<FileSystem>(files);
    }
    EXPECT_EQ(outcomes, (std::set<std::pair<int, bool>>{{7, false}, {8, true}}));
}

// Where no journal can be written at all, a save of several records is not made: written one by one, a kill or a
// refused file between two of them would leave the save part old and part new. The last whole save stands, and the
// game plays on with the new one.
TEST_F(SavedProgress, WithoutAJournalASaveOfSeveralRecordsWaitsWhole) {
    for (int changes = 0; changes < 12; ++changes) {
        files = {};
        files.Refused = {"/data/saves.journal"};
        Store(kUser, R"({"1":7})");
        const std::map<std::string, std::string> before = files.Contents;
        {
            Host::SaveJournal journal(files);
            ports.Provide<FileSystem>(journal);
            Launch();
            DataManager::CurrentUser().UnlockedLevelID = 8;
            DataManager::GetMergeData().IsFinishFirstMerge = true;
            files.ChangesLeft = changes;
            DataManager::SaveDataManager();
            EXPECT_EQ(DataManager::CurrentUser().UnlockedLevelID, 8);
            Restart();
        }
        files.ChangesLeft = std::numeric_limits<int>::max();
        EXPECT_EQ(files.Contents.at(kUser), before.at(kUser)) << changes;
        EXPECT_FALSE(files.Exists(kMerge)) << changes;
        Host::SaveJournal journal(files);
        ports.Provide<FileSystem>(journal);
        EXPECT_EQ(Launch().UnlockedLevelID, 7) << changes;
        EXPECT_FALSE(DataManager::GetMergeData().IsFinishFirstMerge) << changes;
        Restart();
        ports.Provide<FileSystem>(files);
    }
}

// Sums of files that are not there (ones that stood in a sums file made elsewhere) go with the next save, so that the
// sums stay the size of the save and are not written whole again at every save.
TEST_F(SavedProgress, TheSumsKeepOnlyTheSavesOwnFiles) {
    std::string sums = "parlow sums 1\n";
    for (int file = 0; file < 2000; ++file) {
        sums += fmt::format("{:016x} stranger{}.bin\n", file, file);
    }
    sums += fmt::format("end {:016x}\n", SaveSums::Sum(sums));
    files.Contents[kSums] = sums;
    Launch().UnlockedLevelID = 8;
    DataManager::SaveDataManager();
    const std::string& kept = files.Contents.at(kSums);
    EXPECT_EQ(kept.find("stranger"), std::string::npos);
    EXPECT_LT(kept.size(), 2000u);
    EXPECT_EQ(SaveSums::Check(kUser, files.Contents.at(kUser)), SaveSums::Verdict::Same);
}

TEST_F(SavedProgress, MutatedSavesLoadOrFailCleanly) {
    Launch().GetBagData().Add({1, 500, 101, 60, 102, 60});
    DataManager::SaveUserData();
    const std::string original = ZDEncryptRC4::Decrypt(files.Contents[kUser], kKey);
    const std::string_view splices[] = {"9e99", "-2147483648", "9223372036854775807", "null", "[]", "\"", "{", "\xFF"};
    Random random(1);
    for (int round = 0; round < 300; ++round) {
        std::string mutated = original;
        const size_t at = std::min(mutated.find(':', random.Index(mutated.size())), mutated.size() - 1) + 1;
        mutated.replace(at, mutated.find_first_of(",}", at) - at, random.Pick(splices));
        files = {};
        Store(kUser, mutated);
        ASSERT_NO_THROW(Launch().GetLivesData().Use()) << mutated;
    }
}

TEST_F(SavedProgress, MigrationAppliesTheReleasesSinceTheStoredOne) {
    const struct {
        const char* from;
        bool oldGuide, oldHelpRoom, reward;
        ABTestTag tag;
    } cases[] = {
        {"1.7.5", true, true, true, ABTestTag::Unknow},      {"1.22.0", false, true, true, ABTestTag::Unknow},
        {"1.29.3", false, false, true, ABTestTag::Unknow},   {"1.30.0", false, false, false, ABTestTag::OpenHelp},
        {"2.0.0", false, false, false, ABTestTag::OpenHelp},
    };
    for (const auto& [from, oldGuide, oldHelpRoom, reward, tag] : cases) {
        SCOPED_TRACE(from);
        files = {};
        Store(kApp, Strings::Replace(R"({"a":{"a":"V"}})", "V", from));
        Store(kUser, R"({"11":{"1":6}})");
        const ABTestData& groups = Launch().GetABTestData();
        EXPECT_EQ(groups.OldOpenGuide, oldGuide);
        EXPECT_EQ(groups.OldPlayerHelpRoom1, oldHelpRoom);
        EXPECT_EQ(groups.Tag, tag);
        EXPECT_EQ(DataManager::SharedAppInfo().CanClaimUpdateReward(), reward);
    }
}

TEST_F(SavedProgress, APauseWritesNoRecordThatWasNeverRead) {
    Launch();
    // The features plug their records into the save of a pause.
    RegisterFeatures();
    DataManager::SaveDataManager();
    Step();
    EXPECT_TRUE(files.Exists(kUser));
    for (const char* unread : {"/data/cardpackdata.bin", "/data/mergepassdata.bin", "/data/mergepasstaskdata.bin",
                               "/data/mergedessertdata.bin", "/data/mergehamburgerdata.bin",
                               "/data/infinitegiftdata.bin", "/data/hairydata.bin", "/data/airdropdata.bin"}) {
        EXPECT_FALSE(files.Exists(unread)) << unread;
    }
}

TEST_F(SavedProgress, ALevelCutShortIsSettledOnce) {
    const struct {
        int secondsAgo;
        bool duringVideo;
        int lives, bombs, failures;
    } cases[] = {{3599, false, 4, 1, 1}, {3601, false, 5, 1, 1}, {10, true, 5, 2, 0}};
    for (const auto& [secondsAgo, duringVideo, lives, bombs, failures] : cases) {
        SCOPED_TRACE(secondsAgo);
        files = {};
        UserData& playing = Launch();
        playing.GetBagData().Add(PropID::Bomb, 2);
        playing.GetBagData().AddDeleteProp(PropID::Bomb);
        playing.GetLivesData().NeedCostLife = playing.GetPlayData().NeedCostLife = true;
        playing.GetPlayData().IsAdsPlaying = duringVideo;
        playing.GetPlayData().UpdateStartGameTime();
        DataManager::SaveUserData();
        clock.Now += secondsAgo;
        Launch();
        const UserData& user = Launch();
        EXPECT_EQ(user.GetLivesData().RealLive(), lives);
        EXPECT_EQ(user.GetBagData().GetPropCount(PropID::Bomb), bombs);
        EXPECT_EQ(user.GetPlayData().FailNum, failures);
    }
}

TEST_F(SavedProgress, UnpaidEarningsArePaidOnce) {
    Store(kUser, R"({"y":{"1":1,"2":37,"3":4}})");
    Launch();
    EXPECT_EQ(Launch().CurrentCoins(), 37);
    EXPECT_EQ(DataManager::GetBagData().GetPropCount(PropID::TreasureKey), 4);
}

TEST_F(SavedProgress, ANewPlayerIsResetOnceOnADayOf25Hours) {
    const auto noon = static_cast<int64_t>(clock.Now);
    clock.Zone = [noon](int64_t time) { return time < noon - 3600 ? 3600 : 0; };
    Launch();
    int resets = 0;
    DataHooks::Instance().DailyReset.Add(0, [&](UserData&) { ++resets; });
    SecClock::Instance();
    for (int minute = 0; minute < 13 * 60; ++minute, clock.Now += 60) {
        Step();
        ASSERT_EQ(resets, minute >= 12 * 60 ? 1 : 0) << minute;
    }
}

TEST_F(SavedProgress, AResetThatAClockAheadSetIsNoWaitOnceTheClockIsBack) {
    const int64_t tomorrow = TimeUtil::Tomorrow();
    constexpr int64_t kDay = 86400;
    struct Case {
        const char* Name;
        int64_t Stored;
        int64_t Next;
    };
    const Case cases[] = {
        // Set at the start a day ahead, and read once the clock is back: the world's next midnight.
        {"set a day ahead", tomorrow + kDay, tomorrow},
        {"set a month ahead", tomorrow + 30 * kDay, tomorrow},
        {"set today", tomorrow, tomorrow},
    };
    for (const Case& c : cases) {
        // Each from its own file alone: a file written over outside the game would give way to the backup.
        files.Contents.clear();
        Store(kUser, fmt::format(R"({{"1":90,"25":{}}})", c.Stored));
        Restart();
        int resets = 0;
        DataHooks::Instance().DailyReset.Add(0, [&](UserData&) { ++resets; });
        DataManager::Instance().InitFinished();
        EXPECT_EQ(DataManager::CurrentUser().NextTime(), c.Next) << c.Name;
        EXPECT_EQ(resets, 0) << c.Name;
    }
}

TEST_F(SavedProgress, AResetThatAClockAheadSetOfflineIsNoWaitOnceTheServersAnswer) {
    // A day ahead and offline after a reboot, the start reset and saw that day: the latest time seen is a day on.
    const int64_t tomorrow = TimeUtil::Tomorrow();
    constexpr int64_t kDay = 86400;
    const auto now = static_cast<int64_t>(clock.Now);
    Store(kUser, fmt::format(R"({{"1":90,"25":{},"wc":{{"l":{}}}}})", tomorrow + kDay, now + kDay));
    Host::ScriptedHttp network;
    ports.Provide<HttpPort>(network);
    settings.Set("kZDDateServerTimeUrl1", "https://time.test");
    network.Server = [&](const HttpRequest&) {
        return HttpResponse{200, fmt::format(R"({{"servertimestamp": {}}})", now * 1000), ""};
    };
    int resets = 0;
    DataHooks::Instance().DailyReset.Add(0, [&](UserData&) { ++resets; });
    // The clock is back, and the servers silent: the game cannot tell the day seen from time passed.
    EXPECT_EQ(Launch().NextTime(), tomorrow + kDay);
    ZDDateOnline::UpdateServerTime();
    Http::Deliver();
    EXPECT_EQ(DataManager::CurrentUser().NextTime(), tomorrow);
    EXPECT_EQ(resets, 0);
    // Kept: the next start, offline again, waits for the same midnight.
    EXPECT_EQ(Launch().NextTime(), tomorrow);
}

}  // namespace

}  // namespace Game
