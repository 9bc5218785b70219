#include "playtest/soak/ReadSweep.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>

#include "app/scenes/SceneType.h"
#include "engine/core/Strings.h"
#include "framework/coding/Json.h"
#include "host/headless/VirtualClock.h"
#include "host/posix/SaveJournal.h"
#include "host/posix/StartTime.h"
#include "host/posix/TemporaryDirectory.h"
#include "playtest/Script.h"
#include "playtest/soak/Holdings.h"

namespace Playtest {
using namespace Game;
namespace {

namespace fs = std::filesystem;
using Call = Host::FaultyDisk::Call;

/// The week's missions shown and their first stage done, so that nothing covers the deeds.
constexpr const char* kPreparation = R"(event pass seen 1
event missions form 1
event missions seen 1
event missions stage 1
event dungeon seen 1
event collect seen 1
restart
until scene Room
wait 3
expect no errors
)";

/// Each deed, played from the home screen, as a player does it.
const std::map<std::string, std::string> kDeeds = {
    {"build", R"(tap BuildBtn
until view BuildView
wait 1
tap Task1
until node SkinRoot
wait 1
tap Skin2
wait 1
tap OK
wait 3
)"},
    {"claim", R"(tap WeeklyMission1Button
until view WeeklyMission1View
wait 1
tap Missions/Missions1
tap Missions/Missions2
tap Missions/Missions3
tap Missions/Missions4
wait 3
)"},
    {"win", R"(level enter
level guide
level meet goals
level moves 1
level move
until view GameSuccessView
tap 540 200
until scene Room
wait 2
)"},
};

void Play(Driver& driver, const std::string& lines, const std::string& name) {
    std::istringstream script(lines);
    RunScript(driver, script, name, {});
}

void CopyFolder(const fs::path& from, const fs::path& to) {
    fs::remove_all(to);
    fs::copy(from, to, fs::copy_options::recursive);
}

/// The kinds of call that the sweep can fail. Reads and opens are failed at the start after a deed, where the records
/// are read; renames and syncs in the deed's own session as well, where its saves go in: the disk's hooks count those
/// to the end of the session, its quit included.
struct CallKind {
    Call Kind;
    const char* Name;
    bool IsFailedInPlay;
};
constexpr CallKind kCallKinds[] = {
    {Call::Read, "read", false},
    {Call::Open, "open", false},
    {Call::Rename, "rename", true},
    {Call::Sync, "sync", true},
};

/// One call that fails once, the Nth of its kind; none when unset.
using Failing = std::optional<std::pair<Call, int>>;

int CountOf(const std::map<Call, int>& calls, Call call) {
    const auto count = calls.find(call);
    return count != calls.end() ? count->second : 0;
}

/// A fault that fails nothing where none is asked for: the disk then makes each run's copies of the same calls that can
/// fail, so that the calls of a run without a fault are counted as those of the runs with one.
void Prepare(Host::FaultyDisk& disk, const Failing& failing) {
    disk.CallFaults[failing ? failing->first : Call::Read] = {failing ? failing->second : 0, false};
}

/// What one start found: its holdings once the home screen has settled, the errors it logged, and the calls of the
/// disk up to then, by kind.
struct Start {
    std::string Holdings;
    std::vector<std::string> Errors;
    std::map<Call, int> Calls;
    std::map<Call, int> Failed;
};

Start StartOn(Options options, const fs::path& folder, const Failing& failing) {
    options.DataDirectory = folder.string();
    options.PrepareDisk = [failing](Host::FaultyDisk& disk) { Prepare(disk, failing); };
    Start start;
    try {
        Driver driver(options);
        driver.UntilScene(SceneType::Room);
        driver.Wait(3);
        // Every event's record is read here, if the start has not read it yet.
        start.Holdings = Holdings::Take().ToText(0);
        start.Calls = driver.GetHost().Faults.Calls;
        start.Failed = driver.GetHost().Faults.Failed;
        driver.Quit();
        start.Errors = driver.TakeErrors();
    } catch (const std::exception& error) {
        start.Errors.emplace_back(error.what());
    }
    return start;
}

/// What one session of a deed did: as a start, the holdings at its end when it was quit, its errors, and the renames
/// and syncs it made up to its end; the calls made before the deed began, and the journals of the deed that went in.
struct Session {
    Start Played;
    std::map<Call, int> Before;
    int Journals = 0;
};

/// Plays a deed from the home screen on `folder`, and quits as a player does; or, with `killedAtJournal`, kills the
/// game once that journal of the deed went in, after which the disk takes nothing more.
Session PlayDeed(Options options, const fs::path& folder, const std::string& played, const std::string& deed,
                 std::optional<int> killedAtJournal, const Failing& failing) {
    options.DataDirectory = folder.string();
    options.PrepareDisk = [failing](Host::FaultyDisk& disk) { Prepare(disk, failing); };
    Session session;
    try {
        Driver driver(options);
        const std::string journal = driver.DataDirectory() + "/" + Host::SaveJournal::kFileName;
        Host::FaultyDisk& disk = driver.GetHost().Faults;
        std::map<Call, int>& made = session.Played.Calls;
        int journals = 0;
        disk.BeforeRename = [&, journal](const std::string&, const std::string& to) {
            made[Call::Rename] = disk.Calls[Call::Rename] + 1;
            if (to == journal && ++journals == killedAtJournal) {
                disk.CallFaults[Call::Open] = {disk.Calls[Call::Open] + 1, true};
            }
        };
        disk.BeforeSync = [&] { made[Call::Sync] = disk.Calls[Call::Sync] + 1; };
        std::istringstream start("until scene Room\nwait 2\n");
        RunLines(driver, start, played, {});
        session.Before = disk.Calls;
        std::istringstream steps(deed);
        RunLines(driver, steps, played, {});
        // The holdings read records that no start has read yet, and save them: those journals are not the deed's.
        session.Journals = journals;
        if (killedAtJournal) {
            driver.Kill();
        } else {
            session.Played.Holdings = Holdings::Take().ToText(0);
            driver.Quit();
        }
        session.Played.Errors = driver.TakeErrors();
    } catch (const std::exception& error) {
        session.Played.Errors.emplace_back(error.what());
    }
    return session;
}

std::string ReadText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

void ReadSweepRun::Play(const Options& options) const {
    const auto began = std::chrono::steady_clock::now();
    const fs::path album = fs::path(Saves) / "album";
    Options onSave = options;
    if (const std::optional<double> moment =
            Host::ParseStartTime(Strings::Trim(ReadText(fs::path(Saves) / "album.time")), Host::VirtualClock(0))) {
        onSave.UnixSeconds = *moment;
    }
    const Host::TemporaryDirectory scratch;
    const fs::path base = fs::path(scratch.Path()) / "base";
    CopyFolder(album, base);
    {
        Options prepared = onSave;
        prepared.DataDirectory = base.string();
        Driver driver(prepared);
        Playtest::Play(driver, kPreparation, "preparation");
    }
    int starts = 0;
    int faults = 0;
    std::map<std::string, int> failedCalls;
    const auto fault = [&](const std::string& deed, const std::string& call, const std::string& what) {
        ++faults;
        JsonData line = JsonData::NewObject();
        line.Set("deed", deed);
        line.Set("failed", call);
        line.Set("fault", what);
        std::cout << line.ToJson() << '\n' << std::flush;
    };
    // What the save holds before any deed, from a copy, since a start writes its backups.
    const fs::path before = fs::path(scratch.Path()) / "before";
    CopyFolder(base, before);
    const Start untouched = StartOn(onSave, before, std::nullopt);
    std::map<std::string, std::string> changed;
    const std::vector<std::string> deeds = Deeds.empty() ? std::vector<std::string>{"build", "claim", "win"} : Deeds;
    for (const std::string& deed : deeds) {
        const auto lines = kDeeds.find(deed);
        if (lines == kDeeds.end()) {
            throw std::runtime_error("no deed is called " + deed);
        }
        // Quit as a player does; and killed once the last journal of the deed went in, after which the disk took
        // nothing more, so that the start after it must finish the deed's save from the journal.
        int journals = 0;
        for (const bool isKilled : {false, true}) {
            const std::string played = isKilled ? deed + ", killed with its journal in" : deed;
            const fs::path after = fs::path(scratch.Path()) / "after";
            CopyFolder(base, after);
            const Session session = PlayDeed(onSave, after, played, lines->second,
                                             isKilled ? std::optional<int>(journals) : std::nullopt, std::nullopt);
            if (!session.Played.Errors.empty()) {
                fault(played, "none", Strings::Join(session.Played.Errors, "; "));
                continue;
            }
            if (!isKilled) {
                journals = session.Journals;
            } else if (journals == 0 || !fs::exists(after / Host::SaveJournal::kFileName)) {
                fault(played, "none", "no journal was left by the kill");
                continue;
            }
            // The start after the deed, on a disk that fails nothing: what every start with a fault must hold as well.
            const fs::path folder = fs::path(scratch.Path()) / "start";
            CopyFolder(after, folder);
            const Start whole = StartOn(onSave, folder, std::nullopt);
            ++starts;
            if (!whole.Errors.empty()) {
                fault(played, "none", Strings::Join(whole.Errors, "; "));
                continue;
            }
            // A deed that changed nothing would prove nothing.
            changed[played] = Differences(untouched.Holdings, whole.Holdings);
            if (changed[played].empty()) {
                fault(played, "none", "the deed changed nothing that the holdings tell");
            }
            for (const CallKind& kind : kCallKinds) {
                if (std::ranges::find(Calls, kind.Name) == Calls.end()) {
                    continue;
                }
                // Where the call fails: the calls of its kind there, a run that fails one of them and then plays on,
                // and what that run must hold in play. At the start after the deed, the holdings of the start
                // without a fault; in the deed's own session, the holdings of the session without one, which is quit
                // as a player does and started again.
                struct Phase {
                    std::string Where;
                    int First = 1;
                    int Last = 0;
                    std::string Holdings;
                    std::function<Start(const Failing&)> Run;
                };
                std::vector<Phase> phases = {
                    {"", 1, CountOf(whole.Calls, kind.Kind), whole.Holdings, [&](const Failing& failing) {
                         CopyFolder(after, folder);
                         return StartOn(onSave, folder, failing);
                     }}};
                if (kind.IsFailedInPlay && !isKilled) {
                    phases.push_back(
                        {" in play", CountOf(session.Before, kind.Kind) + 1, CountOf(session.Played.Calls, kind.Kind),
                         session.Played.Holdings, [&](const Failing& failing) {
                             CopyFolder(base, folder);
                             return PlayDeed(onSave, folder, played, lines->second, std::nullopt, failing).Played;
                         }});
                }
                for (const Phase& phase : phases) {
                    for (int nth = phase.First; nth <= phase.Last; nth += std::max(1, Every)) {
                        const std::string failed =
                            fmt::format("{}{} {} of {}", kind.Name, phase.Where, nth, phase.Last);
                        const Start faulty = phase.Run(std::pair(kind.Kind, nth));
                        const Start next = StartOn(onSave, folder, std::nullopt);
                        starts += 2;
                        ++failedCalls[Strings::Replace(fmt::format("{}s_failed{}", kind.Name, phase.Where), " ", "_")];
                        if (!faulty.Errors.empty() || !next.Errors.empty()) {
                            fault(played, failed,
                                  Strings::Join(faulty.Errors, "; ") + Strings::Join(next.Errors, "; "));
                        } else if (CountOf(faulty.Calls, kind.Kind) < nth) {
                            fault(played, failed, "the call was never made");
                        } else if (faulty.Holdings != phase.Holdings) {
                            fault(played, failed, "in play: " + Differences(phase.Holdings, faulty.Holdings));
                        } else if (next.Holdings != whole.Holdings) {
                            fault(played, failed, "at the start after: " + Differences(whole.Holdings, next.Holdings));
                        }
                    }
                }
            }
        }
    }
    JsonData line = JsonData::NewObject();
    line.Set("deeds", Strings::Join(deeds, ","));
    for (const auto& [deed, differences] : changed) {
        line.Set(deed + " changed", differences);
    }
    for (const auto& [call, count] : failedCalls) {
        line.Set(call, count);
    }
    line.Set("starts", starts);
    line.Set("seconds",
             static_cast<int64_t>(
                 std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - began).count()));
    line.Set("faults", faults);
    std::cout << line.ToJson() << '\n' << std::flush;
    if (faults > 0) {
        throw std::runtime_error(fmt::format("{} starts on a failing disk went wrong", faults));
    }
}

}  // namespace Playtest
