#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <set>
#include <thread>

#include "engine/core/Log.h"
#include "host/posix/DiskFileSystem.h"
#include "host/posix/SaveJournal.h"
#include "host/posix/TemporaryDirectory.h"

namespace Host {
namespace {

namespace fs = std::filesystem;

/// What a file is made afresh in front of, at its temporary name.
enum class InTheWay { LinkOutside, Fifo, Folder, Leftover, SecondNameOfOutside };

constexpr std::pair<InTheWay, const char*> kInTheWay[] = {{InTheWay::LinkOutside, "a link to a file outside"},
                                                          {InTheWay::Fifo, "a FIFO"},
                                                          {InTheWay::Folder, "a folder"},
                                                          {InTheWay::Leftover, "a killed write's leftover"},
                                                          {InTheWay::SecondNameOfOutside, "a second name of a file"}};

constexpr std::string_view kOutside = "a file of the player's, outside the data folder";

/// How a run went, as seen from outside it.
struct Outcome {
    bool isFinished = false;
    bool isDone = false;
    bool isLineHeard = false;
};

/// Runs `step` in a child process, which is killed when it has not finished within a few seconds, as a start that
/// blocks in an open would not. Heard for a line when lines name each of `paths`.
Outcome RunAside(const std::vector<std::string>& paths, const std::function<bool()>& step) {
    const pid_t child = fork();
    if (child == 0) {
        struct Listener : Engine::Trackable {
        } listener;
        std::set<std::string> unnamed(paths.begin(), paths.end());
        Engine::Log::OnMessage() += Engine::Bind(&listener, [&](Engine::Log::Level, std::string_view line) {
            std::erase_if(unnamed, [&](const std::string& path) { return line.find(path) != std::string_view::npos; });
        });
        const bool isDone = step();
        _exit((isDone ? 0 : 1) | (unnamed.empty() ? 0 : 2));
    }
    int status = 0;
    for (int tries = 0; tries < 500; ++tries) {
        if (waitpid(child, &status, WNOHANG) == child) {
            const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 4;
            return {.isFinished = code < 4, .isDone = (code & 1) == 0, .isLineHeard = (code & 2) == 0};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return {};
}

class TemporaryName : public testing::Test {
protected:
    /// Puts `thing` at `path`, in place of what an earlier case left, beside a file outside as it was.
    void Put(InTheWay thing, const std::string& path) const {
        fs::remove_all(path);
        fs::remove_all(path + ".aside");
        fs::remove(outside);
        ASSERT_TRUE(PlainWrite(outside, kOutside));
        switch (thing) {
            case InTheWay::LinkOutside: fs::create_symlink(outside, path); break;
            case InTheWay::Fifo: ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); break;
            case InTheWay::Folder:
                fs::create_directory(path);
                ASSERT_TRUE(PlainWrite(path + "/inside", "kept"));
                break;
            case InTheWay::Leftover: ASSERT_TRUE(PlainWrite(path, "half a wri")); break;
            case InTheWay::SecondNameOfOutside: fs::create_hard_link(outside, path); break;
        }
    }

    /// What every writer owes whatever stood at `path`: the run ended, did its work and said so, the file outside is
    /// as it was, and a folder is kept whole beside.
    void ExpectClearedAway(InTheWay thing, const std::string& path, const Outcome& run) const {
        EXPECT_TRUE(run.isFinished) << "blocked";
        EXPECT_TRUE(run.isDone);
        EXPECT_TRUE(run.isLineHeard) << "no line names " << path;
        EXPECT_EQ(ReadWholeFile(outside), kOutside);
        EXPECT_FALSE(fs::exists(fs::symlink_status(path)));
        if (thing == InTheWay::Folder) {
            EXPECT_EQ(ReadWholeFile(path + ".aside/inside"), "kept");
        }
    }

    static bool PlainWrite(const std::string& path, std::string_view bytes) {
        FILE* file = fopen(path.c_str(), "wb");
        const bool isWritten = file && fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
        return file && fclose(file) == 0 && isWritten;
    }

    const TemporaryDirectory scratch;
    const std::string outside = scratch.Path() + "/outside.bin";
    const std::string data = scratch.Path() + "/data";
    DiskFileSystem files{data};
};

TEST_F(TemporaryName, WhateverStandsThereIsClearedAwayAndTheFileIsMadeAfresh) {
    for (const auto& [thing, name] : kInTheWay) {
        SCOPED_TRACE(name);
        const std::string file = data + "/userdata.bin";
        fs::remove(file);
        Put(thing, file + ".tmp");
        const Outcome run = RunAside({file + ".tmp"}, [&] { return files.Replace(file, "new") && files.Sync(); });
        ExpectClearedAway(thing, file + ".tmp", run);
        EXPECT_EQ(files.Read(file), "new");
    }
}

TEST_F(TemporaryName, ABackupIsCopiedAfreshPastWhateverStandsThere) {
    const std::string file = data + "/userdata.bin";
    ASSERT_TRUE(files.Write(file, "saved"));
    for (const auto& [thing, name] : kInTheWay) {
        SCOPED_TRACE(name);
        const std::string backup = data + "/userdatabk.bin";
        fs::remove(backup);
        Put(thing, backup + ".tmp");
        const Outcome run = RunAside({backup + ".tmp"}, [&] { return files.Copy(file, backup); });
        ExpectClearedAway(thing, backup + ".tmp", run);
        EXPECT_EQ(files.Read(backup), "saved");
    }
}

TEST_F(TemporaryName, AJournalIsWrittenAfreshPastWhateverStandsThere) {
    // The journal is made at its temporary name; a file whose content stands already only has its own cleared.
    const std::string journalName = data + "/" + SaveJournal::kFileName + ".tmp";
    const std::string same = data + "/appdata.bin";
    ASSERT_TRUE(files.Write(same, "same"));
    for (const auto& [thing, name] : kInTheWay) {
        SCOPED_TRACE(name);
        Put(thing, journalName);
        Put(thing, same + ".tmp");
        // The journal's leftover of its own goes without a word.
        std::vector<std::string> named{journalName};
        if (thing != InTheWay::Leftover) {
            named.push_back(same + ".tmp");
        }
        const Outcome run = RunAside(named, [&] {
            SaveJournal journal(files);
            journal.Replace(data + "/userdata.bin", name);
            journal.Replace(data + "/saves.sums", name);
            journal.Replace(same, "same");
            return journal.Commit(true);
        });
        ExpectClearedAway(thing, journalName, run);
        ExpectClearedAway(thing, same + ".tmp", run);
        EXPECT_EQ(files.Read(data + "/userdata.bin"), name);
        EXPECT_EQ(files.Read(data + "/saves.sums"), name);
        EXPECT_FALSE(files.Exists(data + "/" + SaveJournal::kFileName));
    }
}

TEST_F(TemporaryName, ADeviceIsRefusedAndLeftAlone) {
    EXPECT_FALSE(files.Write("/dev/null", "bytes"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

}  // namespace
}  // namespace Host
