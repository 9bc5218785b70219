#include "playtest/level/LevelDamage.h"

#include <span>

#include "framework/Prelude.h"

namespace Playtest {
using namespace Engine;
namespace {

// In these patterns `n` stands for a small number, `k` for the number of any kind, `d` for a direction and `x` for a
// number that may be absurd.
constexpr std::string_view kElements[] = {
    "-1",        "k", "k", "k", "k#6=n", "k#4=n", "k#7=n=n", "1#5=n", "k#1=n#2=n#8=d", "k#1=x#2=x", "k#13=x#14=x|x",
    "15#12=n-n",
};
constexpr std::string_view kTiles[] = {
    "",        "1",           "2",     "1|10:n",           "3|2:n#n", "3|3:11", "3|3:12#n",
    "3|4:d#1", "3|8:n#n#n#n", "3|9:n", "3|11:2=d#3=n|2:1", "3|a:1",   "1|9:n",  "3|3:k",
};
/// Cells that turn where pieces fall, or lead them off the board: gravities (some of them undefined), entries and exits
/// that pull sideways, portals, walls and covers beside a pull, and cells taken out of the board.
constexpr std::string_view kTurns[] = {"3|9:n",
                                       "2|9:n",
                                       "1|9:n",
                                       "3|n:1|9:n",
                                       "1|n:1|9:n",
                                       "3|8:n#n#n#n|9:n",
                                       "2|8:n#n#n#n",
                                       "3|3:12#n|9:n",
                                       "3|3:11#n|9:n",
                                       "3|2:n#n|9:n",
                                       "3|4:1|5:1|6:1|7:1",
                                       "0",
                                       ""};
/// By the page's member that holds them.
constexpr std::pair<std::string_view, std::string_view> kFeatures[] = {
    {"4", "1:0|2:1=10#2=10#3=x#4=10|3:1=k#4=n#3=n|4:k-k|5:0"},
    {"4", "1:0|3:1=k#2=x#6=n#5=n"},
    {"5", "1:n,n-n,n-n,n|2:n"},
    {"5", "1:3,n-3,x"},
    {"6", "n,n|n,x"},
    {"7", "2:n|1:n,n-n,n"},
    {"8", "2:n|1:n,n,n,n,n,x"},
    {"9", "1:0|2:n|3:x"},
    {"10", "1:0|3:x,n|2:n"},
    {"11", "x,402,403"},
    {"12", "n,n,n,n,n,n,"},
};

class Vandal {
public:
    explicit Vandal(uint64_t seed) : _dice(seed) {}

    JsonData Damage(JsonData level) {
        constexpr int kMostWounds = 8;
        for (int wounds = _dice.Between(1, kMostWounds); wounds > 0; --wounds) {
            if (_dice.Chance(0.4f)) {
                level = Scramble(level);
            } else {
                level.Set("5", JsonData::NewArray({Graft(level["5"][0])}));
            }
        }
        return level;
    }

    /// Turns the fall of the board about a few cells, and empties some.
    JsonData Turn(JsonData level) {
        constexpr int kMostTurns = 3;
        for (int turns = _dice.Between(0, kMostTurns); turns > 0; --turns) {
            constexpr std::string_view kHole[] = {"-1"};
            const bool isTile = _dice.Chance(0.7f);
            const JsonData page = isTile ? Put(level["5"][0], "2", kTurns) : Put(level["5"][0], "3", kHole);
            level.Set("5", JsonData::NewArray({page}));
        }
        return level;
    }

    /// Now and then turns the fall of four cells round a square, which the turns above, one cell at a time, never line
    /// up.
    JsonData Ring(JsonData level) {
        constexpr float kChance = 0.05f;
        constexpr std::tuple<int, int, std::string_view> kRing[] = {
            {0, 0, "3|9:2"}, {0, 1, "3"}, {1, 1, "3|9:1"}, {1, 0, "3|9:3"}};
        if (!_dice.Chance(kChance)) {
            return level;
        }
        const int row = Number('n');
        const int col = Number('n');
        JsonData page = level["5"][0];
        for (const auto& [down, right, tile] : kRing) {
            page = PutAt(std::move(page), "2", row + down, col + right, std::string(tile));
        }
        level.Set("5", JsonData::NewArray({page}));
        return level;
    }

private:
    /// Spoils one value somewhere below this one.
    JsonData Scramble(JsonData value) {
        if (_dice.Chance(0.03f)) {
            const JsonData strangers[] = {nullptr, true, "", 0.5, JsonData::NewArray(), JsonData::NewObject()};
            return _dice.Pick(strangers);
        }
        if (value.IsObject() && value.Count() > 0) {
            const JsonData::Member member = _dice.Pick(value.AsObject());
            value.Set(member.key, Scramble(member.value));
            return value;
        }
        if (value.IsArray() && value.Count() > 0) {
            JsonData::Items items = value.AsArray();
            JsonData& item = _dice.Pick(items);
            item = Scramble(item);
            return JsonData::NewArray(std::move(items));
        }
        return value.IsString() ? JsonData(Smudge(value.AsString())) : JsonData(Number('x'));
    }

    std::string Smudge(std::string text) {
        constexpr std::string_view kMarks[] = {"", "#", "=", "|", ":", ",", "-", "n", "n", "k", "x", "x"};
        const size_t at = _dice.Index(text.size());
        return text.replace(at, _dice.Between(0, 2), Fill(_dice.Pick(kMarks)));
    }

    JsonData Graft(JsonData page) {
        const float choice = _dice.Value();
        if (choice < 0.2f) {
            const auto& [key, pattern] = _dice.Pick(kFeatures);
            page.Set(key, page[key]).Add(Fill(pattern));
            return page;
        }
        const bool isTile = choice < 0.5f;
        return isTile ? Put(std::move(page), "2", kTiles) : Put(std::move(page), "3", kElements);
    }

    /// Writes one of the tiles or elements, by the member `key` that holds them, at a cell near the top left.
    JsonData Put(JsonData page, std::string_view key, std::span<const std::string_view> patterns) {
        const int row = Number('n');
        const int col = Number('n');
        return PutAt(std::move(page), key, row, col, Fill(_dice.Pick(patterns)));
    }

    static JsonData PutAt(JsonData page, std::string_view key, int row, int col, const std::string& text) {
        const std::string name = std::to_string(row);
        std::vector<std::string> cells = Strings::Split(page[key][name].AsString(), ',');
        cells.resize(std::max(cells.size(), static_cast<size_t>(col) + 1));
        cells[col] = text;
        page.Set(key, page[key]).Set(name, Strings::Join(cells, ","));
        return page;
    }

    std::string Fill(std::string_view pattern) {
        std::string text;
        for (const char letter : pattern) {
            const bool isNumber = std::string_view("nkdx").find(letter) != std::string_view::npos;
            text += isNumber ? std::to_string(Number(letter)) : std::string(1, letter);
        }
        return text;
    }

    int Number(char letter) {
        constexpr int kAbsurd[] = {-2147483647, -1, 0, 0, 1, 1, 2, 3, 5, 11, 99, 100, 200, 2147483647};
        switch (letter) {
            case 'n': return _dice.Between(0, 6);
            case 'k': return _dice.Between(0, 58);
            case 'd': return 1 << _dice.Between(0, 4);
            default: return _dice.Pick(kAbsurd);
        }
    }

    Random _dice;
};

}  // namespace

JsonData DamageLevel(JsonData level, uint64_t seed) {
    // The turns throw dice of their own, so that a seed keeps the wounds that it gave before they were thought of.
    constexpr uint64_t kTurnSalt = 0x9E3779B97F4A7C15;
    constexpr uint64_t kRingSalt = 0xC2B2AE3D27D4EB4F;
    return Vandal(seed ^ kRingSalt).Ring(Vandal(seed ^ kTurnSalt).Turn(Vandal(seed).Damage(std::move(level))));
}

}  // namespace Playtest
