#include <gmock/gmock.h>

#include <filesystem>

#include "engine/ports/Ports.h"
#include "host/posix/DiskFileSystem.h"
#include "host/posix/Installation.h"
#include "host/posix/SaveJournal.h"
#include "host/posix/TemporaryDirectory.h"

namespace Host {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(DataFolder, BelongsToOneCopyOfTheGameAtATime) {
    const TemporaryDirectory scratch;
    const std::string folder = scratch.Path() + "/not/yet/there";
    {
        const DiskFileSystem first(folder);
        EXPECT_THAT([&] { DiskFileSystem second(folder); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));
    }
    EXPECT_NO_THROW(DiskFileSystem{folder});
}

TEST(DataFolder, ReportsAFullDiskAndAMissingFile) {
    const TemporaryDirectory scratch;
    DiskFileSystem files(scratch.Path());
    EXPECT_FALSE(files.Write("/dev/full", "bytes"));
    EXPECT_FALSE(files.Read(scratch.Path() + "/absent"));
    EXPECT_FALSE(files.Rename(scratch.Path() + "/absent", scratch.Path() + "/other"));
}

TEST(DataFolder, CopiesAFileOverAnotherAndNothingWhenItIsMissing) {
    const TemporaryDirectory scratch;
    DiskFileSystem files(scratch.Path());
    const std::string file = scratch.Path() + "/a.bin";
    const std::string copy = scratch.Path() + "/abk.bin";
    files.Write(file, "new");
    files.Write(copy, "an older copy, and longer");
    EXPECT_TRUE(files.Copy(file, copy));
    EXPECT_EQ(files.Read(copy), "new");
    EXPECT_FALSE(files.Copy(scratch.Path() + "/absent", copy));
    EXPECT_EQ(files.Read(copy), "new");
    EXPECT_THAT(files.List(scratch.Path()), testing::UnorderedElementsAre("a.bin", "abk.bin"));
}

TEST(DataFolder, ListsOnlyTheFilesDirectlyInAFolder) {
    const TemporaryDirectory scratch;
    DiskFileSystem files(scratch.Path());
    files.CreateDirectories(scratch.Path() + "/Backup/anna");
    files.Write(scratch.Path() + "/b.bin", "b");
    files.Write(scratch.Path() + "/a.bin", "a");
    files.Write(scratch.Path() + "/Backup/anna/c.bin", "c");
    EXPECT_THAT(files.List(scratch.Path()), testing::IsSupersetOf({"a.bin", "b.bin"}));
    EXPECT_THAT(files.List(scratch.Path()), testing::Not(testing::Contains("Backup")));
    EXPECT_EQ(files.List(scratch.Path() + "/Backup/anna"), std::vector<std::string>{"c.bin"});
    EXPECT_EQ(files.List(scratch.Path() + "/absent"), std::vector<std::string>());
}

// A file far past any save's size, as a damaged disk can leave one, is told by its size and never read into memory: a
// journal of that size is left out, and a file written over one takes its new content.
TEST(DataFolder, AFileFarPastAnySavesSizeIsNeverRead) {
    const TemporaryDirectory scratch;
    DiskFileSystem files(scratch.Path());
    const std::string journal = scratch.Path() + "/" + SaveJournal::kFileName;
    const std::string record = scratch.Path() + "/userdata.bin";
    constexpr std::uintmax_t kHuge = std::uintmax_t{15} << 40;
    for (const std::string& path : {journal, record}) {
        files.Write(path, "");
        std::error_code error;
        std::filesystem::resize_file(path, kHuge, error);
        if (error) {
            GTEST_SKIP() << "this disk holds no sparse file of 15 TiB";
        }
    }
    EXPECT_EQ(files.Size(record), kHuge);
    EXPECT_FALSE(files.Size(scratch.Path() + "/absent"));
    Engine::Log::Force(false);
    SaveJournal game(files);
    EXPECT_FALSE(files.Exists(journal));
    EXPECT_EQ(game.Size(record), kHuge);
    EXPECT_TRUE(game.Replace(record, "new"));
    EXPECT_TRUE(game.Commit(true));
    EXPECT_EQ(files.Read(record), "new");
}

TEST(SettingsFile, OverridesWhatItNamesAndIsNamedWhenBroken) {
    const TemporaryDirectory scratch;
    DiskFileSystem files(scratch.Path());
    const std::string path = scratch.Path() + "/settings.json";
    Engine::Settings settings = Installation::ShippedSettings();
    const std::string key = settings.Text("save_key");
    ASSERT_EQ(key.size(), 14);

    files.Write(path, R"({"app_id": "mine"})");
    Installation::MergeSettingsFile(settings, path);
    EXPECT_EQ(settings.Text("app_id"), "mine");
    EXPECT_EQ(settings.Text("save_key"), key);

    files.Write(path, R"({"app_id": )");
    EXPECT_THAT([&] { Installation::MergeSettingsFile(settings, path); },
                ThrowsMessage<std::runtime_error>(HasSubstr(path)));
}

}  // namespace
}  // namespace Host
