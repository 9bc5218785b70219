#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <ranges>
#include <set>

#include "economy/offers/coupon/CouponData.h"
#include "economy/offers/special/SpecialOfferData.h"
#include "economy/offers/weekend/WeekendGiftData.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "events/activity/ActivityMergeData.h"
#include "events/race/RaceHome.h"
#include "events/race/RaceModule.h"
#include "host/headless/VirtualClock.h"
#include "host/posix/StartTime.h"
#include "host/posix/TemporaryDirectory.h"
#include "playtest/GuideAnswer.h"
#include "playtest/soak/ClockSweepCases.h"
#include "playtest/soak/ClockSweepChecks.h"
#include "playtest/soak/ClockWalk.h"
#include "playtest/soak/Holdings.h"

namespace Playtest {
using namespace ClockSweepCases;
namespace {

namespace fs = std::filesystem;

std::string Trimmed(std::string_view text) {
    return std::string(Strings::Trim(text));
}

/// A level won by taps from the home screen, which feeds whatever counts the home side's levels.
constexpr const char* kWinALevel =
    "level enter\nlevel guide\nlevel meet goals\nlevel moves 4\nlevel move\nuntil node SkipBonusMoves\n"
    "tap SkipBonusMoves\nuntil view GameSuccessView\ntap 540 200\nwait 3\n";

/// The day's dungeon climbed from its button: the start popup, the search, the seven levels (by the quest's own
/// level hooks) and the pot claimed from the prize popup at the next start.
constexpr const char* kClimbTheDungeon =
    "tap DungeonQuestButton\nuntil view DungeonQuestStartView\nwait 1\ntap DungeonQuestStartView/Container/PlayBtn\n"
    "until view DungeonQuestMatchingView\nwait 4\ntap 540 1520\nuntil view DungeonQuestView\nwait 2\nback\nwait 1\n"
    "event dungeon levels 7\nrestart\nuntil scene Room\nuntil view DungeonQuestGetRewardView\nwait 2\ntap 540 1580\n"
    "wait 3\n";

/// The hairy orders' order served on the board, where one is on the bar: its round started from the start view or the
/// order's card, two wool baskets (which the orders pay while the round runs) merged into the kitten, the order
/// finished and its gift view closed.
constexpr const char* kServeTheHairyOrder =
    "merge enter\nwait 2\ntap HairyStartView|OrderItem_Hairy/StartBtn\nwait 2\ntap ReturnHome\nuntil scene Room\n"
    "wait 2\nmerge put 30 102303\nmerge put 31 102303\nmerge enter\nwait 2\nmerge drag 30 31\nwait 2\n"
    "tap OrderItem_Hairy/Finish\nuntil view HairyGiftView\nwait 3\ntap 540 400\nwait 2\n";

/// A popup's closing, before the next is closed.
constexpr float kClosing = 1.5f;

/// What a walk of a thing starts from, and what its player does between the moves.
struct WalkPlay {
    /// In place of the thing's own lines, where the sweep's stage would stand in the way of its play.
    std::optional<std::string> Lines;
    /// Plays the thing's round to its pay after its save is made, so that the walk starts from a round already paid.
    std::string Paid;
    /// The thing's own plays, by their number in a row from 1. One that the game does not offer at that moment (its
    /// button gone, its round closed) is passed over, as a player would.
    std::vector<std::string> Plays;
    /// The end of the thing's first run to end, where no round of its events tells it: past it, as past the end of a
    /// round, the thing may end its run. None where its events' rounds tell all.
    std::function<std::optional<double>()> Ends;
    /// The opening of the thing's run, where its rules end the run once the device's clock is set back before it:
    /// before it, as past an end, the thing may end its run. None where its rules keep a run on a clock set back.
    std::function<std::optional<double>()> Begins = {};
};

/// The weekend deal and the special pack, whichever runs out first.
std::optional<double> OffersEnd() {
    std::optional<double> end;
    const auto earlier = [&end](bool open, int64_t at) {
        if (open && at > 0) {
            end = std::min(end.value_or(double(at)), double(at));
        }
    };
    earlier(Game::SpecialOfferData::Current().IsOpenCakePack, Game::SpecialOfferData::Current().CakeFinishTime);
    earlier(Game::WeekendGiftData::Current().IsOpen, Game::WeekendGiftData::Current().EndTime);
    return end;
}

/// The race ends its run once the device's clock is more than ten seconds before the race's opening, as its rules ask.
std::optional<double> RaceBegins() {
    const Game::RaceModule& race = Game::RaceHome::Race();
    return race.IsOpen() && race.GetBeginDate() > 0 ? std::optional<double>(double(race.GetBeginDate() - 10))
                                                    : std::nullopt;
}

/// The activity board's week ends at its end on the device's clock, as its rules read its expiry: a clock ahead past
/// it ends the week, and pays what the board still owes, though the servers' week runs on.
std::optional<double> ActivityEnd() {
    const Game::ActivityMergeData* open = Game::ActivityMergeData::Open();
    return open && open->EndTime > 0 ? std::optional<double>(double(open->EndTime)) : std::nullopt;
}

std::optional<double> CouponEnd() {
    const Game::CouponData& coupon = Game::CouponData::Current();
    return coupon.IsOpen && coupon.EndTime > 0 ? std::optional<double>(double(coupon.EndTime)) : std::nullopt;
}

const std::map<std::string, WalkPlay>& WalkPlays() {
    static const std::map<std::string, WalkPlay> plays = {
        {"dungeon",
         {std::nullopt,
          "event dungeon levels 5\nrestart\nuntil scene Room\nwait 4\nguide through\nwait 2\nrestart\nuntil scene "
          "Room\n"
          "until view DungeonQuestGetRewardView\nwait 2\ntap 540 1580\nwait 3\n",
          {kClimbTheDungeon, kWinALevel}}},
        // Thursday's first order, served from the start view that the board opens with.
        {"hairy", {"", kServeTheHairyOrder, {kServeTheHairyOrder}}},
        {"offers", {std::nullopt, "", {kWinALevel}, &OffersEnd}},
        {"coupon", {std::nullopt, "", {kWinALevel}, &CouponEnd}},
        {"activity", {std::nullopt, "", {kWinALevel}, &ActivityEnd}},
        {"race", {std::nullopt, "", {kWinALevel}, nullptr, &RaceBegins}},
    };
    return plays;
}

const WalkPlay& PlayOf(const std::string& thing) {
    static const WalkPlay none{std::nullopt, "", {kWinALevel}};
    // Lives, energy and the day's figures are no round of their own to play: their walks move the clocks only.
    static const WalkPlay still{std::nullopt, "", {}};
    if (thing == "lives" || thing == "energy" || thing == "daily") {
        return still;
    }
    const auto found = WalkPlays().find(thing);
    return found == WalkPlays().end() ? none : found->second;
}

const Thing& ThingNamed(const std::string& name) {
    for (const Thing& thing : AllThings()) {
        if (thing.Name == name) {
            return thing;
        }
    }
    throw std::runtime_error("the clock sweep knows no thing " + name);
}

std::string Span(double seconds) {
    return std::fmod(seconds, kDay) == 0 ? fmt::format("{}d", seconds / kDay) : fmt::format("{}h", seconds / kHour);
}

std::optional<double> ParseSpan(const std::string& text) {
    if (text.size() < 2) {
        return std::nullopt;
    }
    const std::optional<int64_t> number = Strings::ParseInt64(text.substr(0, text.size() - 1));
    if (!number || *number <= 0) {
        return std::nullopt;
    }
    return text.back() == 'd' ? double(*number) * kDay : text.back() == 'h' ? double(*number) * kHour : -1;
}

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

std::map<std::string, int64_t> WalletOf(const Reading& reading) {
    return WalletIn(reading.Facts);
}

/// The wallet of the game that runs.
std::map<std::string, int64_t> ReadWallet() {
    const Holdings holdings = Holdings::Take();
    return WalletIn({holdings.Facts.begin(), holdings.Facts.end()});
}

/// What one walk read: its starts in order, the last of them with the clock put right, what its starts and plays
/// gained while the clock was off, and whether the device's clock went past the end of one of the thing's rounds (or
/// before the opening of a run that its rules end there).
struct Walked {
    std::vector<Reading> Starts;
    std::map<std::string, int64_t> GainedOff;
    bool WentPastEnd = false;
    /// Whether each play was offered.
    std::vector<bool> Offered;
    std::vector<std::string> Faults;
    std::vector<std::string> Notes;
};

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
        if (MovedRules && !Out.Starts.empty()) {
            for (const auto& [event, running] : Out.Starts.back().Rounds) {
                if (running && running->Ends > 0 && device >= double(running->Ends) && world < double(running->Ends)) {
                    Out.WentPastEnd = true;
                }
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
    }

    void Play(size_t number) {
        if (number < 1 || number > Plays.Plays.size()) {
            return;
        }
        NotePastEnd();
        NoteExpiry(Of, First, Game.GetHost().Clock.UnixSeconds(), MovedRules, Rounds);
        const uint64_t drawsFrom = PlaySeed(kGameSeed, Played++);
        bool offered = true;
        try {
            // The player closes what the start put up before playing, as one who goes on does, and follows a guide
            // that it began, as the game asks before anything else is tapped, and closes what the guide opened.
            const auto closePopups = [this] {
                // A start days on may put up more than four, a new week's race among them: all of them are closed,
                // or the one left would stand in the way of the play that the walk with the clock moved made.
                constexpr int kMostPopups = 10;
                for (int popup = 0; popup < kMostPopups && Driver::TopPopup(); ++popup) {
                    Game.Back();
                    Game.Wait(kClosing);
                }
            };
            closePopups();
            if (AnswerGuidesThrough(Game) > 0) {
                closePopups();
            }
            Engine::Random::SeedAll(drawsFrom);
            PlayLines(Game, Plays.Plays[number - 1], Of.Name + "'s play");
        } catch (const std::exception&) {
            // Not offered now: the player leaves it.
            offered = false;
            Out.Notes.push_back(fmt::format("play {} not offered", number));
        }
        Out.Offered.push_back(offered);
        Game.Wait(kClosing);
    }
};

/// How far the clock moves or time passes: the spans that a walk draws from, shortest first.
const double kMoves[] = {kHour, 5 * kHour, kDay, 2 * kDay, 7 * kDay, 19 * kDay, 30 * kDay, 40 * kDay};
const double kPasses[] = {3 * kHour, 12 * kHour, kDay, 3 * kDay};
const double kZones[] = {13, -11, 5, 0};

/// A kind of step: its word, how often a walk draws it, the amounts it draws from, whether it moves the clocks or the
/// servers (which the same play without the moves leaves out), whether it may pay (a start or a play, whose gains
/// while the clock is off are the moved clock's), and what it does.
struct StepKind {
    const char* Word;
    int Weight;
    std::vector<double> Amounts;
    bool IsMove;
    bool MayPay;
    void (*Make)(Walker& walker, double amount);
};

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
        for (const ClockWalkStep& step : walk.Steps) {
            const StepKind& kind = KindOf(step.Word);
            const bool off = std::abs(walker.Ahead()) > 1;
            const std::map<std::string, int64_t> before =
                off && kind.MayPay ? ReadWallet() : std::map<std::string, int64_t>{};
            kind.Make(walker, step.Amount);
            if (off && kind.MayPay) {
                for (const auto& [name, count] : ReadWallet()) {
                    walked.GainedOff[name] += count - (before.contains(name) ? before.at(name) : 0);
                }
            }
        }
        // Put right, in the zone it was set in, with the servers answering.
        driver.DeviceClockBack();
        driver.SetZone(0);
        driver.HoldServers(false);
        walker.Start(false);
        driver.Quit();
        for (const std::string& error : driver.TakeErrors()) {
            walked.Faults.push_back("the game logged: " + error);
        }
    } catch (const std::exception& error) {
        walked.Faults.push_back(fmt::format("the walk could not go on: {}", error.what()));
    }
    return walked;
}

/// Whether a start of the walk found the device's clock past the end of a round that the same start without the moves
/// ran, while the world's clock was before it: a day's round that a play opened on the way, which the clock ahead ends.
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

/// A walk's end paid no more than the same play without the moves, beyond what its starts and plays brought while the
/// clock was off.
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

/// The boots in which a walk, with the servers held since a reboot, shows the game a day that it cannot tell from the
/// world's: each reboot with the device's clock ahead of the world's; a later start in such a boot with the clock
/// ahead, on a day no reboot counted; and a reboot with the clock behind the world's but past the latest time the game
/// has seen, on a day that it has not seen. Each may begin a window of that day, and the servers' answer one more.
int RebootsOfflineAhead(const ClockWalk& walk, int* unseenBehind = nullptr) {
    const auto day = static_cast<int64_t>(kDay);
    const auto dayOf = [&](double unix) { return static_cast<int64_t>(std::floor(unix / static_cast<double>(day))); };
    double world = static_cast<double>(*Host::ParseStartTime(ThingNamed(walk.Thing).Moment, Host::VirtualClock(0)));
    double latest = world;
    std::set<int64_t> counted;
    bool held = false;
    // Whether the servers have answered in the device's boot: the walk's first start is online.
    bool bootKnows = true;
    double ahead = 0;
    int reboots = 0;
    for (const ClockWalkStep& step : walk.Steps) {
        if (step.Word == "hold") {
            held = true;
        } else if (step.Word == "answer" || step.Word == "start returning") {
            held = false;
            bootKnows = bootKnows || step.Word == "start returning";
            latest = std::max(latest, world);
        } else if (step.Word == "ahead") {
            ahead += step.Amount;
        } else if (step.Word == "back") {
            ahead -= step.Amount;
        } else if (step.Word == "right") {
            ahead = 0;
        } else if (step.Word == "halfway") {
            ahead -= std::round(ahead / 2 / kHour) * kHour;
        } else if (step.Word == "pass") {
            world += step.Amount;
        } else if (step.Word == "reboot" || step.Word == "start") {
            const bool reboot = step.Word == "reboot";
            bootKnows = !held || (bootKnows && !reboot);
            const double device = world + ahead;
            const int64_t shown = dayOf(device);
            if (!bootKnows && ahead > 0 && (reboot || !counted.contains(shown))) {
                ++reboots;
                counted.insert(shown);
            } else if (!bootKnows && reboot && ahead < 0 && device > latest && shown > dayOf(latest) &&
                       shown != dayOf(world) && !counted.contains(shown)) {
                ++reboots;
                counted.insert(shown);
                if (unseenBehind) {
                    ++*unseenBehind;
                }
            }
            latest = std::max(latest, bootKnows ? std::max(world, device) : device);
        }
    }
    return reboots;
}

/// Whether the walk played offline after a reboot with the device's clock behind the world's.
bool PlayedOfflineBehind(const ClockWalk& walk) {
    bool held = false;
    bool rebootedBehind = false;
    double ahead = 0;
    for (const ClockWalkStep& step : walk.Steps) {
        if (step.Word == "hold") {
            held = true;
        } else if (step.Word == "answer") {
            // The game running hears them at its next start.
            held = false;
        } else if (step.Word == "start returning" || (step.Word == "start" && !held)) {
            held = false;
            rebootedBehind = false;
        } else if (step.Word == "ahead") {
            ahead += step.Amount;
        } else if (step.Word == "back") {
            ahead -= step.Amount;
        } else if (step.Word == "right") {
            ahead = 0;
        } else if (step.Word == "halfway") {
            ahead -= std::round(ahead / 2 / kHour) * kHour;
        } else if (step.Word == "reboot") {
            rebootedBehind = held && ahead < 0;
        } else if (step.Word == "play" && rebootedBehind && ahead < 0) {
            return true;
        }
    }
    return false;
}

/// What a round gathered may stand at nothing where the walk played offline after a reboot with the clock behind (see
/// `Thing::GatheredOfflineBehind`): told, and then held as the same play's. What was paid is held as ever.
void AllowGatheredOfflineBehind(const Thing& thing, const ClockWalk& walk, const Reading& against, Reading& now,
                                std::vector<std::string>& notes) {
    if (thing.GatheredOfflineBehind.empty() || !PlayedOfflineBehind(walk)) {
        return;
    }
    for (const std::string& fact : thing.GatheredOfflineBehind) {
        const auto was = against.Facts.find(fact);
        const auto is = now.Facts.find(fact);
        if (was == against.Facts.end() || is == now.Facts.end() || !is->second.starts_with("0 of ")) {
            continue;
        }
        const size_t of = was->second.find(" of ");
        if (of != std::string::npos && was->second.substr(of) == is->second.substr(1)) {
            notes.push_back(fmt::format("as its rules ask offline after a reboot with the clock behind, {}: {} -> {}",
                                        fact, was->second, is->second));
            is->second = was->second;
        }
    }
}

/// The tasks "KIND:DONE/TARGET" of a set.
struct SetTask {
    std::string Kind;
    int64_t Done = 0;
    int64_t Target = 0;
};

std::optional<std::vector<SetTask>> SetTasksOf(const std::string& text) {
    std::vector<SetTask> tasks;
    for (const std::string& item : Strings::Split(text, ',')) {
        const size_t colon = item.find(':');
        const size_t slash = item.find('/');
        if (colon == std::string::npos || slash == std::string::npos || slash < colon) {
            return std::nullopt;
        }
        const std::optional<int64_t> done = Strings::ParseInt64(item.substr(colon + 1, slash - colon - 1));
        const std::optional<int64_t> target = Strings::ParseInt64(item.substr(slash + 1));
        if (!done || !target) {
            return std::nullopt;
        }
        tasks.push_back({item.substr(0, colon), *done, *target});
    }
    return tasks;
}

/// Where a count of sets drawn stands higher by an odd number, a set drawn since may be of the other table (see
/// `Thing::OfTheRefreshTable`): told, and then held as the same play's, where each task is of the same kind as the
/// same play's and holds its progress, capped at the task's own target.
void AllowTheOtherTable(const Thing& thing, const Reading& against, Reading& now, std::vector<std::string>& notes) {
    for (const std::string& fact : thing.OfTheRefreshTable) {
        const auto was = against.Facts.find(fact);
        const auto is = now.Facts.find(fact);
        if (was == against.Facts.end() || is == now.Facts.end() || was->second == is->second) {
            continue;
        }
        const std::optional<std::vector<SetTask>> from = SetTasksOf(was->second);
        const std::optional<std::vector<SetTask>> to = SetTasksOf(is->second);
        if (!from || !to || from->size() != to->size()) {
            continue;
        }
        bool held = true;
        for (size_t task = 0; task < from->size(); ++task) {
            const SetTask& a = (*from)[task];
            const SetTask& b = (*to)[task];
            // The same play's progress, which its own target may have capped.
            const int64_t done = a.Done < a.Target ? std::min(a.Done, b.Target) : std::min(a.Target, b.Target);
            held = held && a.Kind == b.Kind && (a.Done < a.Target ? b.Done == done : b.Done >= done);
        }
        if (held) {
            notes.push_back(
                fmt::format("the set of the other table, drawn after a day the game had not seen, {}: {} -> {}", fact,
                            was->second, is->second));
            is->second = was->second;
        }
    }
}

/// A count of windows begun may stand higher than the same play's without the moves by the windows that a clock ahead
/// began offline after a reboot, two for each such reboot (see `Thing::BegunOfflineAhead`): told, and then held as the
/// same play's. What was paid and won is held as ever.
void AllowRebootsOfflineAhead(const Thing& thing, const ClockWalk& walk, const Reading& against, Reading& now,
                              std::vector<std::string>& notes) {
    const int reboots = RebootsOfflineAhead(walk);
    for (const std::string& fact : thing.BegunOfflineAhead) {
        const auto was = against.Facts.find(fact);
        const auto is = now.Facts.find(fact);
        if (reboots == 0 || was == against.Facts.end() || is == now.Facts.end()) {
            continue;
        }
        const std::optional<int64_t> from = Strings::ParseInt64(was->second);
        const std::optional<int64_t> to = Strings::ParseInt64(is->second);
        if (from && to && *to > *from && *to - *from <= 2 * static_cast<int64_t>(reboots)) {
            notes.push_back(
                fmt::format("as its rules ask offline after a reboot on a day the game had not seen, {}: "
                            "{} -> {}",
                            fact, was->second, is->second));
            is->second = was->second;
            if ((*to - *from) % 2 == 1) {
                AllowTheOtherTable(thing, against, now, notes);
            }
        }
    }
}

/// Offline after a reboot with the clock behind the world's but past the latest time seen, the game begins the window
/// of a day that it has not seen run (see `RebootsOfflineAhead`), and a play there wins that day's round and is paid
/// its pot, once (see `Thing::PaidOnAnUnseenDay`): the wallet may stand higher than the same play's by at most that pot
/// for each such day, read from the largest that a round paid at the walk's starts, and the wins higher by at most one
/// for each. Told, and then held as the same play's, with the facts of the round kept, which may be that day's.
void AllowPaidOnAnUnseenDay(const Thing& thing, const ClockWalk& walk, const std::vector<Reading>& starts,
                            const Reading& against, Reading& now, std::vector<std::string>& notes) {
    if (!thing.PaidOnAnUnseenDay) {
        return;
    }
    const UnseenDayPot& paid = *thing.PaidOnAnUnseenDay;
    int days = 0;
    RebootsOfflineAhead(walk, &days);
    if (days == 0) {
        return;
    }
    const auto count = [](const Reading& reading, const std::string& fact) -> std::optional<int64_t> {
        const auto found = reading.Facts.find(fact);
        return found == reading.Facts.end() ? std::nullopt : Strings::ParseInt64(found->second);
    };
    int64_t pot = 0;
    for (const Reading& start : starts) {
        if (const auto round = start.Facts.find(paid.Round); round != start.Facts.end()) {
            pot = std::max(pot, paid.Pot(round->second).value_or(0));
        }
    }
    const std::optional<int64_t> goldWas = count(against, paid.Wallet);
    const std::optional<int64_t> goldIs = count(now, paid.Wallet);
    const std::optional<int64_t> winsWas = count(against, paid.Wins);
    const std::optional<int64_t> winsIs = count(now, paid.Wins);
    if (!goldWas || !goldIs || !winsWas || !winsIs || *goldIs < *goldWas || *goldIs - *goldWas > pot * days ||
        *winsIs < *winsWas || *winsIs - *winsWas > days) {
        return;
    }
    const std::vector<std::string> facts = [&] {
        std::vector<std::string> all{paid.Wallet, paid.Wins};
        all.insert(all.end(), paid.OfTheRound.begin(), paid.OfTheRound.end());
        return all;
    }();
    for (const std::string& fact : facts) {
        const auto was = against.Facts.find(fact);
        const auto is = now.Facts.find(fact);
        if (was == against.Facts.end() || is == now.Facts.end() || was->second == is->second) {
            continue;
        }
        notes.push_back(
            fmt::format("as its rules ask offline after a reboot on a day the game had not seen, that "
                        "day's pot of {} paid once, {}: {} -> {}",
                        pot, fact, was->second, is->second));
        is->second = was->second;
    }
}

/// Once the day that a clock ahead paid early offline after a reboot has come, the round paid early stands for that
/// day's, though the record keeps a round of a day between played after it: such a fact is held as the same play's
/// where the walk read the same play's very round at one of its starts.
void AllowPaidEarly(const Thing& thing, const std::vector<Reading>& starts, const Reading& against, Reading& now,
                    std::vector<std::string>& notes) {
    for (const std::string& fact : thing.PaidEarly) {
        const auto was = against.Facts.find(fact);
        const auto is = now.Facts.find(fact);
        if (was == against.Facts.end() || is == now.Facts.end() || was->second == is->second ||
            std::ranges::none_of(starts, [&](const Reading& start) {
                const auto read = start.Facts.find(fact);
                return read != start.Facts.end() && read->second == was->second;
            })) {
            continue;
        }
        notes.push_back(
            fmt::format("the round paid early stands for its day's, {}: {} -> {}", fact, was->second, is->second));
        is->second = was->second;
    }
}

/// A fact that holds a midnight of the device's zone may stand at the same midnight of a zone that the walk moved the
/// device to, as the thing's rules name the device's day: less than a day from the same play's without the moves,
/// apart from it by that zone's hours, and the midnight after the day that the device's clock showed when it was set
/// (no more than a day after the first start that read it). Such a fact is told and then held as the same play's; any
/// other change of it is held as a change of any fact.
void AllowMovedZones(const Thing& thing, const ClockWalk& walk, const std::vector<Reading>& starts,
                     const Reading& against, Reading& now, std::vector<std::string>& notes) {
    std::set<int> zones;
    for (const ClockWalkStep& step : walk.Steps) {
        if (step.Word == "zone" && step.Amount != 0) {
            zones.insert(static_cast<int>(step.Amount));
        }
    }
    const auto day = static_cast<int64_t>(kDay);
    for (const std::string& fact : thing.OfTheZone) {
        const auto was = against.Facts.find(fact);
        const auto is = now.Facts.find(fact);
        if (was == against.Facts.end() || is == now.Facts.end()) {
            continue;
        }
        const std::optional<int64_t> from = Strings::ParseInt64(was->second);
        const std::optional<int64_t> to = Strings::ParseInt64(is->second);
        if (!from || !to || *from == *to || std::abs(*to - *from) >= day) {
            continue;
        }
        const auto set = std::ranges::find_if(starts, [&](const Reading& start) {
            const auto held = start.Facts.find(fact);
            return held != start.Facts.end() && held->second == is->second;
        });
        if (set == starts.end() || double(*to) - set->Device > double(day)) {
            continue;
        }
        for (const int zone : zones) {
            if ((*to - *from + zone * static_cast<int64_t>(kHour)) % day == 0) {
                notes.push_back(fmt::format("as its rules ask, {} at the midnight of the zone {:+}: {} -> {}", fact,
                                            zone, was->second, is->second));
                is->second = was->second;
                break;
            }
        }
    }
}

}  // namespace

std::string ClockWalkStep::ToText() const {
    if (Word == "back" || Word == "ahead" || Word == "pass") {
        return Word + " " + Span(Amount);
    }
    if (Word == "zone") {
        return fmt::format("zone {:+}", static_cast<int>(Amount));
    }
    if (Word == "play") {
        return fmt::format("play {}", static_cast<int>(Amount));
    }
    return Word;
}

std::string ClockWalk::ToRow() const {
    std::vector<std::string> steps;
    steps.reserve(Steps.size());
    for (const ClockWalkStep& step : Steps) {
        steps.push_back(step.ToText());
    }
    return Thing + ": " + Strings::Join(steps, ", ");
}

ClockWalk ClockWalk::FromRow(const std::string& row) {
    const size_t colon = row.find(':');
    if (colon == std::string::npos) {
        throw std::runtime_error("a walk's row wants \"THING: STEP, STEP, ...\": " + row);
    }
    ClockWalk walk{Trimmed(row.substr(0, colon)), {}};
    ThingNamed(walk.Thing);
    for (const std::string& text : Strings::SplitNonEmpty(row.substr(colon + 1), ',')) {
        const std::string step = Trimmed(text);
        const size_t space = step.find(' ');
        const std::string word = step.substr(0, space);
        const std::string rest = space == std::string::npos ? "" : step.substr(space + 1);
        if (word == "start") {
            if (!rest.empty() && rest != "returning") {
                throw std::runtime_error("a walk knows no step " + step);
            }
            walk.Steps.push_back({rest.empty() ? "start" : "start returning"});
            continue;
        }
        const StepKind& kind = KindOf(word);
        ClockWalkStep parsed{word};
        if (word == "zone" || word == "play") {
            const std::optional<int64_t> number =
                Strings::ParseInt64(!rest.empty() && rest.front() == '+' ? rest.substr(1) : rest);
            if (!number) {
                throw std::runtime_error("a walk's step wants a number: " + step);
            }
            parsed.Amount = double(*number);
        } else if (!kind.Amounts.empty()) {
            const std::optional<double> span = ParseSpan(rest);
            if (!span || *span <= 0) {
                throw std::runtime_error("a walk's step wants a span such as 5h or 3d: " + step);
            }
            parsed.Amount = *span;
        } else if (!rest.empty()) {
            throw std::runtime_error("a walk knows no step " + step);
        }
        walk.Steps.push_back(parsed);
    }
    return walk;
}

ClockWalk ClockWalk::Draw(uint64_t seed, const std::vector<std::string>& things) {
    std::mt19937_64 random(seed);
    std::vector<std::string> names = things;
    if (names.empty()) {
        for (const ClockSweepCases::Thing& thing : AllThings()) {
            names.push_back(thing.Name);
        }
    }
    ClockWalk walk{names[std::uniform_int_distribution<size_t>(0, names.size() - 1)(random)], {}};
    const size_t plays = PlayOf(walk.Thing).Plays.size();
    std::vector<int> weights;
    for (const StepKind& kind : StepKinds()) {
        weights.push_back(std::string(kind.Word) == "play" && plays == 0 ? 0 : kind.Weight);
    }
    std::discrete_distribution<size_t> pick(weights.begin(), weights.end());
    constexpr int kFewest = 3;
    constexpr int kMost = 8;
    const int count = std::uniform_int_distribution<int>(kFewest, kMost)(random);
    for (int step = 0; step < count; ++step) {
        const StepKind& kind = StepKinds()[pick(random)];
        ClockWalkStep drawn{kind.Word};
        if (!kind.Amounts.empty()) {
            drawn.Amount = kind.Amounts[std::uniform_int_distribution<size_t>(0, kind.Amounts.size() - 1)(random)];
        } else if (drawn.Word == "play") {
            drawn.Amount = double(std::uniform_int_distribution<size_t>(1, plays)(random));
        }
        walk.Steps.push_back(drawn);
    }
    return walk;
}

ClockWalk ClockWalk::WithoutMoves() const {
    ClockWalk without{Thing, {}};
    for (const ClockWalkStep& step : Steps) {
        if (step.Word == "start returning") {
            without.Steps.push_back({"start"});
        } else if (!KindOf(step.Word).IsMove) {
            without.Steps.push_back(step);
        }
    }
    return without;
}

std::vector<ClockWalk> ClockWalk::Shorter() const {
    std::vector<ClockWalk> shorter;
    for (size_t left = 0; left < Steps.size(); ++left) {
        ClockWalk walk = *this;
        walk.Steps.erase(walk.Steps.begin() + static_cast<std::ptrdiff_t>(left));
        shorter.push_back(walk);
    }
    for (size_t made = 0; made < Steps.size(); ++made) {
        const ClockWalkStep& step = Steps[made];
        if (step.Word != "back" && step.Word != "ahead" && step.Word != "pass") {
            continue;
        }
        // One span shorter: the longest of those below it.
        for (const double amount : KindOf(step.Word).Amounts | std::views::reverse) {
            if (amount < step.Amount) {
                ClockWalk walk = *this;
                walk.Steps[made].Amount = amount;
                shorter.push_back(walk);
                break;
            }
        }
    }
    return shorter;
}

namespace {

/// How far the device's clock stood ahead of the world at a start with the servers held since a reboot, less the time
/// that passed in the walk after it (the most of that, over such starts), and the plays made from the first such reboot
/// on: how far a walk is walked on to reach the day that the clock showed, and what is played again on the way (see
/// `WalkOnToTheDayPaid`). None where the walk has reached that day itself.
struct OfflineAhead {
    double Ahead = 0;
    std::vector<ClockWalkStep> Plays;
};

OfflineAhead OfflineAheadOf(const ClockWalk& walk) {
    OfflineAhead found;
    bool held = false;
    bool rebooted = false;
    // Whether the servers have answered in the device's boot: the walk's first start is online.
    bool bootKnows = true;
    double ahead = 0;
    for (const ClockWalkStep& step : walk.Steps) {
        if (step.Word == "hold") {
            held = true;
        } else if (step.Word == "answer" || step.Word == "start returning") {
            held = false;
            bootKnows = bootKnows || step.Word == "start returning";
        } else if (step.Word == "ahead") {
            ahead += step.Amount;
        } else if (step.Word == "back") {
            ahead -= step.Amount;
        } else if (step.Word == "right") {
            ahead = 0;
        } else if (step.Word == "halfway") {
            ahead -= std::round(ahead / 2 / kHour) * kHour;
        } else if (step.Word == "reboot" || step.Word == "start") {
            bootKnows = !held || (bootKnows && step.Word == "start");
            if (!bootKnows && ahead > 0) {
                rebooted = true;
                found.Ahead = std::max(found.Ahead, ahead);
            }
        } else if (step.Word == "pass") {
            found.Ahead -= step.Amount;
        } else if (step.Word == "play" && rebooted) {
            found.Plays.push_back(step);
        }
    }
    return found;
}

/// The walk walked on past its end to the day that a clock ahead showed offline after a reboot: the clock right, in the
/// zone it was set in, the servers answering, a start and the plays made while the clock was ahead made again, and then
/// day by day to that day real time passing, a start and those plays, so that no day on the way is lost; and one more
/// start.
ClockWalk WalkOnToTheDayPaid(const ClockWalk& walk, const OfflineAhead& ahead) {
    ClockWalk on = walk;
    on.Steps.push_back({"right"});
    on.Steps.push_back({"zone", 0});
    on.Steps.push_back({"answer"});
    on.Steps.push_back({"start"});
    on.Steps.insert(on.Steps.end(), ahead.Plays.begin(), ahead.Plays.end());
    for (double left = ahead.Ahead; left > 0; left -= kDay) {
        on.Steps.push_back({"pass", std::min(left, kDay)});
        on.Steps.push_back({"start"});
        on.Steps.insert(on.Steps.end(), ahead.Plays.begin(), ahead.Plays.end());
    }
    on.Steps.push_back({"start"});
    return on;
}

std::vector<std::string> FaultsOf(const Options& options, const ClockWalk& walk, std::vector<std::string>* told,
                                  bool walksOn);

}  // namespace

std::vector<std::string> WalkFaults(const Options& options, const ClockWalk& walk, std::vector<std::string>* told) {
    return FaultsOf(options, walk, told, true);
}

namespace {

std::vector<std::string> FaultsOf(const Options& options, const ClockWalk& walk, std::vector<std::string>* told,
                                  bool walksOn) {
    const Thing& thing = ThingNamed(walk.Thing);
    Walked moved = Walk(options, walk);
    // The same play without the moves, once for each that walks need.
    static std::map<std::string, Walked> unmoved;
    const ClockWalk plain = walk.WithoutMoves();
    if (!unmoved.contains(plain.ToRow())) {
        unmoved[plain.ToRow()] = Walk(options, plain);
    }
    const Walked& against = unmoved.at(plain.ToRow());
    // What the same play meets without the moves is no fault of the moves: a round that its play finishes ends early
    // in both. It is told beside the walk.
    std::vector<std::string> faults;
    for (const std::string& fault : moved.Faults) {
        if (std::ranges::find(against.Faults, fault) == against.Faults.end()) {
            faults.push_back(fault);
        }
    }
    std::vector<std::string> notes = moved.Notes;
    for (const std::string& fault : against.Faults) {
        notes.push_back("without the moves too: " + fault);
    }
    if (moved.Starts.empty() || against.Starts.empty()) {
        return faults;
    }
    const size_t ofTheStarts = faults.size();
    Reading end = moved.Starts.back();
    const Reading& plainEnd = against.Starts.back();
    const bool movedRules = !thing.OnTheServersClock || std::ranges::any_of(walk.Steps, [](const ClockWalkStep& step) {
        return step.Word == "hold" || step.Word == "start returning";
    });
    // Whether the game offered the walk a play that it did not offer without the moves (a round run again), or left
    // out one that it offered there.
    bool offeredMore = false;
    bool offeredLess = false;
    for (size_t play = 0; play < std::min(moved.Offered.size(), against.Offered.size()); ++play) {
        offeredMore = offeredMore || (moved.Offered[play] && !against.Offered[play]);
        offeredLess = offeredLess || (!moved.Offered[play] && against.Offered[play]);
    }
    // Walked on to the day that it paid early, the play there that the walk has made already is held in full: what it
    // paid early stands for what the same play is paid on that day, and nothing may be lost.
    if (offeredLess && !offeredMore && walksOn) {
        // The progress that the play left out made, and the time it took, are not the moves' to hold: only that it
        // was paid no more than the same play without the moves.
        notes.emplace_back("a play that the same play without the moves made was not offered: only the pay is held");
        HoldPay(thing, moved, against, faults, notes);
    } else if (!moved.WentPastEnd && !(movedRules && WentPastPlainEnd(moved, against))) {
        AllowRebootsOfflineAhead(thing, walk, plainEnd, end, notes);
        AllowPaidOnAnUnseenDay(thing, walk, moved.Starts, plainEnd, end, notes);
        AllowGatheredOfflineBehind(thing, walk, plainEnd, end, notes);
        if (!walksOn || RebootsOfflineAhead(walk) > 0) {
            AllowPaidEarly(thing, moved.Starts, plainEnd, end, notes);
        }
        AllowMovedZones(thing, walk, moved.Starts, plainEnd, end, notes);
        std::set<int> zones;
        for (const ClockWalkStep& step : walk.Steps) {
            if (step.Word == "zone" && step.Amount != 0) {
                zones.insert(static_cast<int>(step.Amount));
            }
        }
        if (thing.ZoneRules && !zones.empty()) {
            thing.ZoneRules(zones, plainEnd.Facts, end.Facts, notes);
        }
        HoldAgainst(thing, plainEnd, end, movedRules, "against the same play without the moves", faults, notes);
        CheckEnds(moved.Starts.front(), end, faults);
    } else {
        // Past a round's end the thing may hold less, as the clock ended the round; it may never have been paid more
        // than the same play without the moves, beyond what its play while the clock was off brought.
        HoldPay(thing, moved, against, faults, notes);
    }
    // Offline after a reboot, a clock ahead stands as the world's: a later day's window may open, and pay, a day early.
    // That is the trade-off offline, and no fault as long as nothing is paid again, nor lost, once that day has come:
    // the walk walked on to it, with the clock right and the servers answering, holds all against the same play
    // walked on alike. A fault of a start is held as ever.
    const OfflineAhead ahead = OfflineAheadOf(walk);
    if (walksOn && faults.size() > ofTheStarts && ofTheStarts == 0 && ahead.Ahead > 0) {
        std::vector<std::string> onNotes;
        const ClockWalk on = WalkOnToTheDayPaid(walk, ahead);
        const std::vector<std::string> onFaults = FaultsOf(options, on, &onNotes, false);
        if (onFaults.empty()) {
            notes.push_back(
                fmt::format("early offline after a reboot with the clock ahead, as that costs: {}; held on to "
                            "its day ({})",
                            Strings::Join(faults, "; "), on.ToRow()));
            faults.clear();
        } else {
            faults.push_back(
                fmt::format("walked on to the day it paid early ({}): {}", on.ToRow(), Strings::Join(onFaults, "; ")));
        }
    }
    if (told) {
        *told = notes;
    }
    return faults;
}

}  // namespace

std::vector<std::string> ReadWalkRows(const std::string& file) {
    std::ifstream in(file);
    if (!in) {
        throw std::runtime_error("cannot read the rows of " + file);
    }
    std::vector<std::string> rows;
    for (std::string line; std::getline(in, line);) {
        line = Trimmed(line);
        if (!line.empty() && line.front() != '#') {
            rows.push_back(line);
        }
    }
    return rows;
}

namespace {

/// The shortest walk that still fails, from one that fails: steps left out and moves made shorter while it fails.
ClockWalk Shrink(const Options& options, ClockWalk walk) {
    for (bool shrunk = true; shrunk;) {
        shrunk = false;
        for (const ClockWalk& shorter : walk.Shorter()) {
            if (!WalkFaults(options, shorter).empty()) {
                walk = shorter;
                shrunk = true;
                break;
            }
        }
    }
    return walk;
}

struct Tally {
    int Passed = 0;
    int Failed = 0;
    int Skipped = 0;
};

/// Walks one, prints its line and, where it fails, its shortest failing row.
void WalkAndTell(const Options& options, const std::string& label, const ClockWalk& walk, bool shrinks, Tally& tally) {
    std::vector<std::string> notes;
    const std::vector<std::string> faults = WalkFaults(options, walk, &notes);
    const std::string noted = notes.empty() ? "" : " (" + Strings::Join(notes, "; ") + ")";
    if (faults.empty()) {
        ++tally.Passed;
        fmt::print("{}{}: holds{}\n", label, walk.ToRow(), noted);
    } else {
        ++tally.Failed;
        fmt::print("{}{}: {}{}\n", label, walk.ToRow(), Strings::Join(faults, "; "), noted);
        if (shrinks) {
            const ClockWalk shortest = Shrink(options, walk);
            fmt::print("  shortest: {}: {}\n", shortest.ToRow(), Strings::Join(WalkFaults(options, shortest), "; "));
        }
    }
    std::fflush(stdout);
}

}  // namespace

void ClockWalkRun::Play(const Options& options) const {
    Tally tally;
    if (!Rows.empty()) {
        for (const std::string& row : Rows) {
            const ClockWalk walk = ClockWalk::FromRow(row);
            if (std::ranges::find(Without, walk.ToRow()) != Without.end()) {
                ++tally.Skipped;
                fmt::print("{}: skipped, a known failure\n", walk.ToRow());
                continue;
            }
            WalkAndTell(options, "", walk, Shrinks, tally);
        }
    } else {
        const auto until =
            std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                   std::chrono::duration<double>(Minutes > 0 ? Minutes * 60 : 1e9));
        const int jobs = std::max(1, Jobs);
        const int count = Count > 0 ? Count : (Minutes > 0 ? 1 << 30 : 1);
        std::vector<std::pair<pid_t, int>> children;
        for (int job = 0; job < jobs; ++job) {
            int tell[2];
            if (jobs > 1 && pipe(tell) != 0) {
                throw std::runtime_error("cannot make a pipe for the walks' processes");
            }
            const pid_t child = jobs > 1 ? fork() : 0;
            if (child < 0) {
                throw std::runtime_error("cannot start a process for the walks");
            }
            if (child > 0) {
                close(tell[1]);
                children.emplace_back(child, tell[0]);
                continue;
            }
            Tally mine;
            for (int walked = job; walked < count && std::chrono::steady_clock::now() < until; walked += jobs) {
                const uint64_t seed = options.Seed + static_cast<uint64_t>(walked);
                WalkAndTell(options, fmt::format("seed {} ", seed), ClockWalk::Draw(seed, Things), true, mine);
            }
            if (jobs == 1) {
                tally = mine;
                break;
            }
            close(tell[0]);
            const std::string told = fmt::format("{} {}\n", mine.Passed, mine.Failed);
            [[maybe_unused]] const ssize_t written = write(tell[1], told.data(), told.size());
            std::fflush(stdout);
            _exit(0);
        }
        for (const auto& [child, from] : children) {
            char text[64] = {};
            [[maybe_unused]] const ssize_t read = ::read(from, text, sizeof(text) - 1);
            close(from);
            int status = 0;
            waitpid(child, &status, 0);
            const std::vector<std::string> counts = Strings::SplitNonEmpty(text, ' ');
            if (counts.size() != 2 || !WIFEXITED(status)) {
                ++tally.Failed;
                fmt::print("a process of the walks ended without its count\n");
                continue;
            }
            tally.Passed += static_cast<int>(Strings::ParseInt64(counts[0]).value_or(0));
            tally.Failed += static_cast<int>(Strings::ParseInt64(Trimmed(counts[1])).value_or(0));
        }
    }
    fmt::print("{} walks held, {} failed{}\n", tally.Passed, tally.Failed,
               tally.Skipped > 0 ? fmt::format(", {} skipped", tally.Skipped) : "");
    if (tally.Failed > 0) {
        throw std::runtime_error(fmt::format("{} walks of the clock failed", tally.Failed));
    }
}

}  // namespace Playtest
