// The clock walks' walker: a walk's steps played on the running game, the readings of its starts, and the same play
// without the moves that its end is held to.
#include "playtest/soak/ClockSweepWalks.h"

#include <fmt/core.h>

#include <cmath>
#include <filesystem>
#include <ranges>

#include "economy/presentation/effects/EffectMgr.h"
#include "economy/wallet/Prop.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "events/returnrewards/ReturnRewardsData.h"
#include "host/headless/VirtualClock.h"
#include "host/posix/StartTime.h"
#include "host/posix/TemporaryDirectory.h"
#include "playtest/GuideAnswer.h"
#include "playtest/Inspector.h"
#include "playtest/soak/Holdings.h"

namespace Playtest::ClockWalks {
namespace {

namespace fs = std::filesystem;

/// A popup's closing, before the next is closed.
constexpr float kClosing = 1.5f;

/// The wallet in facts as the holdings tell it: each currency and prop by its name.
std::map<std::string, int64_t> WalletIn(const std::map<std::string, std::string>& facts) {
    std::map<std::string, int64_t> wallet;
    for (const auto& [name, value] : facts) {
        if (IsWalletFact(name)) {
            wallet[name] = Strings::ParseInt64(value.substr(0, value.find(' '))).value_or(0);
        }
    }
    return wallet;
}

}  // namespace

std::map<std::string, int64_t> WalletOf(const Reading& reading) {
    return WalletIn(reading.Facts);
}

namespace {

/// What the days that the welcome back's record holds claimed paid, by its table: each count by the prop's name.
std::map<std::string, int64_t> WelcomeBackPaid() {
    const Game::ReturnRewardsData& data = Game::ReturnRewardsData::Current();
    std::map<std::string, int64_t> paid;
    for (const int day : data.ReceivedRewardList) {
        const std::optional<std::vector<int>> rewards =
            Game::ReturnRewardsConf::Get().GetRewards(Game::ReturnRewardsConf::GetRewardIndex(data.RewardLevel, day));
        for (size_t at = 0; rewards && at + 1 < rewards->size(); at += 2) {
            paid[Engine::EnumName(static_cast<Game::PropID>((*rewards)[at]))] += (*rewards)[at + 1];
        }
    }
    return paid;
}

/// The wallet of the game that runs.
std::map<std::string, int64_t> ReadWallet() {
    const Holdings holdings = Holdings::Take();
    return WalletIn({holdings.Facts.begin(), holdings.Facts.end()});
}

/// What every walk's game is seeded with, and each thing's save made with, whatever the run's seed (which draws only
/// the steps): so that a row plays alone as it did among the walks of a run, in whichever process and after whichever
/// walks, and as `Clock.walks` plays it.
constexpr uint64_t kGameSeed = 1;

/// The thing's save, once it has been played and paid, made once in each process.
fs::path StagedSave(const Options& options, const Thing& thing) {
    static const Host::TemporaryDirectory scratch;
    static std::map<std::string, fs::path> staged;
    if (!staged.contains(thing.Name)) {
        const fs::path folder = fs::path(scratch.Path()) / thing.Name;
        const WalkPlay& play = PlayOf(thing.Name);
        Options staging = options;
        staging.Seed = kGameSeed;
        StageThing(staging, thing, folder, play.Lines.value_or(thing.Lines), play.Paid);
        staged[thing.Name] = folder;
    }
    return staged.at(thing.Name);
}

/// What the `play`th play of a walk, from 0, draws from in a game of `seed`.
uint64_t PlaySeed(uint64_t seed, uint64_t play) {
    constexpr uint64_t kSpread = 0x9E3779B97F4A7C15;
    return seed ^ ((play + 1) * kSpread);
}

}  // namespace

/// One walk as it goes: the game, what its first start read, and what its steps have found.
struct Walker {
    Driver& Game;
    const Thing& Of;
    const WalkPlay& Plays;
    const Reading& First;
    /// What its rules ask under a moved clock: of one on the servers' clock, only where they are held at some time.
    bool MovedRules = false;
    /// The end of the thing's round that ends first (a week on, where none tells its end), which a clock ahead may go
    /// past: the thing may then end its round, as on the path past the end.
    double EndsAt = 0;
    Watch Rounds;
    Walked& Out;
    /// Each play draws afresh, from its place among the plays, so that what a start before it drew (another popup
    /// under the moved clock, another event's round) deals no other board or rivals' luck than the same play without
    /// the moves.
    uint64_t Played = 0;
    /// The opening of the thing's run, which a clock set back may go before (0 for none): the thing may then end its
    /// run, as past an end.
    double BeginsAt = 0;

    double Ahead() const { return Game.GetHost().Clock.UnixSeconds() - Game.WorldSeconds(); }

    void NotePastEnd() {
        const double device = Game.GetHost().Clock.UnixSeconds();
        const double world = Game.WorldSeconds();
        if ((device >= EndsAt && world < EndsAt) || (BeginsAt > 0 && device < BeginsAt && world >= BeginsAt)) {
            Out.WentPastEnd = true;
        }
        // So may a round that the walk's last start found running, once the device's clock is past its end: a day's
        // round opened on the way ends with the device's day, as the first one does. Not a round on the servers' clock
        // while they answer, which a move of the device's does not end.
        // So, too, may one that the last return home from a level opened, or found running.
        if (MovedRules) {
            // `behind` is how far the device's clock stood behind the world's when the round was found: an end that
            // the round keeps on the device's clock then comes that much later by the world's.
            const auto pastItsEnd = [&](const std::map<std::string, std::optional<EventPlugin::Day::Round>>& rounds,
                                        double behind) {
                for (const auto& [event, running] : rounds) {
                    if (running && running->Ends > 0 && device >= double(running->Ends) &&
                        world < double(running->Ends) + behind) {
                        Out.WentPastEnd = true;
                    }
                }
            };
            if (!Out.Starts.empty()) {
                pastItsEnd(Out.Starts.back().Rounds, 0);
            }
            pastItsEnd(Home, HomeBehind);
        }
    }

    /// The thing's rounds running at the last return home from a level, read as a start reads them.
    std::map<std::string, std::optional<EventPlugin::Day::Round>> Home;
    /// How far the device's clock stood behind the world's at that return home (0 where it stood ahead or right).
    double HomeBehind = 0;

    void ReadHome() {
        Home.clear();
        HomeBehind = std::max(0.0, -Ahead());
        for (const std::string& name : Of.Events) {
            const EventPlugin& event = EventPlugins::Named(name);
            Home[name] = event.TakeDay ? event.TakeDay().Running : std::nullopt;
        }
        NoteWindowsAhead(Home);
    }

    /// The rounds running in a window that the world has not reached, which a clock far ahead opened.
    void NoteWindowsAhead(const std::map<std::string, std::optional<EventPlugin::Day::Round>>& rounds) {
        if (!Of.OpenedAhead || Ahead() <= Of.OpenedAhead->Longest) {
            return;
        }
        for (const auto& [event, running] : rounds) {
            if (running && running->Ends > 0 && double(running->Ends) - Of.OpenedAhead->Longest > Game.WorldSeconds()) {
                Out.WindowsAhead.insert(running->Ends);
            }
        }
    }

    void Start(bool serversComeBack, bool reboots = false) {
        if (serversComeBack) {
            Game.HoldServers(true);
        }
        const Reading now = StartAndRead(Game, Of, serversComeBack, reboots);
        NotePastEnd();
        CheckStart(Of, First, now, Out.WentPastEnd, MovedRules, Rounds, Out.Faults);
        Out.Starts.push_back(now);
        NoteWindowsAhead(now.Rounds);
        Home.clear();
    }

    void Play(size_t number) {
        if (number < 1 || number > Plays.Plays.size()) {
            return;
        }
        NotePastEnd();
        NoteExpiry(Of, First, Game.GetHost().Clock.UnixSeconds(), MovedRules, Rounds);
        const uint64_t drawsFrom = PlaySeed(kGameSeed, Played++);
        const std::map<std::string, int64_t> before = ReadWallet();
        bool offered = true;
        try {
            // The player closes what the start put up before playing, as one who goes on does, and follows a guide
            // that it began, as the game asks before anything else is tapped, and closes what the guide opened.
            const auto closePopups = [this] {
                // A start days on may put up more than four, a new week's race among them: all of them are closed,
                // or the one left would stand in the way of the play that the walk with the clock moved made.
                // An event that still holds something asks at its close whether to leave it (the week's missions,
                // ended with rewards unclaimed, ask "Leave now?"): the player who closed it means it and leaves.
                // Going back only returns to the event, which asks again, and the question would stand over the
                // play.
                // A claim's prizes fly once its popup has closed, and what follows the claim comes up as they land
                // (the race's start view of the next round, after its gift): the player waits for them, or the
                // popup that comes up then would stand in the way of the play.
                constexpr int kMostPopups = 10;
                constexpr int kLongestFlight = 20;
                constexpr float kFlightStep = 0.5f;
                const auto flying = [] {
                    return Game::EffectMgr::IsValid() && !Game::EffectMgr::Instance().CheckAllFlyCompleted();
                };
                for (int popup = 0; popup < kMostPopups; ++popup) {
                    Ref<GameObject> top = Driver::TopPopup();
                    for (int step = 0; !top && step < kLongestFlight && flying(); ++step) {
                        Game.Wait(kFlightStep);
                        top = Driver::TopPopup();
                    }
                    if (!top) {
                        break;
                    }
                    const Ref<GameObject> leave =
                        top->Name().ends_with("RemainView") ? top->Find("Container/ConfirmBtn") : nullptr;
                    const std::optional<Vec2> point = leave ? Inspector::TapPoint(*leave) : std::nullopt;
                    if (point) {
                        Game.Tap(*point);
                    } else {
                        Game.Back();
                    }
                    Game.Wait(kClosing);
                }
            };
            closePopups();
            if (AnswerGuidesThrough(Game) > 0) {
                closePopups();
            }
            // The rounds that run as the play begins: read at the return home from the play before, or at the start.
            const auto running = Home.empty() && !Out.Starts.empty() ? Out.Starts.back().Rounds : Home;
            Engine::Random::SeedAll(drawsFrom);
            PlayLines(Game, Plays.Plays[number - 1], Of.Name + "'s play");
            for (const auto& [event, round] : running) {
                if (round && round->Ends > 0) {
                    ++Out.PlaysInRound[round->Ends];
                }
            }
        } catch (const std::exception&) {
            // Not offered now: the player leaves it.
            offered = false;
            Out.Notes.push_back(fmt::format("play {} not offered", number));
        }
        Out.Offered.push_back(offered);
        Game.Wait(kClosing);
        ReadHome();
        std::map<std::string, int64_t>& paid = Out.PaidAtPlay.emplace_back();
        for (const auto& [name, count] : ReadWallet()) {
            paid[name] = count - (before.contains(name) ? before.at(name) : 0);
        }
    }
};

namespace {

/// How far the clock moves or time passes: the spans that a walk draws from, shortest first.
const double kMoves[] = {kHour, 5 * kHour, kDay, 2 * kDay, 7 * kDay, 19 * kDay, 30 * kDay, 40 * kDay};
const double kPasses[] = {3 * kHour, 12 * kHour, kDay, 3 * kDay};
const double kZones[] = {13, -11, 5, 0};

}  // namespace

const std::vector<StepKind>& StepKinds() {
    static const std::vector<StepKind> kinds = {
        {"back",
         3,
         {std::begin(kMoves), std::end(kMoves)},
         true,
         false,
         [](Walker& walker, double amount) { walker.Game.MoveDeviceClock(-amount); }},
        {"ahead",
         2,
         {std::begin(kMoves), std::end(kMoves)},
         true,
         false,
         [](Walker& walker, double amount) { walker.Game.MoveDeviceClock(amount); }},
        {"right", 2, {}, true, false, [](Walker& walker, double) { walker.Game.DeviceClockBack(); }},
        // The first of two steps that put the clock right: half of the way, in whole hours.
        {"halfway",
         1,
         {},
         true,
         false,
         [](Walker& walker, double) { walker.Game.MoveDeviceClock(-std::round(walker.Ahead() / 2 / kHour) * kHour); }},
        {"hold", 1, {}, true, false, [](Walker& walker, double) { walker.Game.HoldServers(true); }},
        {"answer", 1, {}, true, false, [](Walker& walker, double) { walker.Game.HoldServers(false); }},
        {"zone",
         1,
         {std::begin(kZones), std::end(kZones)},
         true,
         false,
         [](Walker& walker, double hours) { walker.Game.SetZone(static_cast<int>(hours * kHour)); }},
        {"pass",
         1,
         {std::begin(kPasses), std::end(kPasses)},
         false,
         false,
         [](Walker& walker, double amount) { walker.Game.Rest(amount); }},
        {"start", 3, {}, false, true, [](Walker& walker, double) { walker.Start(false); }},
        // A start after a restart of the device, which forgets what the servers told in its boot before.
        {"reboot", 1, {}, false, true, [](Walker& walker, double) { walker.Start(false, true); }},
        // A start with the servers held, which answer two seconds into it.
        {"start returning", 1, {}, true, true, [](Walker& walker, double) { walker.Start(true); }},
        {"play", 2, {}, false, true, [](Walker& walker, double number) { walker.Play(static_cast<size_t>(number)); }},
    };
    return kinds;
}

const StepKind& KindOf(const std::string& word) {
    for (const StepKind& kind : StepKinds()) {
        if (word == kind.Word) {
            return kind;
        }
    }
    throw std::runtime_error("a walk knows no step " + word);
}

Walked Walk(const Options& options, const ClockWalk& walk) {
    const Thing& thing = ThingNamed(walk.Thing);
    const WalkPlay& plays = PlayOf(thing.Name);
    Walked walked;
    static const Host::TemporaryDirectory scratch;
    const fs::path folder = fs::path(scratch.Path()) / "walk";
    CopyFolder(StagedSave(options, thing), folder);
    Options start = options;
    start.UnixSeconds = *Host::ParseStartTime(thing.Moment, Host::VirtualClock(0));
    start.DataDirectory = folder.string();
    start.Seed = kGameSeed;
    const bool movedRules = !thing.OnTheServersClock || std::ranges::any_of(walk.Steps, [](const ClockWalkStep& step) {
        return step.Word == "hold" || step.Word == "start returning";
    });
    try {
        Driver driver(start);
        const Reading first = StartAndRead(driver, thing, false);
        const double untilEnd = first.World + UntilEnd(first);
        const std::optional<double> runEnds = plays.Ends ? plays.Ends() : std::nullopt;
        Walker walker{driver, thing, plays, first, movedRules, std::min(untilEnd, runEnds.value_or(untilEnd)),
                      {},     walked};
        const std::optional<double> runBegins = plays.Begins ? plays.Begins() : std::nullopt;
        walker.BeginsAt = runBegins.value_or(0);
        CheckStart(thing, first, first, false, movedRules, walker.Rounds, walked.Faults);
        walked.Starts.push_back(first);
        // A round won while the clock was off waits for its claim, which a start or a play may make once the clock is
        // right: its prize then counts as gained while the clock was off, as it would had it been claimed at once.
        const auto waitingPrize = [&thing] {
            return thing.WaitingPrize ? thing.WaitingPrize() : std::optional<std::map<std::string, int64_t>>{};
        };
        bool wonOff = false;
        const auto claimedLater = [&](const std::optional<std::map<std::string, int64_t>>& waited) {
            if (wonOff && waited && !waitingPrize()) {
                for (const auto& [name, count] : *waited) {
                    walked.GainedOff[name] += count;
                }
            }
        };
        for (const ClockWalkStep& step : walk.Steps) {
            const StepKind& kind = KindOf(step.Word);
            const double offBy = walker.Ahead();
            const bool off = std::abs(offBy) > 1;
            const std::map<std::string, int64_t> before =
                off && kind.MayPay ? ReadWallet() : std::map<std::string, int64_t>{};
            const std::optional<std::map<std::string, int64_t>> waited = waitingPrize();
            kind.Make(walker, step.Amount);
            if (!off || !kind.MayPay) {
                claimedLater(waited);
            }
            if (const bool waits = waitingPrize().has_value(); !waits) {
                wonOff = false;
            } else if (off && !waited) {
                wonOff = true;
            }
            if (off && kind.MayPay) {
                for (const auto& [name, count] : ReadWallet()) {
                    walked.GainedOff[name] += count - (before.contains(name) ? before.at(name) : 0);
                    if (name.ends_with("_until") && (!before.contains(name) || before.at(name) != count)) {
                        walked.TimedPaidOff.emplace_back(name, std::llround(offBy));
                    }
                }
            }
        }
        // Put right, in the zone it was set in, with the servers answering.
        driver.DeviceClockBack();
        driver.SetZone(0);
        driver.HoldServers(false);
        const std::optional<std::map<std::string, int64_t>> waited = waitingPrize();
        walker.Start(false);
        claimedLater(waited);
        walked.WelcomeBackPaid = WelcomeBackPaid();
        driver.Quit();
        for (const std::string& error : driver.TakeErrors()) {
            walked.Faults.push_back("the game logged: " + error);
        }
    } catch (const std::exception& error) {
        walked.Faults.push_back(fmt::format("the walk could not go on: {}", error.what()));
    }
    return walked;
}

bool WentPastPlainEnd(const Walked& moved, const Walked& against) {
    for (size_t at = 1; at < std::min(moved.Starts.size(), against.Starts.size()); ++at) {
        const Reading& start = moved.Starts[at];
        for (const Reading* plain : {&against.Starts[at - 1], &against.Starts[at]}) {
            for (const auto& [event, running] : plain->Rounds) {
                if (running && running->Ends > 0 && start.Device >= double(running->Ends) &&
                    start.World < double(running->Ends)) {
                    return true;
                }
            }
        }
    }
    return false;
}

void HoldPay(const Thing& thing, const Walked& moved, const Walked& against, std::vector<std::string>& faults,
             std::vector<std::string>& notes) {
    const std::map<std::string, int64_t> plainWallet = WalletOf(against.Starts.back());
    for (const auto& [name, count] : WalletOf(moved.Starts.back())) {
        const int64_t was = plainWallet.contains(name) ? plainWallet.at(name) : 0;
        const int64_t off = moved.GainedOff.contains(name) ? moved.GainedOff.at(name) : 0;
        if (count != was) {
            notes.push_back(fmt::format("{} {} where the same play without the moves holds {}{}", name, count, was,
                                        off != 0 ? fmt::format(", {} gained while the clock was off", off) : ""));
        }
        if (!thing.Kept.contains(name) && count - was - std::max<int64_t>(off, 0) > 0) {
            faults.push_back(fmt::format("paid more than the same play without the moves: {} {} where it holds {}",
                                         name, count, was));
        }
    }
}

}  // namespace Playtest::ClockWalks
