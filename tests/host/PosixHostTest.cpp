#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <cstring>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>

#include "engine/ports/Ports.h"
#include "host/headless/FaultyDisk.h"
#include "host/posix/DiskFileSystem.h"
#include "host/posix/FolderCalls.h"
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

// A folder that cannot be made says why, not that it is missing: a player looks for the wrong fault otherwise.
TEST(DataFolder, ThatCannotBeMadeSaysWhy) {
    const TemporaryDirectory scratch;
    for (const int error : {EROFS, EACCES, ENOSPC}) {
        SCOPED_TRACE(std::strerror(error));
        FolderCalls::Interrupt([error](FolderCalls::Call call) {
            return call == FolderCalls::Call::MakeFolder ? FolderCalls::Interruption{error}
                                                         : FolderCalls::Interruption{};
        });
        EXPECT_THAT([&] { DiskFileSystem refused(scratch.Path() + "/saves"); },
                    ThrowsMessage<std::runtime_error>(
                        HasSubstr("cannot keep saves in " + scratch.Path() + "/saves: " + std::strerror(error))));
        FolderCalls::Interrupt(nullptr);
    }
    EXPECT_NO_THROW(DiskFileSystem{scratch.Path() + "/saves"});
}

// A lock that the disk cannot take, for whatever reason (a network disk without locks), would let a second game share
// the folder, and the quit of one put its older progress over the other's: it is refused, saying why.
TEST(DataFolder, IsRefusedWhenItCannotBeLocked) {
    const TemporaryDirectory scratch;
    for (const int error : {ENOLCK, EIO, EBADF}) {
        SCOPED_TRACE(std::strerror(error));
        EXPECT_THAT([&] { DiskFileSystem held(scratch.Path(), FaultyDisk::FailingLock(error)); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(std::strerror(error))));
    }
    EXPECT_THAT([&] { DiskFileSystem held(scratch.Path(), FaultyDisk::FailingLock(EWOULDBLOCK)); },
                ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));
    EXPECT_NO_THROW(DiskFileSystem{scratch.Path()});
}

/// Makes the kernel stop every write of this process at a size, part of the way, as a full disk does, while it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &_before);
        _signal = signal(SIGXFSZ, SIG_IGN);
        const struct rlimit limit{bytes, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &_before);
        signal(SIGXFSZ, _signal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    struct rlimit _before{};
    sighandler_t _signal{};
};

TEST(DataFolder, ReportsAFullDiskAndAMissingFile) {
    constexpr rlim_t kRoom = 4096;
    const TemporaryDirectory scratch;
    DiskFileSystem files(scratch.Path());
    const std::string file = scratch.Path() + "/a.bin";
    const std::string copy = scratch.Path() + "/abk.bin";
    const std::string large(3 * kRoom, 'x');
    ASSERT_TRUE(files.Write(file, large));
    ASSERT_TRUE(files.Write(copy, "older"));
    {
        const FileSizeLimit full(kRoom);
        EXPECT_FALSE(files.Write(scratch.Path() + "/b.bin", large));
        EXPECT_FALSE(files.Copy(file, copy));
        // What failed is told, for the line of a backup that cannot be written.
        EXPECT_EQ(files.LastFailure(), "write of " + copy + ".tmp: File too large");
        EXPECT_TRUE(files.Write(scratch.Path() + "/c.bin", "small"));
    }
    EXPECT_EQ(files.Read(copy), "older");
    EXPECT_FALSE(files.Read(scratch.Path() + "/absent"));
    EXPECT_FALSE(files.Rename(scratch.Path() + "/absent", scratch.Path() + "/other"));
    EXPECT_EQ(files.LastFailure(), "rename of " + scratch.Path() + "/absent: No such file or directory");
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
    EXPECT_FALSE(files.Read(record));
    EXPECT_FALSE(ReadWholeFile(record));
    Engine::Log::Force(false);
    SaveJournal game(files);
    EXPECT_FALSE(files.Exists(journal));
    EXPECT_EQ(game.Size(record), kHuge);
    EXPECT_TRUE(game.Replace(record, "new"));
    EXPECT_TRUE(game.Commit(true));
    EXPECT_EQ(files.Read(record), "new");
}

// The lock holds the folder itself, not its name. A folder moved away and put back is the game's own again; one moved
// away for good or removed is made again when the game asks; a copy of it put in its place (as a backup tool puts one
// back) is taken for the game's own while no second game holds it; another's is never written over.
TEST(DataFolder, MovedAwayRemovedOrReplacedWhileTheGameRuns) {
    namespace fs = std::filesystem;
    using Place = Engine::FileSystem::FolderPlace;
    const TemporaryDirectory scratch;
    const std::string folder = scratch.Path() + "/saves";
    const std::string record = folder + "/userdata.bin";
    const auto read = [](const std::string& path) { return ReadWholeFile(path).value_or("(none)"); };
    Engine::Log::Force(false);
    {
        SCOPED_TRACE("moved away and put back");
        DiskFileSystem game(folder);
        ASSERT_TRUE(game.Replace(record, "level 90"));
        fs::rename(folder, folder + ".away");
        EXPECT_FALSE(game.Replace(record, "level 91"));
        EXPECT_EQ(game.Place(), Place::Away);
        fs::rename(folder + ".away", folder);
        EXPECT_TRUE(game.Replace(record, "level 92"));
        EXPECT_EQ(game.Place(), Place::Held);
        EXPECT_FALSE(game.IsFrozen());
        EXPECT_EQ(game.TimesEmptied(), 0);
        EXPECT_EQ(read(record), "level 92");
        EXPECT_THAT([&] { DiskFileSystem second(folder); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));
    }
    for (const bool isRemoved : {false, true}) {
        SCOPED_TRACE(isRemoved ? "removed" : "moved away for good");
        fs::remove_all(folder);
        DiskFileSystem game(folder);
        ASSERT_TRUE(game.Replace(record, "level 90"));
        isRemoved ? static_cast<void>(fs::remove_all(folder)) : fs::rename(folder, folder + ".gone");
        EXPECT_FALSE(game.Replace(record, "level 91"));
        EXPECT_EQ(game.Place(), Place::Away);
        ASSERT_TRUE(game.MakeFolderAgain());
        EXPECT_EQ(game.TimesEmptied(), 1);
        EXPECT_TRUE(game.Replace(record, "level 91"));
        EXPECT_TRUE(game.Sync());
        EXPECT_EQ(read(record), "level 91");
        EXPECT_THAT([&] { DiskFileSystem second(folder); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));
        fs::remove_all(folder + ".gone");
    }
    // A copy holding what the game last put there, with a second game on it or not; another player's folder.
    enum class Put { Copy, CopyASecondGameHolds, Others };
    for (const Put put : {Put::Copy, Put::CopyASecondGameHolds, Put::Others}) {
        SCOPED_TRACE(static_cast<int>(put));
        fs::remove_all(folder);
        fs::remove_all(folder + ".old");
        DiskFileSystem game(folder);
        ASSERT_TRUE(game.Replace(record, "level 90"));
        ASSERT_TRUE(game.Replace(folder + "/mergedata.bin", "merge 7"));
        fs::rename(folder, folder + ".old");
        fs::copy(folder + ".old", folder);
        if (put == Put::Others) {
            std::ofstream(record, std::ios::trunc) << "another player";
        }
        std::optional<DiskFileSystem> second;
        if (put == Put::CopyASecondGameHolds) {
            second.emplace(folder);
        }
        const bool isOwn = put == Put::Copy;
        // What the game reads from a folder in its place, before any change looks at it, vouches for nothing.
        EXPECT_EQ(game.Read(record), put == Put::Others ? "another player" : "level 90");
        EXPECT_EQ(game.Replace(record, "level 91"), isOwn);
        EXPECT_EQ(game.Place(), isOwn ? Place::Held : Place::Taken);
        EXPECT_EQ(read(record), isOwn ? "level 91" : put == Put::Others ? "another player" : "level 90");
        EXPECT_EQ(read(folder + ".old/userdata.bin"), "level 90");
        EXPECT_FALSE(game.IsFrozen());
        if (isOwn) {
            EXPECT_THAT([&] { DiskFileSystem other(folder); },
                        ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));
        } else {
            // Its own folder back, the game goes on there.
            second.reset();
            fs::remove_all(folder);
            fs::rename(folder + ".old", folder);
            EXPECT_TRUE(game.Replace(record, "level 92"));
            EXPECT_EQ(game.Place(), Place::Held);
            EXPECT_EQ(read(record), "level 92");
        }
    }
}

// A folder at the data folder's path is the game's own only where it is the one that the game holds, a copy of it (it
// carries the folder's mark, which a folder of an older version gets at its start), or empty. Into a folder of the
// user's, or a link to one, nothing at all is written: no save, no temporary file, no mark, nothing set aside.
TEST(DataFolder, InItsPlaceOnlyACopyOfItOrAnEmptyFolderIsTaken) {
    namespace fs = std::filesystem;
    using Place = Engine::FileSystem::FolderPlace;
    const TemporaryDirectory scratch;
    const std::string folder = scratch.Path() + "/saves";
    const std::string notes = scratch.Path() + "/notes";
    const std::string record = folder + "/userdata.bin";
    const auto names = [](const std::string& path) {
        std::set<std::string> found;
        for (const auto& entry : fs::directory_iterator(path)) {
            found.insert(entry.path().filename().string());
        }
        return found;
    };
    enum class Put { UsersFolder, LinkToUsersFolder, Empty, Copy };
    Engine::Log::Force(false);
    for (const Put put : {Put::UsersFolder, Put::LinkToUsersFolder, Put::Empty, Put::Copy}) {
        SCOPED_TRACE(static_cast<int>(put));
        fs::remove_all(folder);
        fs::remove_all(folder + ".old");
        fs::remove_all(notes);
        // A folder that an older version saved in, which has no mark yet: the player's own at its start.
        fs::create_directory(folder);
        std::ofstream(record) << "level 90";
        DiskFileSystem game(folder);
        ASSERT_TRUE(fs::is_regular_file(folder + "/" + DiskFileSystem::kMarkName));
        EXPECT_EQ(game.List(folder), std::vector<std::string>{"userdata.bin"}) << "the mark is no save";
        ASSERT_EQ(game.Read(record), "level 90");
        fs::rename(folder, folder + ".old");
        if (put == Put::Copy) {
            fs::copy(folder + ".old", folder);
        } else {
            const std::string users = put == Put::LinkToUsersFolder ? notes : folder;
            fs::create_directory(users);
            if (put != Put::Empty) {
                std::ofstream(users + "/notes.txt") << "my notes";
            }
            if (put == Put::LinkToUsersFolder) {
                fs::create_directory_symlink(notes, folder);
            }
        }
        const bool isOwn = put == Put::Copy || put == Put::Empty;
        EXPECT_EQ(game.Replace(record, "level 91"), isOwn);
        EXPECT_EQ(game.Replace(folder + "/mergedata.bin", "merge 7"), isOwn);
        EXPECT_EQ(game.Copy(record, folder + "/userdatabk.bin"), isOwn);
        EXPECT_EQ(game.Place(), isOwn ? Place::Held : Place::Taken);
        if (isOwn) {
            EXPECT_EQ(ReadWholeFile(record), "level 91");
            EXPECT_TRUE(fs::is_regular_file(folder + "/" + DiskFileSystem::kMarkName)) << "an empty one gets the mark";
            EXPECT_EQ(game.TimesEmptied(), put == Put::Empty ? 1 : 0);
        } else {
            EXPECT_EQ(names(put == Put::LinkToUsersFolder ? notes : folder), std::set<std::string>{"notes.txt"});
            EXPECT_EQ(ReadWholeFile((put == Put::LinkToUsersFolder ? notes : folder) + "/notes.txt"), "my notes");
            // The game's own back, it goes on there.
            fs::remove_all(folder);
            fs::rename(folder + ".old", folder);
            EXPECT_TRUE(game.Replace(record, "level 92"));
            EXPECT_EQ(game.Place(), Place::Held);
        }
    }
    // Until the folder that the game holds has its mark (a disk that refused it since the start), a copy has none
    // either, and is told by what the game put there; a folder of the user's is not.
    for (const Put put : {Put::Copy, Put::UsersFolder}) {
        SCOPED_TRACE(static_cast<int>(put));
        fs::remove_all(folder);
        fs::remove_all(folder + ".old");
        FolderCalls::Interrupt([](FolderCalls::Call call) {
            return call == FolderCalls::Call::Rename ? FolderCalls::Interruption{EROFS} : FolderCalls::Interruption{};
        });
        DiskFileSystem game(folder);
        EXPECT_TRUE(game.Write(record, "level 90"));
        FolderCalls::Interrupt(nullptr);
        ASSERT_FALSE(fs::exists(folder + "/" + DiskFileSystem::kMarkName));
        fs::rename(folder, folder + ".old");
        fs::create_directory(folder);
        std::ofstream(folder + (put == Put::Copy ? "/userdata.bin" : "/notes.txt")) << "level 90";
        EXPECT_EQ(game.Replace(record, "level 91"), put == Put::Copy);
        EXPECT_EQ(fs::exists(folder + "/" + DiskFileSystem::kMarkName), put == Put::Copy);
    }
}

// A file that a read does not find, while the folder that the game holds is not at its path, is not known to be
// missing: it may be in that folder, moved away, removed or gone with its disk. In the folder held it is missing.
TEST(DataFolder, AReadWhileTheFolderIsAwayIsNoFileThatIsMissing) {
    namespace fs = std::filesystem;
    Engine::Log::Force(false);
    enum class Away { None, Moved, Removed, DiskGone };
    for (const Away away : {Away::None, Away::Moved, Away::Removed, Away::DiskGone}) {
        SCOPED_TRACE(static_cast<int>(away));
        const TemporaryDirectory scratch;
        const std::string mount = scratch.Path() + "/disk";
        const std::string folder = mount + "/saves";
        fs::create_directory(mount);
        FolderCalls::LayDisks({mount});
        {
            DiskFileSystem disk(folder);
            SaveJournal files(disk);
            ASSERT_TRUE(files.Replace(folder + "/userdata.bin", "level 90"));
            ASSERT_TRUE(files.Commit(true));
            if (away == Away::Moved) {
                fs::rename(folder, folder + ".old");
            } else if (away == Away::Removed) {
                fs::remove_all(folder);
            } else if (away == Away::DiskGone) {
                // Lazily unmounted: the path leads to the empty mount point on the disk beneath.
                fs::rename(mount, mount + ".off");
                FolderCalls::LayDisks({mount + ".off"});
                fs::create_directory(mount);
            }
            const Engine::FileSystem::ReadResult album = files.ReadSteadily(folder + "/cardpackdata.bin");
            EXPECT_FALSE(album.Bytes);
            EXPECT_FALSE(album.IsRefused);
            EXPECT_EQ(album.IsAway, away != Away::None);
            EXPECT_EQ(files.ReadOnce(folder + "/userdata.bin").IsAway, away != Away::None);
        }
        FolderCalls::LayDisks({});
    }
}

// A folder whose disk went with it (a removable or network disk, unmounted while the game runs) is never made again on
// the disk beneath, wherever the disk was mounted: the game holds what it has, says why, and writes it all into the
// player's folder once the disk is back, as the very same disk or as another device.
TEST(DataFolder, GoneWithItsDiskIsWaitedForAndNeverMadeOnTheDiskBeneath) {
    namespace fs = std::filesystem;
    using Fault = Engine::FileSystem::WriteFault;
    using Place = Engine::FileSystem::FolderPlace;
    Engine::Log::Force(false);
    for (const bool isMountedAtTheFolder : {false, true}) {
        for (const bool isBackAsAnotherDevice : {false, true}) {
            SCOPED_TRACE(fmt::format("mounted at the {}, back as {}", isMountedAtTheFolder ? "folder" : "parent",
                                     isBackAsAnotherDevice ? "another device" : "the same one"));
            const TemporaryDirectory scratch;
            const std::string mount = scratch.Path() + (isMountedAtTheFolder ? "/saves" : "/disk");
            const std::string folder = isMountedAtTheFolder ? mount : mount + "/saves";
            const std::string record = folder + "/userdata.bin";
            fs::create_directory(mount);
            FolderCalls::LayDisks({mount});
            {
                DiskFileSystem disk(folder);
                SaveJournal files(disk);
                ASSERT_TRUE(files.Replace(record, "coins 3001"));
                ASSERT_TRUE(files.Commit(true));
                // Lazily unmounted: the path leads to the empty mount point on the disk beneath.
                fs::rename(mount, mount + ".off");
                FolderCalls::LayDisks({mount + ".off"});
                fs::create_directory(mount);
                files.Replace(record, "coins 3013");
                int frames = 0;
                for (; frames < 60 * 20; ++frames) {
                    EXPECT_FALSE(files.Commit());
                    if (frames == 60 * 10) {
                        EXPECT_FALSE(files.MakeFolderAgain()) << "leaving does not make it either";
                        EXPECT_FALSE(files.Sync());
                    }
                }
                EXPECT_EQ(disk.Place(), Place::DiskGone);
                EXPECT_EQ(files.LastingWriteFault(), Fault::DiskGone);
                EXPECT_TRUE(fs::is_empty(mount)) << "nothing is made on the disk beneath";
                // Mounted again: the very same disk, or the same files on a disk anew (as another loop device).
                fs::remove(mount);
                if (isBackAsAnotherDevice) {
                    fs::copy(mount + ".off", mount, fs::copy_options::recursive);
                    FolderCalls::LayDisks({mount + ".off", mount});
                } else {
                    fs::rename(mount + ".off", mount);
                    FolderCalls::LayDisks({mount});
                }
                EXPECT_TRUE(files.Commit(true));
                EXPECT_EQ(files.HeldWriteFault(), Fault::None);
                EXPECT_EQ(disk.Place(), Place::Held);
                EXPECT_EQ(ReadWholeFile(record), "coins 3013");
            }
            FolderCalls::LayDisks({});
        }
    }
}

// A folder away is waited for a few tries without a word, as one moved away for a moment is put back; then it is made
// again, and everything that the game holds goes there in one commit. Leaving makes it again at once; a sync alone (a
// purchase's) waits. Another's folder in its place is told at once.
TEST(DataFolder, AFolderAwayIsWaitedForAndThenMadeAgainWithEverythingTheGameHolds) {
    namespace fs = std::filesystem;
    using Fault = Engine::FileSystem::WriteFault;
    const TemporaryDirectory scratch;
    DiskFileSystem disk(scratch.Path() + "/saves");
    SaveJournal files(disk);
    const std::string folder = disk.DataDirectory();
    const std::string user = folder + "/userdata.bin";
    const std::string merge = folder + "/mergedata.bin";
    ASSERT_TRUE(files.Replace(user, "level 90"));
    ASSERT_TRUE(files.Commit(true));
    int writtenAgain = 0;
    Engine::FileSystem::WhenEmptied() = [&] {
        ++writtenAgain;
        files.Replace(merge, "merge 7");
    };
    Engine::Log::Force(false);
    fs::remove_all(folder);
    files.Replace(user, "level 91");
    int frames = 0;
    for (; !files.Commit() && frames < 60 * 20; ++frames) {
        ASSERT_EQ(files.LastingWriteFault(), Fault::None) << "frame " << frames;
    }
    EXPECT_GT(frames, 60 * (SaveJournal::kTriesOfAFolderAway - 1));
    EXPECT_LT(frames, 60 * (SaveJournal::kTriesOfAFolderAway + 1) + 10);
    EXPECT_EQ(writtenAgain, 1);
    EXPECT_EQ(ReadWholeFile(user), "level 91");
    EXPECT_EQ(ReadWholeFile(merge), "merge 7");

    fs::remove_all(folder);
    files.Replace(user, "level 92");
    EXPECT_FALSE(files.Commit());
    EXPECT_FALSE(files.Sync()) << "a sync alone does not make the folder again";
    EXPECT_TRUE(files.MakeFolderAgain());
    EXPECT_TRUE(files.Sync());
    EXPECT_EQ(writtenAgain, 2);
    EXPECT_EQ(ReadWholeFile(user), "level 92");
    EXPECT_EQ(ReadWholeFile(merge), "merge 7");

    // A folder that cannot be made again is told with why.
    fs::remove_all(folder);
    files.Replace(user, "level 93");
    FolderCalls::Interrupt([](FolderCalls::Call call) {
        return call == FolderCalls::Call::MakeFolder ? FolderCalls::Interruption{EROFS} : FolderCalls::Interruption{};
    });
    for (int frame = 0; frame < 60 * 20 && files.LastingWriteFault() == Fault::None; ++frame) {
        files.Commit();
    }
    FolderCalls::Interrupt(nullptr);
    EXPECT_EQ(files.LastingWriteFault(), Fault::ReadOnly);
    EXPECT_TRUE(files.MakeFolderAgain());
    EXPECT_TRUE(files.Sync());
    EXPECT_EQ(files.LastingWriteFault(), Fault::None);

    fs::rename(folder, folder + ".old");
    fs::create_directory(folder);
    std::ofstream(user) << "another player";
    files.Replace(user, "level 93");
    EXPECT_FALSE(files.Commit());
    EXPECT_EQ(files.LastingWriteFault(), Fault::Taken);
    EXPECT_EQ(ReadWholeFile(user), "another player");
    Engine::FileSystem::WhenEmptied() = nullptr;
}

// A full disk reported at the sync of one file is the fault, whatever the later paths of the same sync answer.
TEST(DataFolder, ASyncSaysTheErrorOfTheCallThatFailed) {
    const TemporaryDirectory scratch;
    DiskFileSystem files(scratch.Path() + "/saves");
    ASSERT_TRUE(files.Write(files.DataDirectory() + "/a.bin", "a"));
    ASSERT_TRUE(files.Write(files.DataDirectory() + "/b.bin", "b"));
    std::filesystem::remove(files.DataDirectory() + "/b.bin");
    for (const int error : {ENOSPC, EDQUOT}) {
        SCOPED_TRACE(std::strerror(error));
        FolderCalls::Interrupt([error](FolderCalls::Call call) {
            return call == FolderCalls::Call::Sync ? FolderCalls::Interruption{error} : FolderCalls::Interruption{};
        });
        errno = 0;
        EXPECT_FALSE(files.Sync());
        EXPECT_EQ(errno, error);
        EXPECT_THAT(files.LastFailure(), HasSubstr(std::strerror(error)));
        FolderCalls::Interrupt(nullptr);
    }
    EXPECT_TRUE(files.Sync());
}

// An I/O error on the folder's own open at the start may pass, as an interruption does.
TEST(DataFolder, AnIOErrorThatPassesAtTheFoldersOpenIsNoRefusal) {
    const TemporaryDirectory scratch;
    const std::string folder = scratch.Path() + "/saves";
    for (const int failing : {1, 2, 3}) {
        SCOPED_TRACE(failing);
        int opens = 0;
        FolderCalls::Interrupt([&](FolderCalls::Call call) {
            return call == FolderCalls::Call::Open && opens++ < failing ? FolderCalls::Interruption{EIO}
                                                                        : FolderCalls::Interruption{};
        });
        if (failing < 3) {
            EXPECT_NO_THROW(DiskFileSystem{folder});
        } else {
            EXPECT_THAT([&] { DiskFileSystem files(folder); },
                        ThrowsMessage<std::runtime_error>(HasSubstr("Input/output error")));
        }
        FolderCalls::Interrupt(nullptr);
    }
}

// A damaged file is set aside by its name: a link is renamed as a link, and what it leads to is neither read, which a
// huge file would not survive, nor copied into the folder. The journal hands the rename straight to the disk.
TEST(DataFolder, AFileIsSetAsideByItsNameAlone) {
    const TemporaryDirectory scratch;
    DiskFileSystem disk(scratch.Path() + "/saves");
    SaveJournal files(disk);
    const std::string outside = scratch.Path() + "/outside.bin";
    const std::string record = disk.DataDirectory() + "/mergedata.bin";
    std::filesystem::create_symlink(outside, record);
    {
        std::ofstream(outside) << "x";
    }
    std::error_code error;
    std::filesystem::resize_file(outside, std::uintmax_t{15} << 40, error);
    if (error) {
        GTEST_SKIP() << "this disk holds no sparse file of 15 TiB";
    }
    EXPECT_TRUE(files.SetAside(record, record + ".unreadable"));
    EXPECT_FALSE(files.HasChanges());
    EXPECT_TRUE(std::filesystem::is_symlink(record + ".unreadable"));
    EXPECT_EQ(std::filesystem::read_symlink(record + ".unreadable"), outside);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(record)));
}

// A link in the data folder to a folder elsewhere (the level editor's, say) leads no file out of the data folder.
TEST(DataFolder, NothingIsWrittenOutsideThroughALinkedFolder) {
    const TemporaryDirectory scratch;
    DiskFileSystem files(scratch.Path() + "/saves");
    const std::string outside = scratch.Path() + "/elsewhere";
    std::filesystem::create_directory(outside);
    std::filesystem::create_directory_symlink(outside, files.DataDirectory() + "/EditLevels");
    Engine::Log::Force(false);
    EXPECT_FALSE(files.CreateDirectories(files.DataDirectory() + "/EditLevels/"));
    EXPECT_FALSE(files.Replace(files.DataDirectory() + "/EditLevels/Level_1.json", "{}"));
    EXPECT_TRUE(std::filesystem::is_empty(outside));
    EXPECT_FALSE(files.IsFrozen());
    EXPECT_TRUE(files.CreateDirectories(files.DataDirectory() + "/Own/Deeper"));
    EXPECT_TRUE(files.Replace(files.DataDirectory() + "/Own/Deeper/Level_1.json", "{}"));
}

// A record's name may hold a link when a kill comes between the journal and the files: the next start finishes the
// file by renaming it over the link, as a save would have, and what the link leads to is left as it was.
TEST(DataFolder, AJournalFinishesAFileWhoseNameIsALink) {
    const TemporaryDirectory scratch;
    DiskFileSystem disk(scratch.Path() + "/saves");
    const std::string outside = scratch.Path() + "/outside.bin";
    const std::string record = disk.DataDirectory() + "/userdata.bin";
    const std::string other = disk.DataDirectory() + "/mergedata.bin";
    std::ofstream(outside) << "outside";
    std::filesystem::create_symlink(outside, record);
    ASSERT_TRUE(disk.Write(other, "old merge"));
    Engine::Log::Force(false);
    {
        FaultyDisk faults(disk);
        // The journal goes in, and then the disk refuses every file, as a kill there would leave them.
        faults.BeforeRename = [&](const std::string&, const std::string& to) {
            if (!to.ends_with(SaveJournal::kFileName)) {
                faults.Failure = FaultyDisk::Fault::ReadOnly;
            }
        };
        SaveJournal files(faults);
        files.Replace(record, "new user");
        files.Replace(other, "new merge");
        files.Commit(true);
        ASSERT_TRUE(std::filesystem::exists(disk.DataDirectory() + "/" + SaveJournal::kFileName));
    }
    const SaveJournal restarted(disk);
    EXPECT_FALSE(restarted.HasChanges());
    EXPECT_FALSE(std::filesystem::is_symlink(record));
    EXPECT_EQ(ReadWholeFile(record), "new user");
    EXPECT_EQ(ReadWholeFile(other), "new merge");
    EXPECT_EQ(ReadWholeFile(outside), "outside");
    EXPECT_FALSE(std::filesystem::exists(disk.DataDirectory() + "/" + SaveJournal::kFileName));
}

// A journal left on the disk for a file that refuses its content (a folder in its place) must not keep a folder put at
// the journal's name from being cleared away: the journal goes in again, the other files with it, and once the file can
// take its content the whole save is there. Nothing is told, as the disk never refused anything.
TEST(DataFolder, AFolderAtTheJournalIsSetAsideThoughAFileWaitsInIt) {
    namespace fs = std::filesystem;
    using Fault = Engine::FileSystem::WriteFault;
    const TemporaryDirectory scratch;
    DiskFileSystem disk(scratch.Path() + "/saves");
    SaveJournal files(disk);
    const std::string folder = disk.DataDirectory();
    const std::string user = folder + "/userdata.bin";
    const std::string merge = folder + "/mergedata.bin";
    const std::string journal = folder + "/" + SaveJournal::kFileName;
    Engine::Log::Force(false);
    fs::create_directories(user + "/in the way");
    files.Replace(user, "level 90");
    files.Replace(merge, "merge 7");
    EXPECT_FALSE(files.Commit(true));
    ASSERT_TRUE(fs::is_regular_file(journal)) << "the user record waits in the journal";

    fs::remove(journal);
    fs::create_directories(journal + "/the user's");
    files.Replace(merge, "merge 8");
    EXPECT_FALSE(files.Commit(true)) << "the user record still waits";
    EXPECT_TRUE(fs::is_regular_file(journal));
    EXPECT_TRUE(fs::exists(journal + ".aside/the user's"));
    EXPECT_EQ(ReadWholeFile(merge), "merge 8");
    EXPECT_EQ(files.HeldWriteFault(), Fault::None);

    fs::remove_all(user);
    fs::remove(journal);
    fs::create_directories(journal + "/the user's");
    files.Replace(merge, "merge 9");
    EXPECT_TRUE(files.Commit(true));
    EXPECT_EQ(ReadWholeFile(user), "level 90");
    EXPECT_EQ(ReadWholeFile(merge), "merge 9");
    EXPECT_FALSE(fs::exists(journal));
    EXPECT_TRUE(fs::exists(journal + ".aside2/the user's"));
    EXPECT_EQ(files.HeldWriteFault(), Fault::None);
}

// A folder put back at a temporary name at every start is set aside each time, and only the newest few are kept.
TEST(DataFolder, OnlyTheNewestFoldersSetAsideAreKept) {
    const TemporaryDirectory scratch;
    DiskFileSystem files(scratch.Path());
    const std::string temporary = scratch.Path() + "/userdata.bin.tmp";
    Engine::Log::Force(false);
    for (int start = 1; start <= 6; ++start) {
        std::filesystem::create_directory(temporary);
        std::ofstream(temporary + "/start") << start;
        ASSERT_TRUE(files.Replace(scratch.Path() + "/userdata.bin", "record"));
    }
    std::vector<std::string> asides;
    for (const auto& entry : std::filesystem::directory_iterator(scratch.Path())) {
        if (entry.is_directory()) {
            asides.push_back(entry.path().filename().string());
        }
    }
    std::ranges::sort(asides);
    EXPECT_EQ(asides, (std::vector<std::string>{"userdata.bin.tmp.aside4", "userdata.bin.tmp.aside5",
                                                "userdata.bin.tmp.aside6"}));
    EXPECT_EQ(ReadWholeFile(temporary + ".aside6/start"), "6");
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
