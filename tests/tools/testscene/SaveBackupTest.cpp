/*
 * Checks that the game's saves can be copied to named backup folders, restored and cleared, and
 * that the text commands of the system test panel match exactly. The fixture writes the saves
 * first, and the tests then compare the files in the document folder with those in the backup. A
 * restore or a clear has to outlast a later SaveDataManager call, so the tests save once more
 * before they look at the files.
 */
#include "tools/testscene/SaveBackup.h"

#include "app/data/DataManager.h"
#include "engine/app/PlayerPrefs.h"
#include "framework/platform/ZDFileHelper.h"
#include "support/MergeTest.h"
#include "tools/testscene/SystemTestLayer.h"

namespace Game {
namespace {

using Tests::SaveBackup;

/// The whole game with its saves, and a backup folder beside them.
class Backups : public MergeTest {
protected:
    // Without this first save a test could find no userdata.bin to back up.
    Backups() { DataManager::SaveDataManager(); }

    static FileSystem& Files() { return Ports::Files(); }
    static std::string Save(std::string_view name) { return ZDFileHelper::DocumentPath() + "/" + std::string(name); }
    static std::vector<std::string> InBackup(std::string_view name) { return Files().List(SaveBackup::FolderOf(name)); }
};

TEST_F(Backups, ANameIsOneFolderOfLettersDigitsAndDashes) {
    // The name becomes a folder, so one such as "a/b" or "../Backup" would lead to another place.
    // All three calls must refuse it, not just the check.
    for (const std::string_view name : {"", "..", ".", "a/b", "../Backup", "name with space", "é"}) {
        EXPECT_FALSE(SaveBackup::IsValidName(name)) << name;
        EXPECT_FALSE(SaveBackup::Backup(name)) << name;
        EXPECT_FALSE(SaveBackup::Restore(name)) << name;
    }
    // 32 characters is the longest name taken and 33 the first refused.
    EXPECT_TRUE(SaveBackup::IsValidName("dev_01-a"));
    EXPECT_TRUE(SaveBackup::IsValidName(std::string(32, 'x')));
    EXPECT_FALSE(SaveBackup::IsValidName(std::string(33, 'x')));
    // The refused restores above must not have cost the game its saves.
    EXPECT_TRUE(Files().Exists(Save("userdata.bin")));
}

TEST_F(Backups, ASecondBackupReplacesTheFirstAndTwoNamesLieSideBySide) {
    // This file is only in the first backup, so finding it gone later shows that the second one
    // replaced the folder instead of adding to it.
    Files().Write(Save("extra.bin"), "old");
    ASSERT_TRUE(SaveBackup::Backup("anna"));
    EXPECT_THAT(InBackup("anna"), testing::Contains("extra.bin"));
    EXPECT_THAT(InBackup("anna"), testing::Contains("userdata.bin"));
    EXPECT_THAT(InBackup("anna"), testing::Not(testing::Contains("prefs.json")));

    Files().Remove(Save("extra.bin"));
    ASSERT_TRUE(SaveBackup::Backup("anna"));
    ASSERT_TRUE(SaveBackup::Backup("ben"));
    EXPECT_THAT(InBackup("anna"), testing::Not(testing::Contains("extra.bin")));
    EXPECT_EQ(InBackup("anna"), InBackup("ben"));
}

TEST_F(Backups, ARestoreWithoutABackupLeavesTheSavesAndOneWithItOutlivesTheSaveOnQuit) {
    const std::vector<std::string> saves = SaveBackup::SaveFiles();
    EXPECT_FALSE(SaveBackup::Restore("nobody"));
    EXPECT_EQ(SaveBackup::SaveFiles(), saves);

    ASSERT_TRUE(SaveBackup::Backup("anna"));
    const std::optional<std::string> backedUp = Files().Read(Save("userdata.bin"));
    DataManager::GetBagData().Add(PropID::Gold, 500, true);
    DataManager::SaveDataManager();
    // If the file had not changed, a restore that did nothing would pass the comparison below.
    ASSERT_NE(Files().Read(Save("userdata.bin")), backedUp);

    ASSERT_TRUE(SaveBackup::Restore("anna"));
    // This save, like the one on quitting, must not write the game's present state over the
    // restored file.
    DataManager::SaveDataManager();
    EXPECT_EQ(Files().Read(Save("userdata.bin")), backedUp);
    EXPECT_THAT(InBackup("anna"), testing::Contains("userdata.bin"));
}

TEST_F(Backups, ClearingDeletesTheSavesForGoodButKeepsTheBackupsAndSettings) {
    PlayerPrefs::SetString("EditorName", "anna");
    ASSERT_TRUE(SaveBackup::Backup("anna"));
    SaveBackup::Clear();
    // A save after clearing must write nothing, or the deleted files would come back.
    DataManager::SaveDataManager();
    EXPECT_EQ(SaveBackup::SaveFiles(), std::vector<std::string>());
    EXPECT_FALSE(InBackup("anna").empty());
    EXPECT_EQ(PlayerPrefs::GetString("EditorName"), "anna");
}

TEST_F(Backups, ClearingAFolderTakesItsFilesOnlyAndAMissingFolderIsLeftAlone) {
    const std::string folder = Save("Scratch");
    // Clearing does not go down into subfolders, so Inner and its file stay.
    Files().CreateDirectories(folder + "/Inner");
    Files().Write(folder + "/a.txt", "a");
    Files().Write(folder + "/Inner/b.txt", "b");
    SaveBackup::ClearDirectory(folder);
    EXPECT_FALSE(Files().Exists(folder + "/a.txt"));
    EXPECT_TRUE(Files().Exists(folder + "/Inner/b.txt"));

    // Clearing a folder that does not exist must not create it either.
    SaveBackup::ClearDirectory(Save("Nowhere"));
    EXPECT_FALSE(Files().Exists(Save("Nowhere")));
}

TEST_F(Backups, ACommandMatchesExactly) {
    struct Case {
        std::string command;
        int lerpTime;
        int protect;
    };
    // A lerp time of -1 means that the command did not run, since both values are reset before
    // each case. "z," and "z,x" do run and store 0, having no number to read. "Z,5", "z,1,2" and "
    // f8" fail on the capital, the extra part and the leading space.
    for (const Case& c : {Case{"z,7", 7, 0}, Case{"z,", 0, 0}, Case{"z,x", 0, 0}, Case{"Z,5", -1, 0},
                          Case{"z,1,2", -1, 0}, Case{"f8", -1, 1}, Case{" f8", -1, 0}, Case{"F5", -1, 0}}) {
        PlayerPrefs::SetInt("Merge:LerpTime", -1);
        PlayerPrefs::SetInt("PL:GameProtectFlag", 0);
        Tests::SystemTestLayer::RunCommand(c.command);
        EXPECT_EQ(PlayerPrefs::GetInt("Merge:LerpTime"), c.lerpTime) << c.command;
        EXPECT_EQ(PlayerPrefs::GetInt("PL:GameProtectFlag"), c.protect) << c.command;
    }
    Tests::SystemTestLayer::RunCommand("cf");
    EXPECT_EQ(PlayerPrefs::GetInt("PL:GameProtectFlag"), 0);
}

}  // namespace
}  // namespace Game
