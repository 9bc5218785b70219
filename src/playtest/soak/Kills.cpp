#include "playtest/soak/Kills.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <random>
#include <set>

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "economy/wallet/BagData.h"
#include "merge/state/MergeData.h"
#include "playtest/soak/Journey.h"

namespace Playtest {
using namespace Game;
namespace {

/// What a kill must not take away, nor mix up.
struct Holdings {
    Journey::Standing Standing;
    int Coins = 0;
    int Stars = 0;
    int Sticks = 0;

    static Holdings Now() {
        const BagData& bag = DataManager::GetBagData();
        return {Journey::Standing::Now(), bag.GetPropCount(PropID::Gold), bag.GetPropCount(PropID::Star),
                bag.GetPropCount(PropID::MagicStick)};
    }

    std::string ToText() const {
        return fmt::format("level {} merge {} tasks {} coins {} stars {} sticks {}", Standing.Level,
                           Standing.MergeLevel, Standing.TasksBuilt, Coins, Stars, Sticks);
    }
};

/// One line to the parent, in one write, so that a kill cannot cut it.
void Tell(int pipe, std::string line) {
    std::ranges::replace(line, '\n', ' ');
    line += '\n';
    for (std::string_view rest = line; !rest.empty();) {
        const ssize_t written = write(pipe, rest.data(), rest.size());
        if (written <= 0) {
            return;
        }
        rest.remove_prefix(written);
    }
}

/// Plays on from the save until killed, and tells the parent what it holds: "start" before the first frame, "deed"
/// before each thing that it does, and "now" at the end of each frame that changed what it holds.
[[noreturn]] void Live(const Options& options, int untilLevel, int pipe) {
    int status = EXIT_SUCCESS;
    try {
        Driver driver(options);
        std::string held = Holdings::Now().ToText();
        Tell(pipe, "start " + held);
        Journey journey(driver, options.Seed);
        journey.OnDeed = [&](std::string_view deed) { Tell(pipe, fmt::format("deed {}", deed)); };
        // Told before the frame's files are committed, so that the save never holds what the parent has not heard of.
        driver.GetHost().BeforeCommit = [&] {
            if (std::string now = Holdings::Now().ToText(); now != held) {
                held = std::move(now);
                Tell(pipe, "now " + held);
            }
        };
        Log::OnMessage() += Bind(&journey, [pipe](Log::Level level, std::string_view message) {
            if (level >= Log::Level::Error) {
                Tell(pipe, fmt::format("error {}", message));
            }
        });
        journey.PlayUntil(untilLevel);
        Tell(pipe, journey.IsSound() ? "done" : "unsound " + journey.ToJson());
    } catch (const std::exception& failure) {
        Tell(pipe, fmt::format("error {}", failure.what()));
        status = EXIT_FAILURE;
    }
    _exit(status);
}

struct Child {
    pid_t Pid = -1;
    int Pipe = -1;
};

Child Spawn(const Options& options, int untilLevel) {
    int ends[2];
    if (pipe(ends) != 0) {
        throw std::runtime_error("cannot make a pipe");
    }
    std::cout.flush();
    const pid_t pid = fork();
    if (pid < 0) {
        throw std::runtime_error("cannot fork");
    }
    if (pid == 0) {
        close(ends[0]);
        Live(options, untilLevel, ends[1]);
    }
    close(ends[1]);
    return {pid, ends[0]};
}

/// Everything the child says until it ends or the deadline passes; then it is killed if it still lives.
std::vector<std::string> Listen(const Child& child, double seconds, int& waitStatus) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    std::string bytes;
    for (bool isOpen = true; isOpen;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            break;
        }
        pollfd ready{child.Pipe, POLLIN, 0};
        if (poll(&ready, 1, static_cast<int>(left)) <= 0) {
            continue;
        }
        char buffer[4096];
        const ssize_t count = read(child.Pipe, buffer, sizeof buffer);
        isOpen = count > 0;
        bytes.append(buffer, std::max<ssize_t>(count, 0));
    }
    kill(child.Pid, SIGKILL);
    waitpid(child.Pid, &waitStatus, 0);
    // What it managed to say before it died.
    char buffer[4096];
    for (ssize_t count; (count = read(child.Pipe, buffer, sizeof buffer)) > 0;) {
        bytes.append(buffer, count);
    }
    close(child.Pipe);
    return Strings::SplitNonEmpty(bytes, '\n');
}

void EmptyFolder(const std::string& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::filesystem::remove_all(entry.path());
    }
}

}  // namespace

void KillRun::Play(const Options& options) const {
    const Host::TemporaryDirectory scratch;
    Options child = options;
    if (child.DataDirectory.empty()) {
        child.DataDirectory = scratch.Path();
    }
    std::filesystem::create_directories(child.DataDirectory);
    std::mt19937_64 dice(options.Seed);
    // What the next start may find: what the save held when the deed in hand began, or after one of its frames.
    std::set<std::string> allowed;
    std::string held;
    std::vector<std::string> faults;
    int rounds = 0, kills = 0, deeds = 0, frames = 0, loaded = 0, playedOn = 0;
    const auto fault = [&](int kill, std::string what) {
        JsonData line = JsonData::NewObject();
        line.Set("kill", kill);
        line.Set("fault", what);
        std::cout << line.ToJson() << std::endl;
        faults.push_back(std::move(what));
    };
    for (int life = 0; kills < Kills; ++life) {
        child.Seed = options.Seed + life;
        const double seconds = std::uniform_real_distribution(0.05, double(LongestLife))(dice);
        int status = 0;
        const std::vector<std::string> lines = Listen(Spawn(child, UntilLevel), seconds, status);
        const bool wasKilled = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        kills += wasKilled;
        bool isStarted = false, isDone = false, hasActed = false;
        for (const std::string& line : lines) {
            const size_t space = std::min(line.find(' '), line.size());
            const std::string word = line.substr(0, space);
            const std::string rest = line.substr(std::min(space + 1, line.size()));
            if (word == "start") {
                isStarted = true;
                if (!allowed.empty() && !allowed.contains(rest)) {
                    fault(kills, fmt::format("the save holds {}, but the deed in hand began with {}", rest,
                                             held.empty() ? *allowed.begin() : held));
                }
                held = rest;
                allowed = {held};
            } else if (word == "deed") {
                allowed = {held};
                ++deeds;
                hasActed = true;
            } else if (word == "now") {
                held = rest;
                allowed.insert(held);
                ++frames;
            } else if (word == "done") {
                isDone = true;
            } else {
                fault(kills, line);
            }
        }
        if (!wasKilled && !isDone && !(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS)) {
            fault(kills, fmt::format("the game ended with status {:#x}", status));
        }
        if (!isStarted && lines.empty() && !wasKilled) {
            fault(kills, "the game did not start");
        }
        loaded += isStarted;
        playedOn += hasActed;
        if (isDone) {
            // The journey is over: a new player starts.
            ++rounds;
            EmptyFolder(child.DataDirectory);
            allowed.clear();
            held.clear();
        }
    }
    JsonData line = JsonData::NewObject();
    line.Set("kills", kills);
    line.Set("starts", loaded);
    line.Set("starts_that_played_on", playedOn);
    line.Set("journeys_finished", rounds);
    line.Set("deeds", deeds);
    line.Set("frames_that_changed_the_save", frames);
    line.Set("last", held);
    line.Set("faults", int(faults.size()));
    std::cout << line.ToJson() << std::endl;
    if (!faults.empty()) {
        throw std::runtime_error(fmt::format("{} faults in {} kills", faults.size(), kills));
    }
}

}  // namespace Playtest
