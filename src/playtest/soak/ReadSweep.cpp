#include "playtest/soak/ReadSweep.h"

#include <fmt/core.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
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

/// What one start found: its holdings once the home screen has settled, the errors it logged, and the calls of the
/// disk up to then, by kind.
struct Start {
    std::string Holdings;
    std::vector<std::string> Errors;
    std::map<Call, int> Calls;
    std::map<Call, int> Failed;
};

Start StartOn(Options options, const fs::path& folder, std::optional<std::pair<Call, int>> failing) {
    options.DataDirectory = folder.string();
    // A fault that fails nothing where none is asked for: the disk then makes each start's copies of the same calls
    // that can fail, so that the calls of the start without a fault are counted as those of the starts with one.
    options.PrepareDisk = [failing](Host::FaultyDisk& disk) {
        disk.CallFaults[failing ? failing->first : Call::Read] = {failing ? failing->second : 0, false};
    };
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
            {
                Options onAfter = onSave;
                onAfter.DataDirectory = after.string();
                Driver driver(onAfter);
                const std::string journal = driver.DataDirectory() + "/" + Host::SaveJournal::kFileName;
                Host::FaultyDisk& disk = driver.GetHost().Faults;
                int renamed = 0;
                disk.BeforeRename = [&, journal](const std::string&, const std::string& to) {
                    if (to == journal && ++renamed == journals && isKilled) {
                        disk.CallFaults[Call::Open] = {disk.Calls[Call::Open] + 1, true};
                    }
                };
                std::istringstream steps("until scene Room\nwait 2\n" + lines->second);
                RunLines(driver, steps, played, {});
                if (isKilled) {
                    driver.Kill();
                } else {
                    journals = renamed;
                    driver.Quit();
                }
            }
            if (isKilled && (journals == 0 || !fs::exists(after / Host::SaveJournal::kFileName))) {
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
            for (const auto& [call, name] : {std::pair(Call::Read, "read"), std::pair(Call::Open, "open")}) {
                const int count = whole.Calls.contains(call) ? whole.Calls.at(call) : 0;
                for (int nth = 1; nth <= count; nth += std::max(1, Every)) {
                    const std::string failed = fmt::format("{} {} of {}", name, nth, count);
                    CopyFolder(after, folder);
                    const Start faulty = StartOn(onSave, folder, std::pair(call, nth));
                    const Start next = StartOn(onSave, folder, std::nullopt);
                    starts += 2;
                    ++failedCalls[name];
                    if (!faulty.Errors.empty() || !next.Errors.empty()) {
                        fault(played, failed, Strings::Join(faulty.Errors, "; ") + Strings::Join(next.Errors, "; "));
                    } else if (faulty.Holdings != whole.Holdings) {
                        fault(played, failed, "in play: " + Differences(whole.Holdings, faulty.Holdings));
                    } else if (next.Holdings != whole.Holdings) {
                        fault(played, failed, "at the start after: " + Differences(whole.Holdings, next.Holdings));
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
    line.Set("reads_failed", failedCalls["read"]);
    line.Set("opens_failed", failedCalls["open"]);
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
