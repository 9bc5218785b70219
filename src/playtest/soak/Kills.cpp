#include "playtest/soak/Kills.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <iostream>
#include <random>
#include <set>

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/UtcTimeUtil.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/LivesData.h"
#include "economy/wallet/MergeEnergyData.h"
#include "framework/time/ZDDate.h"
#include "framework/time/ZDDateOnline.h"
#include "merge/state/MergeData.h"
#include "playtest/events/EventPlugins.h"
#include "playtest/soak/Holdings.h"
#include "playtest/soak/Journey.h"

namespace Playtest {
using namespace Game;
namespace {

/// Parts a "now" line's holdings of the last commit, grown on to this moment, from those of the commit in hand.
constexpr std::string_view kOrNow = " | ";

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

/// The step that the first event in one is at, or empty.
std::string EventStep() {
    for (const EventPlugin& event : EventPlugins::All()) {
        if (std::string step = event.Step ? event.Step() : ""; !step.empty()) {
            return step;
        }
    }
    return "";
}

/// Follows the store's journal: a purchase is a step from its sheet to its order's end, which a kill must neither lose
/// nor pay twice, whichever event sells it.
class PurchaseStep {
public:
    explicit PurchaseStep(Host::Backstage& stage) {
        stage.Echo = [this](const std::string& line) { Hear(line); };
    }

    const std::string& Step() const { return _step; }
    static bool IsOne(std::string_view step) { return step.starts_with(kSheetStep) || step.starts_with(kOrderStep); }
    /// The product that one of its steps buys.
    static std::string ProductOf(std::string_view step) {
        return std::string(step.substr((step.starts_with(kSheetStep) ? kSheetStep : kOrderStep).size()));
    }

private:
    static constexpr std::string_view kSheetStep = "store sheet ";
    static constexpr std::string_view kOrderStep = "purchase ";

    void Hear(std::string_view line) {
        constexpr std::string_view kSheet = "store sheet ";
        constexpr std::string_view kBooked = "store booked ";
        if (line.starts_with(kSheet)) {
            _step = std::string(kSheetStep) + std::string(line.substr(kSheet.size()));
        } else if (line.starts_with(kBooked)) {
            _step = std::string(kOrderStep) + std::string(line.substr(kBooked.size()));
        } else if (line.starts_with("store finished ") || line.starts_with("store failed ")) {
            _step.clear();
        }
    }

    std::string _step;
};

/// Kills the game in some of the events' steps: in the frame that enters one, before its files are committed, or a
/// few frames into it.
class StepKiller {
public:
    StepKiller(int pipe, float share, uint64_t seed, const PurchaseStep& purchase)
        : _pipe(pipe), _share(share), _dice(seed), _purchase(purchase) {}

    /// Hears the step after a frame, or before a commit, where a kill due at once lands before the files are written.
    void Poll(bool isFrameEnd) {
        constexpr int kMostFramesIntoAStep = 90;
        // The store's sheet waits for the player's next glance, and its order ends in a few frames: a kill aimed
        // later would land after them.
        constexpr int kMostFramesIntoAPurchase = 20;
        std::string step = EventStep();
        if (step.empty()) {
            step = _purchase.Step();
        }
        if (step != _step) {
            _step = std::move(step);
            Tell(_pipe, "step " + (_step.empty() ? std::string("-") : _step));
            _framesToKill = -1;
            if (!_step.empty() && std::uniform_real_distribution(0.0, 1.0)(_dice) < _share) {
                const int latest = PurchaseStep::IsOne(_step) ? kMostFramesIntoAPurchase : kMostFramesIntoAStep;
                // One heard before a commit is the frame's own doing, which the kill must catch unwritten.
                _framesToKill = isFrameEnd ? std::uniform_int_distribution(0, latest)(_dice) : 0;
            }
        }
        if (_framesToKill == 0) {
            kill(getpid(), SIGKILL);
        }
        if (isFrameEnd && _framesToKill > 0) {
            --_framesToKill;
        }
    }

private:
    int _pipe;
    float _share;
    std::mt19937_64 _dice;
    const PurchaseStep& _purchase;
    std::string _step;
    int _framesToKill = -1;
};

/// Plays on from the save until killed, and tells the parent what it holds: "start" before the first frame, "deed"
/// before each thing that it does, "now" at the end of each frame that changed what it holds, and "step" when an event
/// enters one of its steps or leaves it.
[[noreturn]] void Live(const Options& options, const KillRun& run, double serverAhead, int pipe) {
    int status = EXIT_SUCCESS;
    try {
        Driver driver(options);
        Holdings told = Holdings::Take();
        std::string held = told.ToText(serverAhead);
        Tell(pipe, "start " + held);
        Journey journey(driver, options.Seed);
        journey.IsSpending = run.Spends;
        journey.BuyChance = journey.PokeChance = run.SpendChance;
        journey.OnDeed = [&](std::string_view deed) { Tell(pipe, fmt::format("deed {}", deed)); };
        // Told before the files are committed, at the end of a frame or when the game syncs in the middle of one, so
        // that the save never holds what the parent has not heard of. The clock goes with it, to the last bit, for the
        // next start to begin where this one was killed: a clock rounded up past a life's refill would grow it back.
        // A kill before this commit is done leaves the last one, which that start grows on to this clock: what was
        // told last is told again as it stands now, since a life or energy may have grown back in between.
        double toldClock = options.UnixSeconds;
        const PurchaseStep purchase(driver.GetHost().Services.Stage);
        StepKiller killer(pipe, run.StepKills, options.Seed, purchase);
        driver.AroundFrame = [&killer](const std::function<void()>& step) {
            step();
            killer.Poll(true);
        };
        std::mt19937_64 renameDice(options.Seed);
        driver.GetHost().Faults.BeforeRename = [&](const std::string&, const std::string&) {
            if (std::uniform_real_distribution(0.0, 1.0)(renameDice) < run.RenameKills) {
                kill(getpid(), SIGKILL);
            }
        };
        driver.GetHost().Files.BeforeCommit = [&] {
            killer.Poll(false);
            const double clock = driver.GetHost().Clock.UnixSeconds();
            if (ZDDateOnline::IsUpdated()) {
                serverAhead = ZDDateOnline::ServerDate() - ZDDate::Timestamp();
            }
            Holdings now = Holdings::Take();
            std::string text = now.ToText(serverAhead);
            if (std::string before = told.ToText(serverAhead); text != held || before != held) {
                Tell(pipe, fmt::format("now {} {} {}{}{}", clock, serverAhead, before, kOrNow, text));
                held = std::move(text);
                told = std::move(now);
                toldClock = clock;
            } else if (clock >= toldClock + 1) {
                Tell(pipe, fmt::format("clock {} {}", clock, serverAhead));
                toldClock = clock;
            }
        };
        Log::OnMessage() += Bind(&journey, [pipe](Log::Level level, std::string_view message) {
            if (level >= Log::Level::Error) {
                Tell(pipe, fmt::format("error {}", message));
            }
        });
        journey.PlayUntil(run.UntilLevel);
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

Child Spawn(const Options& options, const KillRun& run, double serverAhead) {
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
        Live(options, run, serverAhead, ends[1]);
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
    ssize_t count = 0;
    while ((count = read(child.Pipe, buffer, sizeof buffer)) > 0) {
        bytes.append(buffer, count);
    }
    close(child.Pipe);
    // A line that the kill cut short was never said.
    bytes.erase(bytes.rfind('\n') + 1);
    return Strings::SplitNonEmpty(bytes, '\n');
}

/// Empties the folder, and copies the save in `from` into it, if one is named.
void StartOver(const std::string& folder, const std::string& from) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::filesystem::remove_all(entry.path());
    }
    if (!from.empty()) {
        std::filesystem::copy(from, folder, std::filesystem::copy_options::recursive);
    }
}

/// Follows one data folder through the lives of its children, and judges what each start finds in it.
class Witness {
public:
    explicit Witness(double unixSeconds) : _clock(unixSeconds) {}

    int Kills() const { return _kills; }
    bool IsJourneyOver() const { return _isDone; }
    /// Whether the last child did anything before it ended.
    bool HasActed() const { return _hasActed; }
    /// Where the next child's clock starts, and how far ahead of it the server was heard to be.
    double Clock() const { return _clock; }
    double ServerAhead() const { return _serverAhead; }

    /// Hears what one child said, and how it ended.
    void HearLife(const std::vector<std::string>& lines, int status) {
        const bool wasKilled = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        _kills += wasKilled;
        _isStarted = _isDone = _hasActed = false;
        _step.clear();
        for (const std::string& line : lines) {
            Hear(line);
        }
        if (wasKilled && !_step.empty()) {
            ++_killsInSteps[_step];
        }
        if (const std::string view = ViewOfDeed(_deedInHand); wasKilled && _hasActed && !view.empty()) {
            ++_killsInViews[view];
            _killsInClaims[view] += IsClaim(_deedInHand);
        }
        const bool hasEndedWell = WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
        if (!wasKilled && !_isDone && !hasEndedWell) {
            Fault(fmt::format("the game ended with status {:#x}", status));
        }
        if (!_isStarted && lines.empty() && !wasKilled) {
            Fault("the game did not start");
        }
        _starts += _isStarted;
        _startsThatPlayedOn += _hasActed;
    }

    /// A new player takes the folder, with the clock where the run began.
    void StartOver(double unixSeconds) {
        ++_journeys;
        _allowed.clear();
        _held.clear();
        _deedBegan.clear();
        _clock = unixSeconds;
        _serverAhead = 0;
    }

    /// Prints a line for the whole run, and throws if anything was found.
    void Report() const {
        JsonData line = JsonData::NewObject();
        line.Set("kills", _kills);
        line.Set("starts", _starts);
        line.Set("starts_that_played_on", _startsThatPlayedOn);
        line.Set("journeys_finished", _journeys);
        line.Set("deeds", _deeds);
        line.Set("frames_that_changed_the_save", _frames);
        JsonData steps = JsonData::NewObject();
        for (const auto& [step, kills] : _killsInSteps) {
            steps.Set(step, kills);
        }
        line.Set("kills_in_steps", steps);
        JsonData entered = JsonData::NewObject();
        for (const auto& [step, times] : _stepsEntered) {
            if (!step.empty()) {
                entered.Set(step, times);
            }
        }
        line.Set("steps_entered", entered);
        line.Set("kills_in_purchases", KillsInPurchases());
        // The same kills by what was bought, and the events' own steps by event, to show how they spread.
        std::map<std::string, int> products;
        std::map<std::string, int> events;
        for (const auto& [step, kills] : _killsInSteps) {
            (PurchaseStep::IsOne(step) ? products[PurchaseStep::ProductOf(step)]
                                       : events[step.substr(0, step.find(' '))]) += kills;
        }
        JsonData byProduct = JsonData::NewObject();
        for (const auto& [product, kills] : products) {
            byProduct.Set(product, kills);
        }
        line.Set("kills_in_products", byProduct);
        JsonData byEvent = JsonData::NewObject();
        for (const auto& [event, kills] : events) {
            byEvent.Set(event, kills);
        }
        line.Set("kills_in_events", byEvent);
        JsonData views = JsonData::NewObject();
        for (const auto& [view, kills] : _killsInViews) {
            views.Set(view, kills);
        }
        line.Set("kills_in_views", views);
        JsonData claims = JsonData::NewObject();
        for (const auto& [view, kills] : _killsInClaims) {
            if (kills > 0) {
                claims.Set(view, kills);
            }
        }
        line.Set("kills_in_claims", claims);
        line.Set("last", _held);
        line.Set("faults", _faults);
        std::cout << line.ToJson() << '\n';
        if (_faults > 0) {
            throw std::runtime_error(fmt::format("{} faults in {} kills", _faults, _kills));
        }
    }

private:
    /// The popup or sheet on which a deed pressed something ("press AlbumView/Container/ClaimBtn"), or the event that
    /// it opened, or empty.
    static std::string ViewOfDeed(std::string_view deed) {
        constexpr std::string_view kPress = "press ";
        constexpr std::string_view kOpen = "open ";
        if (deed.starts_with(kOpen)) {
            return std::string(deed);
        }
        if (!deed.starts_with(kPress)) {
            return "";
        }
        const std::vector<std::string> names = Strings::SplitNonEmpty(std::string(deed.substr(kPress.size())), '/');
        // The popups hang under the alert layer of the canvas; a sheet is a root of its own.
        const auto view = std::ranges::find_if(names, [](const std::string& name) {
            return name.ends_with("View") || name.ends_with("Sheet") || name.find("View_") != std::string::npos;
        });
        return view == names.end() ? "" : *view;
    }

    /// Whether a deed pressed a button that takes what an event pays ("press .../PassRewardItem0/FreeReward/ClaimBtn").
    static bool IsClaim(std::string_view deed) {
        constexpr std::string_view kClaims[] = {"Claim", "Collect", "Get", "Receive", "Free", "Open"};
        const std::string_view button = deed.substr(deed.rfind('/') + 1);
        return deed.starts_with("press ") &&
               std::ranges::any_of(kClaims, [button](std::string_view claim) { return button.starts_with(claim); });
    }

    /// The kills that landed in the store's steps, from its sheet to its order's end.
    int KillsInPurchases() const {
        int kills = 0;
        for (const auto& [step, count] : _killsInSteps) {
            kills += PurchaseStep::IsOne(step) ? count : 0;
        }
        return kills;
    }

    void Hear(const std::string& line) {
        const size_t space = std::min(line.find(' '), line.size());
        const std::string word = line.substr(0, space);
        const std::string rest = line.substr(std::min(space + 1, line.size()));
        if (word == "start") {
            HearStart(rest);
        } else if (word == "deed") {
            HearDeed(rest);
        } else if (word == "now" || word == "clock") {
            HearFrame(rest, word == "now");
        } else if (word == "step") {
            _step = rest == "-" ? "" : rest;
            _stepsEntered[_step] += !_step.empty();
        } else if (word == "done") {
            _isDone = true;
        } else {
            Fault(line);
        }
    }

    /// What a start found must be what the save held when the deed in hand began, or after one of its frames.
    void HearStart(const std::string& holdings) {
        _isStarted = true;
        if (!_allowed.empty() && !_allowed.contains(holdings)) {
            Fault(fmt::format("after \"{}\" the save holds what neither that deed nor its frames did: {}", _deedInHand,
                              Differences(_deedBegan, holdings)));
        }
        _held = _deedBegan = holdings;
        _allowed = {_held};
    }

    void HearDeed(const std::string& deed) {
        _allowed = {_held};
        _deedBegan = _held;
        _deedInHand = deed;
        ++_deeds;
        _hasActed = true;
    }

    /// "<clock> <server ahead>", followed, when they changed, by the holdings of the last commit grown on to this
    /// clock, and those of the commit in hand.
    void HearFrame(const std::string& rest, bool hasChanged) {
        const std::vector<std::string> parts = Strings::SplitNonEmpty(rest, ' ');
        _clock = std::stod(parts.at(0));
        _serverAhead = std::stod(parts.at(1));
        if (hasChanged) {
            const std::string holdings = rest.substr(parts[0].size() + parts[1].size() + 2);
            const size_t parting = holdings.find(kOrNow);
            if (parting == std::string::npos) {
                Fault("a frame told without the holdings it leaves behind: " + rest);
                return;
            }
            _allowed.insert(holdings.substr(0, parting));
            _held = holdings.substr(parting + kOrNow.size());
            _allowed.insert(_held);
            ++_frames;
        }
    }

    void Fault(const std::string& what) {
        JsonData line = JsonData::NewObject();
        line.Set("kill", _kills);
        line.Set("fault", what);
        std::cout << line.ToJson() << '\n' << std::flush;
        ++_faults;
    }

    /// What the next start may find.
    std::set<std::string> _allowed;
    std::string _held, _deedBegan, _deedInHand;
    /// The event's step in which the child is, as it last said.
    std::string _step;
    std::map<std::string, int> _killsInSteps;
    /// How often each step was entered, killed or not.
    std::map<std::string, int> _stepsEntered;
    /// The kills that landed in a deed on each popup, and in opening each event.
    std::map<std::string, int> _killsInViews;
    /// Those of them whose deed took what the event paid, by popup.
    std::map<std::string, int> _killsInClaims;
    double _clock;
    double _serverAhead = 0;
    bool _isStarted = false, _isDone = false, _hasActed = false;
    int _kills = 0, _starts = 0, _startsThatPlayedOn = 0, _journeys = 0, _deeds = 0, _frames = 0, _faults = 0;
};

}  // namespace

void KillRun::Play(const Options& options) const {
    const Host::TemporaryDirectory scratch;
    Options child = options;
    if (child.DataDirectory.empty()) {
        child.DataDirectory = scratch.Path();
    }
    std::filesystem::create_directories(child.DataDirectory);
    if (!From.empty()) {
        StartOver(child.DataDirectory, From);
    }
    std::mt19937_64 dice(options.Seed);
    Witness witness(options.UnixSeconds);
    for (int life = 0, livesOfJourney = 0; witness.Kills() < Kills; ++life) {
        child.Seed = options.Seed + life;
        child.UnixSeconds = witness.Clock();
        const double seconds = std::uniform_real_distribution(0.05, double(LongestLife))(dice);
        // Where a kill left a journal, it is the next start's to finish.
        if (const auto journal = std::filesystem::path(child.DataDirectory) / Host::SaveJournal::kFileName;
            FolderAtJournal && !std::filesystem::exists(std::filesystem::symlink_status(journal))) {
            std::filesystem::create_directory(journal);
        }
        int status = 0;
        witness.HearLife(Listen(Spawn(child, *this, witness.ServerAhead()), seconds, status), status);
        const bool hasHadItsLives = !From.empty() && LivesPerJourney > 0 && ++livesOfJourney >= LivesPerJourney;
        if (witness.IsJourneyOver() && !witness.HasActed()) {
            // A save that is already where the journey ends would start over for good, and never be killed.
            throw std::runtime_error(
                fmt::format("the journey is over before it starts: the save is at level {} or "
                            "later (--until-level)",
                            UntilLevel));
        }
        if (witness.IsJourneyOver() || hasHadItsLives) {
            livesOfJourney = 0;
            StartOver(child.DataDirectory, From);
            witness.StartOver(options.UnixSeconds);
        }
    }
    witness.Report();
}

}  // namespace Playtest
