#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/file.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "host/headless/FaultyDisk.h"
#include "host/posix/DiskFileSystem.h"
#include "host/posix/FolderCalls.h"
#include "host/posix/SaveJournal.h"
#include "host/posix/TemporaryDirectory.h"

namespace Host {
namespace {

namespace fs = std::filesystem;
using Call = FolderCalls::Call;

/// Lays interruptions over this thread's calls for as long as it lives.
struct Interrupted {
    explicit Interrupted(FolderCalls::Interrupter interrupter) { FolderCalls::Interrupt(std::move(interrupter)); }
    ~Interrupted() { FolderCalls::Interrupt(nullptr); }
    Interrupted(const Interrupted&) = delete;
    Interrupted& operator=(const Interrupted&) = delete;
};

struct Interruptions {
    const char* Name;
    std::set<Call> Calls;
    int Error = EINTR;
    bool IsAfterTheCall = false;
};

// With every other call of a kind interrupted, or that call taking effect and answering that it was interrupted (as a
// user-space file system can), or the disk asking for it again, the folder opens and locks, every save of one file or
// of several goes in at its first commit, a copy, a file set aside, a removal and a listing are made, a journal left by
// a kill is finished at the next start, and nothing is lost or left behind.
TEST(InterruptedCalls, EveryOtherCallInterruptedLosesNothing) {
    Engine::Log::Force(false);
    const std::vector<Interruptions> cases = {
        {"every kind", {}},
        {"sync", {Call::Sync}},
        {"open", {Call::Open}},
        {"close", {Call::Close}},
        {"rename", {Call::Rename}},
        {"read and write", {Call::Read, Call::Write}},
        {"remove, mkdir and listing", {Call::Unlink, Call::MakeFolder, Call::List}},
        {"status and lock", {Call::Status, Call::Lock}},
        {"after the call",
         {Call::Open, Call::Sync, Call::Close, Call::Rename, Call::Unlink, Call::MakeFolder, Call::Lock},
         EINTR,
         true},
        // But the lock, where it means that another game holds the folder, and a close, which never asks.
        {"asked again",
         {Call::Open, Call::Read, Call::Write, Call::Sync, Call::Rename, Call::Unlink, Call::MakeFolder, Call::Status,
          Call::List},
         EAGAIN},
    };
    const std::vector<std::string> names = {"appdata.bin", "userdata.bin", "weeklymissiondata.bin"};
    for (const Interruptions& how : cases) {
        SCOPED_TRACE(how.Name);
        const TemporaryDirectory scratch;
        const std::string data = scratch.Path() + "/data/saves";
        const Interrupted interrupted(FaultyDisk::InterruptEvery(2, how.Calls, how.Error, how.IsAfterTheCall));
        {
            DiskFileSystem disk(data);
            SaveJournal journal(disk);
            for (const std::string& name : names) {
                journal.Replace(fmt::format("{}/{}", data, name), fmt::format("old {}", name));
            }
            EXPECT_TRUE(journal.Commit(true)) << "a save of several files";
            journal.Replace(data + "/userdata.bin", "new userdata.bin");
            EXPECT_TRUE(journal.Commit(true)) << "a save of one file";
            EXPECT_TRUE(journal.Sync());
            EXPECT_TRUE(disk.Copy(data + "/userdata.bin", data + "/userdatabk.bin"));
            EXPECT_TRUE(disk.SetAside(data + "/appdata.bin", data + "/appdata.bin.unreadable"));
            EXPECT_TRUE(disk.CreateDirectories(data + "/EditLevels/Snapshots"));
            EXPECT_TRUE(disk.Write(data + "/EditLevels/Snapshots/Level_1.webp", "picture"));
            EXPECT_TRUE(disk.Remove(data + "/EditLevels/Snapshots/Level_1.webp"));
            EXPECT_FALSE(disk.Remove(data + "/EditLevels/Snapshots/Level_1.webp")) << "a file that is not there";
            EXPECT_TRUE(disk.Sync());
            EXPECT_EQ(disk.Size(data + "/userdata.bin"), std::string("new userdata.bin").size());
            EXPECT_THAT(disk.List(data), testing::ElementsAre("appdata.bin.unreadable", "userdata.bin",
                                                              "userdatabk.bin", "weeklymissiondata.bin"));
            // A kill once the journal of the next save went in: the start after it finishes that save.
            FaultyDisk faults(disk);
            SaveJournal killed(faults);
            faults.CallFaults[FaultyDisk::Call::Rename] = {2, true};
            killed.Replace(data + "/userdata.bin", "last userdata.bin");
            killed.Replace(data + "/weeklymissiondata.bin", "last weeklymissiondata.bin");
            EXPECT_FALSE(killed.Commit(true));
            EXPECT_FALSE(disk.IsFrozen());
        }
        {
            DiskFileSystem disk(data);
            const SaveJournal restarted(disk);
            EXPECT_EQ(restarted.Read(data + "/userdata.bin"), "last userdata.bin");
            EXPECT_EQ(restarted.Read(data + "/weeklymissiondata.bin"), "last weeklymissiondata.bin");
            EXPECT_EQ(restarted.Read(data + "/userdatabk.bin"), "new userdata.bin");
            EXPECT_FALSE(disk.IsFrozen());
        }
        FolderCalls::Interrupt(nullptr);
        EXPECT_EQ(ReadWholeFile(data + "/userdata.bin"), "last userdata.bin");
        EXPECT_THAT(DiskFileSystem(data).List(data), testing::ElementsAre("appdata.bin.unreadable", "userdata.bin",
                                                                          "userdatabk.bin", "weeklymissiondata.bin"))
            << "no temporary file or journal is left";
    }
}

// Only interruptions are made again: a lock held by another game refuses the start at once, and a call that the disk
// keeps asking for again fails after a few tries instead of holding the game.
TEST(InterruptedCalls, WhatIsNoInterruptionStillFails) {
    Engine::Log::Force(false);
    const TemporaryDirectory scratch;
    const std::string data = scratch.Path() + "/data";
    const DiskFileSystem first(data);
    int locks = 0;
    const auto held = [&locks](int) {
        ++locks;
        errno = EWOULDBLOCK;
        return -1;
    };
    EXPECT_THAT([&] { DiskFileSystem second(data, held); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("another copy of the game is using")));
    EXPECT_EQ(locks, 1);

    DiskFileSystem disk(scratch.Path() + "/other");
    int syncs = 0;
    const Interrupted interrupted([&syncs](Call call) {
        syncs += call == Call::Sync;
        return call == Call::Sync ? FolderCalls::Interruption{EAGAIN} : FolderCalls::Interruption{};
    });
    ASSERT_TRUE(disk.Write(scratch.Path() + "/other/userdata.bin", "bytes"));
    EXPECT_FALSE(disk.Sync());
    // The file's, and its folder's.
    EXPECT_EQ(syncs, 2 * FolderCalls::kAgainTries);

    // A disk that interrupts every try of a call: the game goes on, and the save is held as on any failing disk.
    syncs = 0;
    const Interrupted always([&syncs](Call call) {
        syncs += call == Call::Sync;
        return call == Call::Sync ? FolderCalls::Interruption{EINTR} : FolderCalls::Interruption{};
    });
    ASSERT_TRUE(disk.Write(scratch.Path() + "/other/userdata.bin", "more bytes"));
    EXPECT_FALSE(disk.Sync());
    EXPECT_EQ(syncs, 2 * FolderCalls::kInterruptionTries);
}

// A look that the disk refuses (an I/O error, or an interruption at every try) says nothing of what was looked at: a
// file whose kind is not known is not taken as synced, and the data folder that cannot be looked at for a while holds
// the saves back as any refused change does, told once it lasts, instead of stopping them for the run as a folder moved
// away does. Once the disk answers, the progress goes in.
TEST(InterruptedCalls, ALookThatTheDiskRefusesIsNoAnswer) {
    Engine::Log::Force(false);
    const TemporaryDirectory scratch;
    const std::string data = scratch.Path() + "/saves";
    DiskFileSystem disk(data);
    for (const int error : {EIO, EINTR}) {
        SCOPED_TRACE(std::strerror(error));
        bool isRefused = true;
        const auto refuseLooks = [&](Call call) {
            return call == Call::Status && isRefused ? FolderCalls::Interruption{error} : FolderCalls::Interruption{};
        };
        ASSERT_TRUE(disk.Write(data + "/userdata.bin", "bytes"));
        {
            const Interrupted interrupted(refuseLooks);
            EXPECT_FALSE(disk.Sync()) << "a file and a folder whose kind the disk does not say";
        }
        EXPECT_TRUE(disk.Sync());

        SaveJournal journal(disk);
        const Interrupted interrupted(refuseLooks);
        for (int tries = 0; tries < SaveJournal::kTriesOfALastingFault; ++tries) {
            journal.Replace(data + "/userdata.bin", fmt::format("held {}", tries));
            EXPECT_FALSE(journal.Commit(true));
        }
        EXPECT_FALSE(disk.IsFrozen());
        EXPECT_EQ(journal.LastingWriteFault(), Engine::FileSystem::WriteFault::DiskError);
        EXPECT_THAT(disk.LastFailure(), testing::HasSubstr("stat of " + data));
        isRefused = false;
        EXPECT_TRUE(journal.Commit(true));
        EXPECT_EQ(ReadWholeFile(data + "/userdata.bin"), "held 2");
    }
}

// A rename or a removal that took effect and answered that it was interrupted is done; one whose file another took
// away meanwhile is not.
TEST(InterruptedCalls, ACallThatTookEffectIsDone) {
    const TemporaryDirectory scratch;
    const std::string from = scratch.Path() + "/userdata.bin.tmp";
    const std::string to = scratch.Path() + "/userdata.bin";
    ASSERT_TRUE(DiskFileSystem(scratch.Path()).Write(from, "new"));
    {
        const Interrupted interrupted(FaultyDisk::InterruptEvery(2, {Call::Rename, Call::Unlink}, EINTR, true));
        EXPECT_EQ(FolderCalls::Rename(from.c_str(), to.c_str()), 0);
        EXPECT_EQ(FolderCalls::Remove(to.c_str()), 0);
    }
    EXPECT_FALSE(fs::exists(from));
    EXPECT_FALSE(fs::exists(to));
    EXPECT_NE(FolderCalls::Rename(from.c_str(), to.c_str()), 0);
    EXPECT_EQ(errno, ENOENT);
}

// A rename or a removal that took effect and answered that it was interrupted, after which another file is made at
// the name it took away: the next try leaves that file alone, and the call is done.
TEST(InterruptedCalls, AFileMadeAtTheNameSinceIsLeftAlone) {
    const TemporaryDirectory scratch;
    const std::string from = scratch.Path() + "/userdata.bin.tmp";
    const std::string to = scratch.Path() + "/userdata.bin";
    for (const Call call : {Call::Rename, Call::Unlink}) {
        SCOPED_TRACE(call == Call::Rename ? "rename" : "removal");
        const std::string& name = call == Call::Rename ? from : to;
        ASSERT_TRUE(DiskFileSystem(scratch.Path()).Write(from, "new"));
        ASSERT_TRUE(DiskFileSystem(scratch.Path()).Write(to, "old"));
        bool isInterrupted = false;
        bool isMade = false;
        {
            const Interrupted interrupted([&](Call made) {
                if (isInterrupted && !isMade) {
                    // Made by another writer once the interrupted try had taken effect, before the game's next call.
                    std::ofstream(name) << "another";
                    isMade = true;
                }
                if (made != call || isInterrupted) {
                    return FolderCalls::Interruption{};
                }
                isInterrupted = true;
                return FolderCalls::Interruption{EINTR, true};
            });
            EXPECT_EQ(
                call == Call::Rename ? FolderCalls::Rename(from.c_str(), to.c_str()) : FolderCalls::Remove(to.c_str()),
                0);
        }
        EXPECT_EQ(ReadWholeFile(name), "another");
        if (call == Call::Rename) {
            EXPECT_EQ(ReadWholeFile(to), "new") << "the file moved is not put over by the other";
        }
        fs::remove(from);
        fs::remove(to);
    }
}

}  // namespace
}  // namespace Host
