/*
 * Turns a command line into one run of a script, bot, sweep or bench over the game. The work has
 * two phases: each row of `kSubcommands` has a function that registers its arguments with CLI11
 * and returns a `Job`, and after parsing only the chosen job is called, with the common options.
 * The parser writes into the bound variables after those functions have returned, so run objects
 * are held by shared pointers that the jobs capture. Jobs report failure by throwing, and `main`
 * turns that into a message and the exit code.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <optional>

#include "host/headless/VirtualClock.h"
#include "host/posix/StartTime.h"
#include "match3/model/LevelConstant.h"
#include "playtest/GuideDetours.h"
#include "playtest/Progress.h"
#include "playtest/Script.h"
#include "playtest/events/ActivityBot.h"
#include "playtest/events/EventPlugins.h"
#include "playtest/gallery/Gallery.h"
#include "playtest/level/LevelRun.h"
#include "playtest/merge/MergeRun.h"
#include "playtest/soak/Bench.h"
#include "playtest/soak/ClockSweep.h"
#include "playtest/soak/ClockWalk.h"
#include "playtest/soak/Damage.h"
#include "playtest/soak/GuideSweep.h"
#include "playtest/soak/Journey.h"
#include "playtest/soak/Kills.h"
#include "playtest/soak/Monkey.h"
#include "playtest/soak/ReadSweep.h"
#include "playtest/soak/Year.h"

namespace Playtest {
namespace {

/// Declares a subcommand's own arguments, and returns what it does.
using Job = std::function<void(const Options& options)>;

// One row of the table below. `Declare` is a plain function pointer, which lets the table be
// constexpr.
struct Subcommand {
    const char* Name;
    const char* Description;
    Job (*Declare)(CLI::App& command);
};

// Runs `play` and, if it throws, draws the screen as it stands before the exception leaves, while
// the caller's driver is still alive. Nothing is drawn for an empty file name or when the game is
// not running. The bare `throw` passes on the same exception with its type.
void ShootingOnFailure(Driver& driver, const std::string& file, const std::function<void()>& play) {
    try {
        play();
    } catch (const std::exception&) {
        if (!file.empty() && driver.IsRunning()) {
            driver.Shot(file, 0.5f);
        }
        throw;
    }
}

Job DeclareScript(CLI::App& command) {
    const CLI::Option* file = command.add_option("file", "The script, or - for the standard input")->required();
    const CLI::Option* shots = command.add_option(
        "--shots",
        "The folder that its shots go into (default: one of this run, made at its first shot and removed at "
        "its end)");
    command.footer(ScriptHelp());
    // Captures pointers to the options, not their values: these exist only once the command line
    // is parsed, so they are read inside the job. The options belong to the command, which
    // outlives the job's run.
    return [file, shots](const Options& options) {
        const auto name = file->as<std::string>();
        std::ifstream script(name);
        // The name - stands for the standard input, so it is no error when no file of that name
        // opens. The check comes before the driver is made, so a wrong path fails without a game.
        if (name != "-" && !script) {
            throw std::runtime_error("cannot read " + name);
        }
        // None is a folder of the run's own, so that a run of the tests leaves nothing behind, and two of them, of one
        // user or two, share no file.
        const std::string folder = *shots ? shots->as<std::string>() : "";
        Driver driver(options);
        RunScript(driver, name == "-" ? std::cin : script, name, folder);
    };
}

Job DeclareGallery(CLI::App& command) {
    const CLI::Option* directory = command.add_option("dir", "Where the pictures go, or - to draw none")->required();
    // The options below write into this object during parsing, when this function has long
    // returned. The job and the `--part` callback each hold the pointer, which keeps it alive.
    const auto selection = std::make_shared<Selection>();
    command.add_option("filter", selection->Filter, "Only what has this in its name");
    command.add_flag("--main-views", selection->MainViewsOnly, "Only the events' main views, as bench times them");
    command.add_flag("--classic-phone", selection->OnClassicPhoneOnly, "Only on the classic phone, which is drawn");
    const auto readPart = [selection](const std::string& text) {
        const std::vector<int> numbers = Strings::SplitInts(text, '/');
        // Takes 2/8, and refuses 0/8, 9/8 and a lone 3. Since K is at least 1 and at most N, N
        // needs no check of its own.
        if (numbers.size() != 2 || numbers[0] < 1 || numbers[0] > numbers[1]) {
            throw CLI::ValidationError("--part", "wants K/N, such as 2/8");
        }
        selection->Part = numbers[0];
        selection->Parts = numbers[1];
    };
    command.add_option_function<std::string>("--part", readPart, "Only the K-th of N equal shares of the exhibits")
        ->type_name("K/N");
    return [directory, selection](const Options& options) {
        const auto folder = directory->as<std::string>();
        // A folder of - becomes an empty name, which is how the gallery is told to draw nothing.
        const auto problems = WalkGallery(options, folder == "-" ? "" : folder, *selection);
        if (!problems.empty()) {
            throw std::runtime_error(Strings::Join(problems, "\n"));
        }
    };
}

Job DeclareMonkey(CLI::App& command) {
    const CLI::Option* minutes = command.add_option("--minutes", "Of game time")->required();
    const CLI::Option* level = command.add_option("--from-level", "Starts as a well-off player of that level");
    const CLI::Option* shot = command.add_option("--shot", "Where to draw the screen on which it fails");
    return [=](const Options& options) {
        Driver driver(options);
        // An option tests true when it was given on the command line, so without `--from-level`
        // the monkey starts on the player as the driver sets it up.
        if (*level) {
            Progress::SkipTo(level->as<int>());
            Progress::Enrich();
        }
        Monkey monkey(driver, options.Seed);
        ShootingOnFailure(driver, shot->as<std::string>(), [&] { monkey.Play(minutes->as<float>()); });
        // Reached only when the play ended without an exception, so a failed run prints no count.
        fmt::print("{} inputs\n", monkey.Inputs());
    };
}

Job DeclareJourney(CLI::App& command) {
    const CLI::Option* level = command.add_option("--until-level", "The level to reach")->required();
    const CLI::Option* trace = command.add_flag("--trace")->description("Prints each deed, after the standing");
    const CLI::Option* shot = command.add_option("--shot", "Where to draw the screen on which it ends");
    const CLI::Option* spends =
        command.add_flag("--spends")->description("Opens the events, buys what they sell, claims what they pay");
    return [=](const Options& options) {
        Driver driver(options);
        Journey journey(driver, options.Seed);
        journey.IsSpending = spends->count() > 0;
        if (*trace) {
            // The callback holds the driver and the journey by reference, and both live until the
            // job ends. Its lines go to the standard error, which leaves the standard output to
            // the one line of JSON.
            journey.OnDeed = [&](std::string_view deed) {
                // This `level` is the player's present one and hides the option of the same name,
                // inside the callback only.
                const auto [level, mergeLevel, tasks] = Journey::Standing::Now();
                std::cerr << fmt::format("{:.1f} {} {} {} {}\n", driver.SecondsPlayed(), level, mergeLevel, tasks,
                                         deed);
            };
        }
        journey.PlayUntil(level->as<int>());
        // The report and the shot come before the check for soundness, so that a journey that got
        // stuck still leaves both behind.
        std::cout << journey.ToJson() << '\n';
        if (*shot) {
            driver.Shot(shot->as<std::string>(), 0.5f);
        }
        if (!journey.IsSound()) {
            throw std::runtime_error("the journey got stuck or met an error");
        }
    };
}

Job DeclareYear(CLI::App& command) {
    auto run = std::make_shared<YearRun>();
    // Runs while the command line is parsed, so a bad date ends as a usage error before any game
    // starts. The run receives the date as a number, not as text.
    const auto readFrom = [run](const std::string& text) {
        const std::optional<double> from = Host::ParseStartTime(text, Host::VirtualClock(0));
        if (!from) {
            throw CLI::ValidationError("--from", "wants a date such as 2026-01-01");
        }
        run->From = *from;
    };
    command.add_option_function<std::string>("--from", readFrom, "The first day, as 2026-01-01")->required();
    // `capture_default_str` puts the value that the field holds now into the help, so the default
    // is stated once, in `YearRun`, and the help follows it.
    command.add_option("--days", run->Days, "How many")->capture_default_str();
    command.add_option("--minutes", run->MinutesADay, "Of game time a day")->capture_default_str();
    const auto readZone = [run](const std::string& text) {
        const std::optional<int> zone = Driver::ParseZone(text);
        if (!zone) {
            throw CLI::ValidationError("--zone", "wants hours ahead of UTC, such as +13:00 or -11:00");
        }
        run->Zone = *zone;
    };
    command.add_option_function<std::string>("--zone", readZone, "The device's time zone, as +13:00");
    command.add_flag("--trace", run->Traces, "Prints what the player does to the standard error");
    command.add_option("--shot", run->ShotOfFault, "A PNG file for the screen of the day that went wrong");
    command.add_flag("--jump", run->Jumps,
                     "Halfway, the device's zone moves eight hours west; its clock is set a day back, then forward");
    command.add_flag("--clock-moves", run->MovesClock,
                     "Now and then, from the seed, sets the device's clock back (a day to a month, offline or not) and "
                     "puts it right the next day, or in two steps");
    return [run](const Options& options) { run->Play(options); };
}

Job DeclareStart(CLI::App& command) {
    auto run = std::make_shared<StartRun>();
    // The check runs during parsing, so a folder that is not there is refused before anything is
    // timed.
    command.add_option("--save", run->Save, "The folder of the save to start on (it is not changed)")
        ->check(CLI::ExistingDirectory)
        ->required();
    command.add_option("--runs", run->Runs, "How many of each")->capture_default_str();
    return [run](const Options& options) { run->Play(options); };
}

Job DeclareKills(CLI::App& command) {
    const auto run = std::make_shared<KillRun>();
    command.add_option("--kills", run->Kills, "How many")->capture_default_str();
    command.add_option("--until-level", run->UntilLevel, "Where a journey ends and a new player starts")
        ->capture_default_str();
    command.add_option("--longest-life", run->LongestLife, "Of one run between kills, in real seconds")
        ->capture_default_str();
    // A share runs from 0 to 1 with both ends allowed. Anything outside, such as 50 meant as a
    // percentage, is refused by the parser.
    command.add_option("--step-kills", run->StepKills, "The share of events' steps in which it is killed as well")
        ->check(CLI::Range(0.0, 1.0))
        ->capture_default_str();
    command
        .add_option("--rename-kills", run->RenameKills, "The share of the disk's renames at which it is killed as well")
        ->check(CLI::Range(0.0, 1.0))
        ->capture_default_str();
    command.add_flag("--folder-at-journal", run->FolderAtJournal, "Puts a folder at the journal's name at each start");
    command.add_flag("--spends", run->Spends, "Opens the events, buys what they sell and claims what they pay");
    command
        .add_option("--spend-chance", run->SpendChance,
                    "How often that player buys on a popup that sells, and opens an event at home")
        ->check(CLI::Range(0.0, 1.0))
        ->capture_default_str();
    // The check for a folder runs only when the option is given, so the run may keep its own
    // default when it is left out.
    command.add_option("--from", run->From, "A folder whose save each journey starts from (it is not changed)")
        ->check(CLI::ExistingDirectory);
    command.add_option("--lives-per-journey", run->LivesPerJourney,
                       "With --from, starts again from that save after so many lives");
    return [run](const Options& options) { run->Play(options); };
}

Job DeclareDamage(CLI::App& command) {
    const auto run = std::make_shared<DamageRun>();
    command.add_option("saves", run->Saves, "A folder of saves as scripts/soak-saves makes them (it is not changed)")
        ->check(CLI::ExistingDirectory)
        ->required();
    command.add_option("--only", run->Filter, "Only the saves whose names have this in them");
    return [run](const Options& options) { run->Play(options); };
}

Job DeclareReadSweep(CLI::App& command) {
    const auto run = std::make_shared<ReadSweepRun>();
    command.add_option("saves", run->Saves, "A folder of saves as scripts/soak-saves makes them (it is not changed)")
        ->check(CLI::ExistingDirectory)
        ->required();
    command.add_option("--deed", run->Deeds, "build, claim or win; all three when none is given")
        ->check(CLI::IsMember({"build", "claim", "win"}));
    // The comma lets one argument carry several values: `--calls read,sync` gives two, and each is
    // checked against the list by itself, so one misspelt name refuses the whole line.
    command
        .add_option(
            "--calls", run->Calls,
            "The calls to fail, of read, open, rename and sync; renames and syncs fail in the deed's session too")
        ->delimiter(',')
        ->check(CLI::IsMember({"read", "open", "rename", "sync"}))
        ->capture_default_str();
    // Must be above 0. With 3, the first, fourth and seventh calls are failed.
    command.add_option("--every", run->Every, "Fails only every so many calls, from the first")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    return [run](const Options& options) { run->Play(options); };
}

// Declares two kinds of run behind one subcommand: the sweep along fixed paths and the walks of
// the clock. Both are filled in while parsing, and the job chooses between them once it has read
// the files of rows.
Job DeclareClock(CLI::App& command) {
    const auto run = std::make_shared<ClockSweepRun>();
    const auto walks = std::make_shared<ClockWalkRun>();
    const auto walking = std::make_shared<bool>(false);
    const auto rowFiles = std::make_shared<std::vector<std::string>>();
    const auto leftOut = std::make_shared<std::vector<std::string>>();
    command.add_flag("--walks", *walking,
                     "Walks the clock at random instead of along the paths: a walk from each seed on, from the run's "
                     "--seed, which draws its steps only (every walk's game is seeded alike)");
    command.add_option("--minutes", walks->Minutes, "Of the wall clock, for which walks are started");
    command.add_option("--count", walks->Count, "Walks to draw (one where neither this nor --minutes is given)");
    command.add_option("--jobs", walks->Jobs, "Processes that walk side by side")->check(CLI::PositiveNumber);
    command.add_option("--row", walks->Rows, "Walks this row, \"THING: STEP, STEP, ...\", as a failing walk prints it");
    command.add_option("--rows", *rowFiles, "Walks the rows of this file");
    command.add_flag("--shrink", walks->Shrinks, "Shrinks a failing row to its shortest, as a drawn walk is");
    command.add_option("--left-out", *leftOut, "Tells the rows of this file as skipped: known failures");
    // One share of one is the default, which keeps each row.
    const auto part = std::make_shared<std::pair<int, int>>(1, 1);
    const auto readPart = [part](const std::string& text) {
        const std::vector<int> numbers = Strings::SplitInts(text, '/');
        if (numbers.size() != 2 || numbers[0] < 1 || numbers[0] > numbers[1]) {
            throw CLI::ValidationError("--part", "wants K/N, such as 2/5");
        }
        *part = {numbers[0], numbers[1]};
    };
    command
        .add_option_function<std::string>("--part", readPart,
                                          "Only the K-th of every N rows, so that N runs side by side walk each once")
        ->type_name("K/N");
    command.add_option("--thing", run->Things, "Only these timed things")
        ->check(CLI::IsMember(ClockSweepThings()))
        ->delimiter(',');
    command.add_option("--path", run->Paths, "Only these paths of the clock")
        ->check(CLI::IsMember(ClockSweepPaths()))
        ->delimiter(',');
    command.add_option("--network", run->Networks, "Only these of online, offline and returning")
        ->check(CLI::IsMember({"online", "offline", "returning"}))
        ->delimiter(',');
    command.add_option("--without", run->Without,
                       "Leaves out the cases \"THING PATH NETWORK\" (* for any), as skipped");
    command.footer(fmt::format(
        "Things: {}\nPaths: {}\nSteps of a walk: back SPAN, ahead SPAN (1h to 40d), right, halfway (right but half "
        "the way), hold, answer, zone HOURS, pass SPAN, start, start returning, reboot, play N\n"
        "The clock walks of an hour on eight cores: playtest --seed 1 clock --walks --minutes 60 --jobs 8",
        Strings::Join(ClockSweepThings(), ", "), Strings::Join(ClockSweepPaths(), ", ")));
    return [run, walks, walking, rowFiles, leftOut, part](const Options& options) {
        const auto [share, shares] = *part;
        size_t read = 0;
        for (const std::string& file : *rowFiles) {
            for (const std::string& row : ReadWalkRows(file)) {
                // Rows are counted from 0 across all the files, and share K takes those that leave
                // K - 1 when divided by N: 2/5 takes the rows 1, 6 and 11. The count also rises
                // for rows passed over, so N runs split the rows with none shared or left. Rows
                // given by `--row` are already in the list and are not divided.
                if (read++ % static_cast<size_t>(shares) == static_cast<size_t>(share - 1)) {
                    walks->Rows.push_back(row);
                }
            }
        }
        for (const std::string& file : *leftOut) {
            for (const std::string& row : ReadWalkRows(file)) {
                // Reading a row and writing it out again brings it into the one form that `ToRow`
                // gives, whatever way the file spells it.
                walks->Without.push_back(ClockWalk::FromRow(row).ToRow());
            }
        }
        // Has to come after the files are read, since a row from them or from `--row` chooses the
        // walks even without `--walks`.
        if (*walking || !walks->Rows.empty()) {
            // `--thing` is bound to the sweep's list, so it has to be handed over for the walks to
            // see it.
            walks->Things = run->Things;
            walks->Play(options);
        } else {
            run->Play(options);
        }
    };
}

Job DeclareMerge(CLI::App& command) {
    const auto run = std::make_shared<MergeRun>();
    command.add_option("level", run->ToLevel, "The merge level to reach")->capture_default_str();
    command.add_option("--restart-every", run->RestartEvery, "Kills and restarts the game after so many moves");
    command.add_option("--pictures", run->Pictures, "A folder for a picture of each guide step and level");
    return [run](const Options& options) { run->Play(options); };
}

Job DeclareLevel(CLI::App& command) {
    // Maps the words of `--bot` to the styles. The transformer below replaces the word by its
    // value during parsing and refuses one that the map does not hold.
    const std::map<std::string, BotStyle> kBots{
        {"greedy", BotStyle::Greedy}, {"random", BotStyle::Random}, {"chaos", BotStyle::Chaos}};
    const auto order = std::make_shared<LevelRun::Order>();
    const auto levels = std::make_shared<std::vector<std::string>>();
    command.add_option("levels", *levels, "Numbers of levels, or level files")->required();
    const CLI::Option* runs = command.add_option("--runs", "How often each, with the seed counting up")->default_val(1);
    command.add_option("--bot", order->Bot, "Who plays")->transform(CLI::CheckedTransformer(kBots));
    command.add_flag("--damaged", order->IsDamaged, "Plays a copy with a few random wounds, other ones for each seed");
    command.add_option("--shots", order->ShotDirectory, "Where to draw the game as it goes");
    command.add_option("--every", order->FramesPerShot, "Frames between two shots")->check(CLI::PositiveNumber);
    const auto sheet = std::make_shared<std::string>();
    command.add_option("--sheet", *sheet, "Lays each level's opening board out on contact sheets, STEM_1.png and on");
    return [=](const Options& options) {
        // One set of sheets serves all the levels, so it is made outside the loops. The order
        // keeps a bare pointer into this optional, which stays valid to the end of the job.
        std::optional<ContactSheets> sheets;
        if (!sheet->empty()) {
            order->Sheet = &sheets.emplace(*sheet);
        }
        int unsound = 0;
        for (const std::string& level : *levels) {
            order->Level = level;
            // A fresh copy for each level starts the seeds over: with `--seed 5 --runs 3` each
            // level is played with 5, 6 and 7. Runs of different levels can thus be compared seed
            // by seed.
            Options seeded = options;
            for (int count = 0; count < runs->as<int>(); ++count, ++seeded.Seed) {
                const LevelRun run(seeded, *order);
                std::cout << run.ToJson() << '\n';
                // Adds one for an unsound run and goes on, so that the remaining levels still
                // print their lines. The failure is thrown after the last of them.
                unsound += !run.IsSound();
            }
        }
        if (sheets) {
            // Comes before the throw below, so that the sheets are finished even when some runs
            // were unsound.
            sheets->Finish();
        }
        if (unsound > 0) {
            throw std::runtime_error(fmt::format("{} runs got stuck or met an error", unsound));
        }
    };
}

Job DeclareBench(CLI::App& command) {
    const auto bench = std::make_shared<BenchOptions>();
    command.add_option("filter", bench->Filter, "Only the scenes and events' main views that have this in their name");
    command.add_flag("--drawn", bench->IsDrawn, "Draws each frame off screen too, and times it beside its floor");
    return [bench](const Options& options) {
        // `--window` is one of the common options, so the parser accepts it with bench too, and
        // the job has to refuse it itself.
        if (options.ShowsWindow) {
            throw std::runtime_error("bench draws on devices of its own, and takes no --window");
        }
        RunBench(options, *bench);
    };
}

Job DeclareActivity(CLI::App& command) {
    const auto run = std::make_shared<ActivityRun>();
    command.add_option("theme", run->Theme, "1 Sailing, 2 Mushroom")->capture_default_str();
    command.add_option("--orders", run->Orders, "How many orders the week delivers")->capture_default_str();
    return [run](const Options& options) { run->Play(options); };
}

// Declares three ways to try the guides, of which the job runs one: a level above 0 in
// `--new-player` comes first, then `--old-player`, and otherwise the lessons from `--from-level`
// to `--to-level`. The detour goes with each of them, while `--kills`, the cuts and the stretches
// reach only the new player's sweep.
Job DeclareGuides(CLI::App& command) {
    const auto from = std::make_shared<int>(1);
    const auto to = std::make_shared<int>(Game::LevelConstant::MaxLevelCount);
    const auto newPlayer = std::make_shared<int>(0);
    const auto kills = std::make_shared<bool>(false);
    const auto shots = std::make_shared<std::string>();
    const auto detour = std::make_shared<std::string>();
    const CLI::Option* oldPlayer =
        command.add_flag("--old-player")->description("Instead, leads a player from before the rescue house into it");
    command.add_option("--shots", *shots, "Where a case that fails draws its screen, as case-N.png");
    command.add_option("--from-level", *from, "The first level whose lesson is tried")->capture_default_str();
    command.add_option("--to-level", *to, "The last level whose lesson is tried")->capture_default_str();
    command.add_option("--new-player", *newPlayer,
                       "Instead, follows a new player's guides up to this level, restarting after each answer");
    command.add_flag("--kills", *kills, "With --new-player, kills the game after each answer instead of closing it");
    const auto stretches = std::make_shared<GuideStretches>();
    const auto cuts = std::make_shared<std::vector<std::string>>();
    const auto stretchFrom = std::make_shared<std::string>("0");
    command
        .add_option("--cuts", *cuts,
                    "With --new-player, where the sweep starts the game again, so that it can be played in stretches "
                    "from the starts kept there: a level, at which the player starts afresh, or LEVEL+MINUTES, "
                    "between two tries of the level once the player has been at it so long, with the player carried "
                    "on")
        ->delimiter(',');
    command
        .add_option("--stretch", *stretchFrom,
                    "Plays the stretch that begins at this cut (a level or LEVEL+MINUTES), from the start kept for it, "
                    "up to the next cut whose kept start it reaches (0: from a new player)")
        ->capture_default_str();
    command.add_option("--starts", stretches->Kept, "Where the starts of the cuts are kept");
    command.add_option("--write-starts", stretches->Reached, "Writes each start reached at a cut into this folder");
    // Builds the list of names for the help from `AllDetours`, so that a detour added there shows
    // up here without a change.
    std::string detours;
    for (const Detour each : AllDetours()) {
        detours += fmt::format("{}{}", detours.empty() ? "" : ", ", NameOf(each));
    }
    command.add_option("--detour", *detour,
                       fmt::format("Gives each step of the lessons, or of the new or old player's guides, this input "
                                   "before its answer ({}), instead of the restarts",
                                   detours));
    return [=](const Options& options) {
        // No detour results both from an option left out and from an unknown name. The test below
        // looks at the text again to tell them apart, since only the second is an error.
        const std::optional<Detour> other = detour->empty() ? std::nullopt : DetourNamed(*detour);
        if (!detour->empty() && !other) {
            throw std::runtime_error("no detour " + *detour);
        }
        Driver driver(options);
        GuideSweep sweep(driver);
        sweep.ShotFolder = *shots;
        if (*newPlayer > 0) {
            for (const std::string& cut : *cuts) {
                stretches->Cuts.push_back(GuideCut::Parse(cut));
            }
            // The cuts may be given in any order. They are sorted here, so the sweep receives them
            // from the earliest to the latest.
            std::ranges::sort(stretches->Cuts);
            // The text "0" is not parsed as a cut: it stands for the default `GuideCut`, the start
            // of a new player.
            stretches->From = *stretchFrom == "0" ? GuideCut{} : GuideCut::Parse(*stretchFrom);
            // Holds the screen's size and the seed, so that starts made under different ones get
            // different names: a 1080x1920 screen with seed 3 gives "new-player-1080x1920-seed3".
            stretches->Named =
                fmt::format("new-player-{}x{}-seed{}", options.ScreenSize.x, options.ScreenSize.y, options.Seed);
            sweep.SweepNewPlayer(*newPlayer, options.Seed, *kills, other, *stretches);
        } else if (*oldPlayer) {
            sweep.SweepOldPlayer(options.Seed, other);
        } else {
            sweep.SweepLessons(*from, *to, other);
        }
        for (const GuideSweep::Case& tried : sweep.Cases()) {
            // A fault is printed before anything else. Without one, the line tells where the case
            // ended, or that the player is free when no such place is noted.
            const std::string free = tried.EndedAt.empty() ? "ends with the player free" : tried.EndedAt;
            fmt::print("{}: {}\n", tried.Name, tried.Fault.empty() ? free : tried.Fault);
        }
        // Checked after the loop, so that the sound cases are listed along with the failed ones
        // before the run counts as failed.
        if (!sweep.IsSound()) {
            throw std::runtime_error("a guide did not end with the player free");
        }
    };
}

// `Run` goes through this table in order to register the subcommands. A new one needs a row here
// and its declaring function, and nothing else in the parser's setup.
constexpr Subcommand kSubcommands[] = {
    {"script", "Plays a script, one command a line", DeclareScript},
    {"gallery", "Opens, checks and draws every popup (on the --size alone, if one is given)", DeclareGallery},
    {"level", "Lets a bot play levels, and prints a line of JSON for each run", DeclareLevel},
    {"journey", "Plays the whole game as a new player would, and prints a line of JSON", DeclareJourney},
    {"year", "Plays a player through the days of a year, and prints a line of JSON a day", DeclareYear},
    {"start", "Times the game's start on a save against a new one", DeclareStart},
    {"kills", "Kills the journey at random moments, and checks what each restart finds", DeclareKills},
    {"damage", "Damages each record of saves, one at a time, and checks that each start reads its backup",
     DeclareDamage},
    {"read-faults",
     "Fails each read and open (or rename and sync) after three deeds, once, and checks that nothing is lost",
     DeclareReadSweep},
    {"clock",
     "Moves the clock over each timed thing with progress in it, and checks that nothing is lost, paid twice or ended "
     "early",
     DeclareClock},
    {"monkey", "Gives random input, and fails on an error or a soft lock", DeclareMonkey},
    {"bench", "Measures the frames of each scene and each event's main view", DeclareBench},
    {"merge", "Lets a bot play the merge game from its start", DeclareMerge},
    {"activity", "Lets a bot play a week of the activity board from its start view to its end", DeclareActivity},
    {"guides", "Starts each guide from the states it can meet, follows it, and checks that the player is free",
     DeclareGuides},
};

// Binds the options by reference, so `options` must outlive the parsing. `Run` holds both in the
// same scope and passes the filled object to the job.
void DeclareCommonOptions(CLI::App& program, Options& options) {
    const auto readSize = [&options](const std::string& text) {
        const std::vector<int> size = Strings::SplitInts(text, 'x');
        // Takes 540x960, and refuses 540, 540x0 and 540x960x2. The smaller of the two sides stands
        // for both in the test against 0.
        if (size.size() != 2 || std::min(size[0], size[1]) <= 0) {
            throw CLI::ValidationError("--size", "wants WIDTHxHEIGHT");
        }
        options.ScreenSize = {size[0], size[1]};
    };
    program.add_option("--data-dir", options.DataDirectory, "Where the saves are (default: a temporary folder)");
    program.add_option("--seed", options.Seed, "Seeds every random draw");
    const auto readTime = [&options](const std::string& text) {
        // The headless device keeps UTC, unless a script sets its zone.
        const std::optional<double> start = Host::ParseStartTime(text, Host::VirtualClock(0));
        if (!start) {
            throw CLI::ValidationError("--time", "wants a date such as 2026-12-24T18:30, or Unix seconds");
        }
        options.UnixSeconds = *start;
    };
    program.add_option_function<std::string>("--time", readTime,
                                             "The clock at the start: 2026-12-24, 2026-12-24T18:30, or Unix seconds");
    program.add_option_function<std::string>("--size", readSize, "The screen, as WIDTHxHEIGHT");
    program.add_option("--settings", options.Settings, "A JSON object to lay over the shipped settings");
    program.add_option("--language", options.Language, "The code of the device's language, such as Ru or Zht");
    program.add_flag("--log", options.PrintsLog, "Prints the engine's log");
    program.add_flag("--tools", options.Tools, "Plays parlow-tools: the game with the developer's tools");
    program.add_flag("--window", options.ShowsWindow,
                     "Draws every frame in a real window on the GL driver, as the game's window does (not with bench)");
}

/// Reads the command line and runs its subcommand; what fails throws.
int Run(int argc, char** argv) {
    RegisterEventPlugins();
    CLI::App program("Plays Parlow without a window.");
    // Exactly one subcommand must be given. The fallthrough lets common options also stand after
    // its name, as in `level 12 --seed 3`. Subcommands inherit that setting when they are added,
    // so it has to be set before the loop below.
    program.require_subcommand(1)->fallthrough();
    Options options;
    DeclareCommonOptions(program, options);
    std::map<const CLI::App*, Job> jobs;
    for (const Subcommand& subcommand : kSubcommands) {
        CLI::App* command = program.add_subcommand(subcommand.Name, subcommand.Description);
        // Each declaring function runs here, also those of subcommands that were not asked for.
        // They may only register arguments, and whatever costs time or starts a game belongs in
        // the job.
        jobs[command] = subcommand.Declare(*command);
    }
    // On a usage error or a call for help, this macro prints the text and returns from `Run` with
    // CLI11's exit code, so no job is started and nothing is thrown to `main`.
    CLI11_PARSE(program, argc, argv);
    // One subcommand is certain to be there, as the parser has insisted on it, so taking the first
    // needs no check.
    jobs.at(program.get_subcommands().front())(options);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace Playtest

int main(int argc, char** argv) {
    try {
        // Usage errors come back as an exit code, already printed. What reaches the handler below
        // was thrown by a declaration or by the job.
        return Playtest::Run(argc, argv);
    } catch (const std::exception& failure) {
        // Plain stdio, since nothing may throw on the way out.
        std::fprintf(stderr, "playtest: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
