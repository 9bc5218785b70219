// The steps and rows of the clock walks: a row read and printed, a walk drawn from a seed, the same walk without its
// moves, the shorter walks that a failing one shrinks to, and the files of rows.
#include "playtest/soak/ClockSweepWalks.h"

#include <fmt/core.h>

#include <cmath>
#include <fstream>
#include <random>
#include <ranges>

#include "engine/core/Strings.h"

namespace Playtest {
using namespace ClockWalks;
namespace {

// Days are used only for a whole number of them: 48 hours print as 2d, 36 hours stay 36h.
// ParseSpan reads both forms back.
std::string Span(double seconds) {
    return std::fmod(seconds, kDay) == 0 ? fmt::format("{}d", seconds / kDay) : fmt::format("{}h", seconds / kHour);
}

// Reads a whole positive number with a one-letter unit, so 3d gives 3 * kDay. Text under two
// characters, or a number that is missing, zero or negative, gives nothing. An unknown unit gives
// -1 instead, which FromRow refuses by its own check for a positive span.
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

}  // namespace

// Follows a walk's clocks by arithmetic alone. The offset from the world's time is negative when
// the device is behind, and only a pass moves the world. With the servers held, a reboot leaves
// the boot knowing nothing while a plain start keeps what it knew; with them answering, either one
// makes it know. Words not named here, such as zone and play, change nothing.
void ClockWalks::WalkClock::Apply(const ClockWalkStep& step) {
    if (step.Word == "hold") {
        _held = true;
    } else if (step.Word == "answer" || step.Word == "start returning") {
        // The game running hears an answer at its next start.
        _held = false;
        _bootKnows = _bootKnows || step.Word == "start returning";
    } else if (step.Word == "ahead") {
        _ahead += step.Amount;
    } else if (step.Word == "back") {
        _ahead -= step.Amount;
    } else if (step.Word == "right") {
        _ahead = 0;
    } else if (step.Word == "halfway") {
        // The part taken off is rounded to whole hours, halves away from zero: 5 hours ahead loses
        // 3 and stays 2 ahead, and 5 hours behind ends 2 behind.
        _ahead -= std::round(_ahead / 2 / kHour) * kHour;
    } else if (step.Word == "pass") {
        _world += step.Amount;
    } else if (step.Word == "reboot" || step.Word == "start") {
        // A reboot forgets what the servers told in the boot before.
        _bootKnows = !_held || (_bootKnows && step.Word == "start");
    }
}

// Writes a step in the form that FromRow reads. The words that fall through to the end carry no
// amount, and "start returning" is one Word with its space inside.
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

// Parses the form that ToRow writes, and throws on a missing colon, an unknown thing or an amount
// that does not fit its step. A span may be any positive one, not just those listed for drawing.
ClockWalk ClockWalk::FromRow(const std::string& row) {
    const size_t colon = row.find(':');
    if (colon == std::string::npos) {
        throw std::runtime_error("a walk's row wants \"THING: STEP, STEP, ...\": " + row);
    }
    ClockWalk walk{Trimmed(row.substr(0, colon)), {}};
    // Called for its throw alone, so that a row with an unknown thing fails before its steps are
    // read.
    ThingNamed(walk.Thing);
    for (const std::string& text : Strings::SplitNonEmpty(row.substr(colon + 1), ',')) {
        const std::string step = Trimmed(text);
        const size_t space = step.find(' ');
        const std::string word = step.substr(0, space);
        const std::string rest = space == std::string::npos ? "" : step.substr(space + 1);
        // Handled before the step kinds, since what follows start is a word and not an amount, and
        // the two are stored joined as one Word.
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

// The seed fixes the walk only while the things, the step tables and the order of the random draws
// stay as they are: one draw more or less shifts all that follow. The standard leaves the
// distributions' algorithms to the library, so a printed row is the surer way to keep a walk.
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
        // A thing without plays gives the play step no weight; otherwise the draw of a play's
        // number below would ask for a range from 1 to 0, which is undefined.
        weights.push_back(std::string(kind.Word) == "play" && plays == 0 ? 0 : kind.Weight);
    }
    std::discrete_distribution<size_t> pick(weights.begin(), weights.end());
    constexpr int kFewest = 3;
    constexpr int kMost = 8;
    // Counts rounds, not steps: a block adds two or three steps in one round, so a walk may reach
    // 24.
    const int count = std::uniform_int_distribution<int>(kFewest, kMost)(random);
    // Now and then a block of steps in place of one: the device restarted with the servers held, an offline boot,
    // among the moves; or the thing's play made until the game offers it no more or the day's cap is near (the
    // dungeon's pot, the hairy order, a day's activities), before or after a move.
    constexpr double kOfflineBoots = 0.12;
    constexpr double kCaps = 0.12;
    constexpr int kPlaysToTheCap = 3;
    std::uniform_real_distribution<double> block(0, 1);
    for (int step = 0; step < count; ++step) {
        const double blockDrawn = block(random);
        if (blockDrawn < kOfflineBoots) {
            walk.Steps.push_back({"hold"});
            walk.Steps.push_back({"reboot"});
            continue;
        }
        // A draw from 0.12 up to 0.24 lands here. For a thing without plays it falls through to a
        // single step.
        if (blockDrawn < kOfflineBoots + kCaps && plays > 0) {
            // Plays are numbered from 1, and the block repeats the one number drawn.
            const double number = double(std::uniform_int_distribution<size_t>(1, plays)(random));
            for (int play = 0; play < kPlaysToTheCap; ++play) {
                walk.Steps.push_back({"play", number});
            }
            continue;
        }
        // The weights were gathered in the order of StepKinds, so the index picked is valid for
        // that list.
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

// Keeps the order of the steps that are not moves. A returning start becomes a plain one and is
// not dropped, so the game still starts at that point.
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

// Gives the candidates one change smaller than this walk: first each with one step left out, then
// each with one span reduced. Every candidate has fewer steps or a shorter span, so shrinking
// again and again comes to an end. A walk without steps gives none.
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

// Lines are trimmed before the test, so an indented # still marks a comment. Rows come back
// unparsed, and a bad one throws only when given to FromRow. A file with no rows gives an empty
// list, while one that cannot be opened throws.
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

}  // namespace Playtest
