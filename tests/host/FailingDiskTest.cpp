#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "host/headless/FaultyDisk.h"
#include "host/posix/DiskFileSystem.h"
#include "host/posix/SaveJournal.h"
#include "host/posix/TemporaryDirectory.h"

namespace Host {
namespace {

namespace fs = std::filesystem;

/// A save of three files, the middle one far larger than the others, as the user record is beside the small ones.
const std::vector<std::string> kNames = {"appdata.bin", "userdata.bin", "weeklymissiondata.bin"};

std::vector<std::string> Save(char mark) {
    return {std::string(120, mark), std::string(3000, mark), std::string(60, mark)};
}

/// What the files of the save hold as `files` shows them: "old", "new", or the names of each file's content when the
/// save is split.
std::string HeldBy(const Engine::FileSystem& files, const std::string& data) {
    std::string held;
    for (size_t file = 0; file < kNames.size(); ++file) {
        const std::optional<std::string> bytes = files.Read(data + "/" + kNames[file]);
        const std::string which = bytes == Save('o')[file] ? "old" : bytes == Save('n')[file] ? "new" : "damaged";
        held += (held.empty() ? "" : " ") + which;
    }
    return held == "old old old" ? "old" : held == "new new new" ? "new" : held;
}

/// A save made on a disk that fails as `fail` makes it, with a folder at the journal's name or not, then a kill, and a
/// start on the disk as it is.
struct Outcome {
    std::string AfterTheKill;
    std::string InMemory;
    std::string OnceTheDiskIsBack;
};

Outcome SaveOnAFailingDisk(const std::function<void(FaultyDisk&)>& fail, bool isFolderAtJournal) {
    const TemporaryDirectory scratch;
    const std::string data = scratch.Path() + "/data";
    Outcome run;
    {
        DiskFileSystem disk(data);
        for (size_t file = 0; file < kNames.size(); ++file) {
            disk.Replace(data + "/" + kNames[file], Save('o')[file]);
        }
        if (isFolderAtJournal) {
            fs::create_directory(data + "/" + SaveJournal::kFileName);
        }
        FaultyDisk faults(disk);
        SaveJournal journal(faults);
        fail(faults);
        for (size_t file = 0; file < kNames.size(); ++file) {
            journal.Replace(data + "/" + kNames[file], Save('n')[file]);
        }
        journal.Commit(true);
        run.InMemory = HeldBy(journal, data);
    }
    {
        DiskFileSystem disk(data);
        FaultyDisk faults(disk);
        fail(faults);
        SaveJournal restarted(faults);
        run.AfterTheKill = HeldBy(restarted, data);
        faults.RoomLeft.reset();
        faults.WritesLeft.reset();
        restarted.Commit(true);
        restarted.Replace(data + "/" + kNames[1], Save('n')[1]);
        restarted.Replace(data + "/" + kNames[0], Save('n')[0]);
        restarted.Replace(data + "/" + kNames[2], Save('n')[2]);
        // A call that fails once fails the first commit of this run too; the game tries again a while later.
        EXPECT_TRUE(restarted.Commit(true) || restarted.Commit(true));
    }
    const DiskFileSystem disk(data);
    run.OnceTheDiskIsBack = HeldBy(disk, data);
    return run;
}

// Whatever write the disk refuses, however little room it has, and whichever rename or sync fails once, a save goes in
// whole or not at all: the last whole save stays on the disk, the game plays on with the new one, and saves it whole
// once the disk takes it. So too with a folder at the journal's name, where the files must not go one by one while the
// disk fails.
TEST(FailingDisk, ASaveIsWholeOrNotMade) {
    Engine::Log::Force(false);
    std::vector<std::function<void(FaultyDisk&)>> faults;
    std::vector<std::string> names;
    for (std::uintmax_t room = 0; room < 12000; room += 250) {
        faults.emplace_back([room](FaultyDisk& disk) { disk.RoomLeft = room; });
        names.push_back(fmt::format("{} bytes of room", room));
    }
    for (int writes = 0; writes < 8; ++writes) {
        faults.emplace_back([writes](FaultyDisk& disk) { disk.WritesLeft = writes; });
        names.push_back(fmt::format("an I/O error from write {} on", writes + 1));
    }
    // A rename or a sync that fails once, in the save's commit or at the start after it, which finishes the save.
    for (const auto& [call, name] :
         {std::pair(FaultyDisk::Call::Rename, "rename"), std::pair(FaultyDisk::Call::Sync, "sync")}) {
        for (int nth = 1; nth <= 8; ++nth) {
            faults.emplace_back([call, nth](FaultyDisk& disk) { disk.CallFaults[call] = {nth, false}; });
            names.push_back(fmt::format("an I/O error at {} {} alone", name, nth));
        }
    }
    for (const bool isFolderAtJournal : {false, true}) {
        for (size_t fault = 0; fault < faults.size(); ++fault) {
            SCOPED_TRACE(names[fault] + (isFolderAtJournal ? ", a folder at the journal's name" : ""));
            const Outcome run = SaveOnAFailingDisk(faults[fault], isFolderAtJournal);
            EXPECT_THAT(run.AfterTheKill, testing::AnyOf("old", "new"));
            EXPECT_EQ(run.InMemory, "new");
            EXPECT_EQ(run.OnceTheDiskIsBack, "new");
        }
    }
}

// A folder or a FIFO at the journal's own name would refuse every journal, and with it every save of several files:
// it is cleared away, the folder kept whole beside, and the save goes through the journal.
TEST(FailingDisk, WhatStandsAtTheJournalsNameIsClearedAway) {
    Engine::Log::Force(false);
    for (const bool isFolder : {true, false}) {
        SCOPED_TRACE(isFolder ? "a folder" : "a FIFO");
        const TemporaryDirectory scratch;
        const std::string data = scratch.Path() + "/data";
        const std::string journalPath = data + "/" + SaveJournal::kFileName;
        DiskFileSystem disk(data);
        for (size_t file = 0; file < kNames.size(); ++file) {
            disk.Replace(data + "/" + kNames[file], Save('o')[file]);
        }
        if (isFolder) {
            fs::create_directory(journalPath);
            std::ofstream(journalPath + "/inside") << "kept";
        } else {
            ASSERT_EQ(mkfifo(journalPath.c_str(), 0600), 0);
        }
        std::vector<std::pair<std::string, std::string>> renames;
        FaultyDisk faults(disk);
        faults.BeforeRename = [&](const std::string& from, const std::string& to) { renames.emplace_back(from, to); };
        SaveJournal journal(faults);
        for (size_t file = 0; file < kNames.size(); ++file) {
            journal.Replace(data + "/" + kNames[file], Save('n')[file]);
        }
        EXPECT_TRUE(journal.Commit(true));
        EXPECT_EQ(HeldBy(disk, data), "new");
        ASSERT_FALSE(renames.empty());
        EXPECT_EQ(renames.front().second, journalPath) << "the journal goes in before any file";
        EXPECT_FALSE(fs::exists(fs::symlink_status(journalPath)));
        if (isFolder) {
            EXPECT_EQ(ReadWholeFile(journalPath + ".aside/inside"), "kept");
        }
    }
}

// A journal left by a kill after it went in and before its files did holds the last whole save: a read of it that fails
// once, whichever read of the start that is, is tried again, and the start finishes the save from it.
TEST(FailingDisk, AJournalWhoseReadFailsOnceLosesNothing) {
    Engine::Log::Force(false);
    const TemporaryDirectory scratch;
    const std::string left = scratch.Path() + "/left";
    {
        DiskFileSystem disk(left);
        for (size_t file = 0; file < kNames.size(); ++file) {
            disk.Replace(left + "/" + kNames[file], Save('o')[file]);
        }
        // The journal goes in, and then every rename fails, as the kill comes.
        FaultyDisk faults(disk);
        faults.CallFaults[FaultyDisk::Call::Rename] = {2, true};
        SaveJournal journal(faults);
        for (size_t file = 0; file < kNames.size(); ++file) {
            journal.Replace(left + "/" + kNames[file], Save('n')[file]);
        }
        EXPECT_FALSE(journal.Commit(true));
    }
    ASSERT_TRUE(fs::exists(left + "/" + SaveJournal::kFileName));
    ASSERT_EQ(HeldBy(DiskFileSystem(left), left), "old");
    int reads = 0;
    for (int nth = 0; nth == 0 || nth <= reads; ++nth) {
        SCOPED_TRACE(fmt::format("read {} fails", nth));
        const std::string data = scratch.Path() + fmt::format("/start{}", nth);
        fs::copy(left, data, fs::copy_options::recursive);
        DiskFileSystem disk(data);
        FaultyDisk faults(disk, [&](FaultyDisk& faulty) { faulty.CallFaults[FaultyDisk::Call::Read] = {nth, false}; });
        SaveJournal restarted(faults);
        // The reads of the start: the journal's.
        reads = nth == 0 ? faults.Calls[FaultyDisk::Call::Read] : reads;
        EXPECT_EQ(HeldBy(restarted, data), "new");
        EXPECT_FALSE(disk.IsFrozen());
        // The next save of several files goes through a journal of its own.
        restarted.Replace(data + "/" + kNames[0], Save('n')[0]);
        restarted.Replace(data + "/" + kNames[2], Save('n')[2]);
        EXPECT_TRUE(restarted.Commit(true));
        EXPECT_EQ(HeldBy(disk, data), "new");
        EXPECT_FALSE(fs::exists(data + "/" + SaveJournal::kFileName));
    }
    EXPECT_GE(reads, 1);
}

// The failing disk fails each kind of call at the Nth, once or from then on, and the game's steady read gets past a
// refusal that does not repeat.
TEST(FailingDisk, FailsTheNthCallOnceOrFromThenOn) {
    Engine::Log::Force(false);
    using Call = FaultyDisk::Call;
    const TemporaryDirectory scratch;
    const std::string data = scratch.Path() + "/data";
    DiskFileSystem disk(data);
    const std::string file = data + "/userdata.bin";
    ASSERT_TRUE(disk.Replace(file, "whole"));
    // What four calls of a kind give, as 1 for one that went through and 0 for one that failed.
    const auto fourCalls = [&](Call call, FaultyDisk::CallFault fault) {
        FaultyDisk faults(disk, [&](FaultyDisk& faulty) { faulty.CallFaults[call] = fault; });
        std::string done;
        for (int number = 0; number < 4; ++number) {
            switch (call) {
                case Call::Read: done += faults.ReadOnce(file).Bytes == "whole" ? '1' : '0'; break;
                case Call::Open: done += faults.Write(file + ".tmp", "new") ? '1' : '0'; break;
                case Call::Rename: {
                    const bool isMoved = faults.Rename(file, file + ".moved");
                    done += isMoved ? '1' : '0';
                    // Back, past the failing disk.
                    if (isMoved) {
                        disk.Rename(file + ".moved", file);
                    }
                    break;
                }
                case Call::Sync: done += faults.Sync() ? '1' : '0'; break;
            }
        }
        return done;
    };
    for (const Call call : {Call::Read, Call::Open, Call::Rename, Call::Sync}) {
        SCOPED_TRACE(static_cast<int>(call));
        EXPECT_EQ(fourCalls(call, {}), "1111");
        EXPECT_EQ(fourCalls(call, {2, false}), "1011");
        EXPECT_EQ(fourCalls(call, {2, true}), "1000");
    }
    EXPECT_EQ(ReadWholeFile(file), "whole");

    // A read refused once is read whole on the next try; one refused every time is refused, though the file is there.
    FaultyDisk once(disk, [](FaultyDisk& faulty) { faulty.CallFaults[Call::Read] = {1, false}; });
    EXPECT_EQ(once.ReadSteadily(file).Bytes, "whole");
    FaultyDisk lasting(disk, [](FaultyDisk& faulty) { faulty.CallFaults[Call::Open] = {1, true}; });
    EXPECT_TRUE(lasting.IsRefused(file));
    EXPECT_EQ(lasting.Calls[Call::Open], Engine::FileSystem::kReadTries);
    EXPECT_FALSE(lasting.ReadOnce(data + "/missing.bin").IsRefused);
}

// A fault that outlasts a few tries in a row is told, with what the disk said of it, until a commit goes through again;
// a fault that passes before then is never told. Each line: the fault after each of five commits of a two-file save,
// and after a sixth once the disk is back.
TEST(FailingDisk, AFaultThatLastsIsToldWithWhy) {
    Engine::Log::Force(false);
    using enum Engine::FileSystem::WriteFault;
    using Faults = std::vector<Engine::FileSystem::WriteFault>;
    const auto told = [](const std::function<void(FaultyDisk&)>& fail) {
        const TemporaryDirectory scratch;
        const std::string data = scratch.Path() + "/data";
        DiskFileSystem disk(data);
        FaultyDisk faults(disk);
        SaveJournal journal(faults);
        const auto save = [&](int number) {
            journal.Write(data + "/userdata.bin", std::string(3000, static_cast<char>('a' + number)));
            journal.Write(data + "/appdata.bin", std::to_string(number));
            journal.Commit(true);
            return journal.LastingWriteFault();
        };
        save(0);
        fail(faults);
        Faults seen;
        for (int number = 1; number <= 5; ++number) {
            seen.push_back(save(number));
        }
        faults.Failure = FaultyDisk::Fault::None;
        faults.RoomLeft.reset();
        faults.WritesLeft.reset();
        faults.CallFaults.clear();
        faults.Unsyncable.clear();
        seen.push_back(save(6));
        return seen;
    };
    const int tries = SaveJournal::kTriesOfALastingFault;
    ASSERT_EQ(tries, 3) << "the lines below count three tries";
    using Fault = FaultyDisk::Fault;
    using Call = FaultyDisk::Call;
    EXPECT_EQ(told([](FaultyDisk& disk) { disk.Failure = Fault::Full; }),
              (Faults{None, None, NoRoom, NoRoom, NoRoom, None}));
    EXPECT_EQ(told([](FaultyDisk& disk) { disk.RoomLeft = 100; }), (Faults{None, None, NoRoom, NoRoom, NoRoom, None}));
    EXPECT_EQ(told([](FaultyDisk& disk) { disk.Failure = Fault::ReadOnly; }),
              (Faults{None, None, ReadOnly, ReadOnly, ReadOnly, None}));
    EXPECT_EQ(told([](FaultyDisk& disk) { disk.WritesLeft = 0; }),
              (Faults{None, None, DiskError, DiskError, DiskError, None}));
    EXPECT_EQ(told([](FaultyDisk& disk) { disk.CallFaults[Call::Sync] = {disk.Calls[Call::Sync] + 1, true}; }),
              (Faults{None, None, DiskError, DiskError, DiskError, None}));
    // One file's sync, or the folder's: the first commit's journal goes in and holds it, and every later one fails.
    EXPECT_EQ(told([](FaultyDisk& disk) { disk.Unsyncable = {"userdata.bin"}; }),
              (Faults{None, None, None, DiskError, DiskError, None}));
    EXPECT_EQ(told([](FaultyDisk& disk) { disk.Unsyncable = {FaultyDisk::kFolder}; }),
              (Faults{None, None, DiskError, DiskError, DiskError, None}));
    // Faults that pass: a sync or a rename that fails once.
    EXPECT_EQ(told([](FaultyDisk& disk) { disk.CallFaults[Call::Sync] = {disk.Calls[Call::Sync] + 1, false}; }),
              Faults(6, None));
    EXPECT_EQ(told([](FaultyDisk& disk) { disk.CallFaults[Call::Rename] = {disk.Calls[Call::Rename] + 1, false}; }),
              Faults(6, None));
}

}  // namespace
}  // namespace Host
