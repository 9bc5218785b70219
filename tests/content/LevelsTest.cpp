/*
 * Holds the level files to the rules that the board relies on. A validator reads one parsed level,
 * runs its checks in turn and gathers the broken rules as short phrases, so that a single run
 * lists them together instead of stopping at the first. One test tries the validator itself on a
 * small sound level, broken in a different way for each case. The other runs it over the numbered
 * level files, and also asks that no two boards are the same and that the kinds of element the
 * board can draw are in use somewhere.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/util/Cache.h"
#include "engine/core/Strings.h"
#include "host/posix/Installation.h"
#include "match3/model/elements/ElementData.h"
#include "match3/model/levelfile/LevelCfg.h"
#include "match3/view/elements/ElementRes.h"
#include "support/SaveTest.h"

namespace Game {
namespace {

// Levels are read from 1 up to this number, so files added beyond it go unchecked until it is
// raised.
constexpr int kLevelCount = 1850;
// The last level that may open with a lesson laid over the board; popups about an element are not
// bound by it.
constexpr int kLastLevelWithALesson = 300;

/// Holds a level to what the rules take for granted, and lists what it breaks.
class LevelValidator {
public:
    // Keeps references only, so the level must outlive the validator, and it must have a first
    // page.
    explicit LevelValidator(const LevelCfg& level) : _level(level), _page(*level.TilePages.at(0)) {}

    // Call it once per validator: the list is not emptied, so a second call would return the first
    // findings again along with the new ones.
    std::vector<std::string> Problems() {
        CheckFrame();
        for (const auto& [cell, tile] : _page.TileCfgs) {
            CheckTile(tile);
        }
        CheckElements();
        CheckGoals();
        CheckGuide();
        return _problems;
    }

private:
    // Records the rule and goes on, so a rule checked per tile or element can appear many times in
    // the list.
    void Require(bool holds, std::string_view rule) {
        if (!holds) {
            _problems.emplace_back(rule);
        }
    }

    void CheckFrame() {
        Require(_level.IsPlayable(), "a board and a goal");
        Require(_level.TilePages.size() == 1, "one page");
        Require(_page.TotalRowNum() <= 11 && _page.TotalColNum() <= 9, "at most 11 rows by 9 columns");
        Require(_level.Goals.GoalItemCfgs.size() <= 4, "at most 4 goals");
        Require(_level.Moves >= 15 && _level.Moves <= 40, "15 to 40 moves");
        const std::set<ElementColor> colours(_level.ElementColors.begin(), _level.ElementColors.end());
        // A set drops repeats, so a smaller set betrays them: 1, 2, 3, 3 leaves three colours of
        // four. The one message stands for too few colours, repeated ones and ones out of range.
        Require(_level.ElementColors.size() >= 3 && colours.size() == _level.ElementColors.size() &&
                    std::ranges::all_of(colours,
                                        [](ElementColor colour) {
                                            return colour >= ElementColor::Red && colour <= ElementColor::Purple;
                                        }),
                "colours 1 to 5");
    }

    // The place to which a piece moves on from this tile: the portal's exit if there is one,
    // otherwise the next cell along gravity. The steps are indexed by gravity's number and must
    // keep the order of that enum; number 0 leads from {0, 1} to {1, 1}.
    TilePos Downstream(const TileCfg& tile) const {
        constexpr TilePos kSteps[] = {{1, 0}, {0, -1}, {0, 1}, {-1, 0}};
        return tile.TilePortalExit ? tile.TilePortalExit->TilePosExit : tile.Pos + kSteps[ToInt(tile.Gravity)];
    }

    void CheckTile(const TileCfg& tile) {
        Require(!tile.TopCover || tile.TopCover->CoverLevel == TileCoverLevel::Lv1, "top covers at level 1");
        if (tile.TilePortalExit) {
            // The exit has to be a tile of this page, and pieces must fall on from it in the same
            // direction as they came in.
            const TileCfg* exit = _page.GetTileCfg(Downstream(tile));
            Require(exit && exit->Gravity == tile.Gravity, "a portal's exit in line with gravity");
        }
        // A way that never returns to a tile visits each at most once. With 9 tiles it runs off
        // the page after 9 steps at the latest, so reaching a tenth means that it goes round in a
        // loop.
        size_t steps = 0;
        for (const TileCfg* at = &tile; at && steps <= _page.TileCfgs.size(); ++steps) {
            at = _page.GetTileCfg(Downstream(*at));
        }
        Require(steps <= _page.TileCfgs.size(), "no loop of gravity");
    }

    /// On the board and still to fall in.
    int Count(ElementType type) const {
        return static_cast<int>(std::ranges::count(_page.ElementCfgs | std::views::values, type, &ElementCfg::Type)) +
               _page.GetGeneratorElementLimitCount(type) + _page.GetInitialElementCount(type);
    }

    int Count(TileCoverType type) const {
        // Counts tiles, not covers: one that has the type both among its covers and on top counts
        // once.
        return static_cast<int>(std::ranges::count_if(_page.TileCfgs | std::views::values, [type](const TileCfg& tile) {
            return tile.HasCover(type) || tile.TopCoverType() == type;
        }));
    }

    int CountShownCats() const {
        // Cat houses with any other Hide value do not count towards the goal.
        return static_cast<int>(std::ranges::count_if(
            _page.ElementCfgs | std::views::values,
            [](const ElementCfg& cfg) { return cfg.Type == ElementType::CatHouse && cfg.Hide == HideType::Hided; }));
    }

    void CheckElements() {
        using enum ElementType;
        for (const ElementCfg& element : _page.ElementCfgs | std::views::values) {
            // A plain piece of no colour yet takes the picture of the colour that the board gives it.
            const bool isPlain = element.Type == None || element.Type == Normal;
            Require(isPlain || !ElementRes::GetElementPrefabFile(ElementData(element)).empty(),
                    "no kind that lacks a view");
        }
        // The board has no rules for these: it would play them as plain pieces.
        for (const ElementType type : {PuzzlePiece, SeedBox}) {
            Require(Count(type) == 0, "no kind that the board cannot play");
        }
        if (Count(Bear) + Count(BearBox) + Count(Octopus) > 0) {
            // Asked in one direction only: exits without bears or octopuses are allowed, as on the
            // small board in the test below.
            Require(std::ranges::count(_page.TileCfgs | std::views::values, TileType::Exit, &TileCfg::Type) > 0,
                    "exits for bears and octopuses");
        }
        for (const auto& [emitter, goal] :
             {std::pair(Speaker, GoalType::Speaker), std::pair(CookieTube, GoalType::Cookie),
              std::pair(RecordBox, GoalType::Record)}) {
            // Comparing the two truths catches both faults at once, an emitter without its goal
            // and a goal without its emitter.
            Require((Count(emitter) > 0) == _level.Goals.Contains(goal), "a goal for every emitter, and the reverse");
        }
        for (const ElementCfg& element : _page.ElementCfgs | std::views::values) {
            // The cast relies on the colour goals having the same numbers as the colours.
            // CheckGoals makes the same step the other way round.
            Require(element.Type != CrystalBall || _level.Goals.Contains(GoalType(ToInt(element.Color))),
                    "a goal for a crystal ball's colour");
        }
    }

    /// What the level holds of each goal that is counted from its content.
    std::map<GoalType, int> Supply() const {
        using G = GoalType;
        using E = ElementType;
        using C = TileCoverType;
        const int carpet = Count(C::Carpet);
        // The goal is the tiles still without carpet: 9 tiles with 2 carpeted leave 7. A level
        // with neither carpet nor roll must give 0 here, or its whole board would count as work to
        // do.
        const bool isCarpeted = carpet > 0 || Count(E::CarpetRoll) > 0;
        // A stash counts only at the tile whose position it carries, so one that several tiles
        // share is counted once.
        const auto stashes = std::ranges::count_if(_page.TileCfgs | std::views::values, [](const TileCfg& tile) {
            return tile.Stash && tile.Stash->Type == TileStashType::Envelope && tile.Stash->Pos == tile.Pos;
        });
        // The factors say how much one element yields towards its goal: 1 bear and 2 bear boxes
        // give 1 + 3 * 2 = 7. Entries of 0 matter too, since a goal for something that the level
        // lacks is then reported as a wrong count. A goal that is not listed here gets no check of
        // its number.
        return {{G::Box, Count(E::Box)},
                {G::Statue, Count(E::Statue)},
                {G::Ring, Count(E::RingBox_1)},
                {G::Carpet, isCarpeted ? static_cast<int>(_page.TileCfgs.size()) - carpet : 0},
                {G::Envelope, static_cast<int>(stashes)},
                {G::GoldCoin, Count(E::GoldCoin)},
                {G::Scarf, static_cast<int>(_page.ScarfCfgs.size())},
                {G::Cat, CountShownCats()},
                {G::Candy, 3 * Count(E::Pinata)},
                {G::Candle, Count(E::Candle)},
                {G::Soda, 10 * Count(E::Refrigerator)},
                {G::Bear, Count(E::Bear) + 3 * Count(E::BearBox)},
                {G::ColoredBox, Count(E::ColoredBox)},
                {G::Jam, Count(C::Jam)},
                {G::Flower, Count(E::Flower)},
                {G::Chocolate, Count(E::Chocolate)},
                {G::Grassland, Count(C::Grass) + 16 * Count(E::Bush)},
                {G::Hay, Count(C::Ice)},
                {G::CandyBar, Count(E::CandyBar)},
                {G::Cup, Count(E::Cup)},
                {G::Safe, Count(E::Safe)},
                {G::Vase, Count(E::Vase)},
                {G::Dynamite, 8 * Count(E::DynamiteBox)},
                {G::PotionBottle, 4 * Count(E::PotionBottle)},
                {G::Piggy, Count(E::Piggy)},
                {G::CandyBox, Count(E::CandyBox)},
                {G::SlotMachine, Count(E::SlotMachine)},
                {G::Gem, Count(E::GemBox)},
                {G::Croissant, Count(E::Croissant)},
                {G::Plate, Count(E::Shelf)},
                {G::LightBulb, 9 * Count(E::LightBulb)},
                {G::Hydrangea, Count(E::Hydrangea)},
                {G::Petal, Count(C::Petal) + 9 * Count(E::Hydrangea)},
                {G::Column, Count(E::Column)},
                {G::PowerBox, Count(E::PowerBox)},
                {G::Octopus, Count(E::Octopus)},
                {G::Wall, Count(C::Wall)},
                {G::ElectricCurrent, 2 * _page.ElectricCurrents.Count()},
                {G::Target, 4 * Count(E::Target)},
                {G::Bone, 4 * Count(E::DogFoodBox)},
                {G::JigsawPiece, static_cast<int>(_page.JigsawCfgs.size())},
                {G::Walnut, Count(E::Walnut)},
                {G::TeslaMachine, Count(E::TeslaMachine)}};
    }

    void CheckGoals() {
        const std::map<GoalType, int> supply = Supply();
        for (const auto& [type, count] : _level.Goals.GoalItemCfgs) {
            if (supply.contains(type)) {
                // The count must match exactly, as a goal below the supply is refused as well.
                // Three boxes asked of a board with one give "1 Box, not 3".
                Require(count == supply.at(type), fmt::format("{} {}, not {}", supply.at(type), EnumName(type), count));
            } else if (type <= GoalType::Normal_6) {
                // Goals up to Normal_6 ask for plain pieces of a colour, which keep falling in, so
                // only the colour has to be there and the number is free.
                Require(_level.ContainsColor(ElementColor(ToInt(type))), "a goal's colour among the level's");
            }
        }
        // Holds both ways: a coin level needs the coin goal, and other levels must not have it.
        Require(_level.Goals.Contains(GoalType::Coin) == Cache::IsGoldLevel(_level.LevelID), "coins on coin levels");
    }

    void CheckGuide() {
        // Null both without a guide and with a guide that has no first step; either way the level
        // passes.
        const GuideStepCfg* first = _level.Guide ? _level.Guide->GetGuideStepCfg(1) : nullptr;
        // A first step about an element is the popup. It must then be the only step and mask no
        // tiles, since masks belong to the overlay.
        if (first && first->ElementGuide != ElementGuideType::None) {
            Require(!_level.Guide->GetGuideStepCfg(2) && first->MaskTiles.empty(), "a popup or an overlay, not both");
        } else {
            Require(!first || _level.LevelID <= kLastLevelWithALesson, "no late lesson");
        }
    }

    const LevelCfg& _level;
    const TilePageCfg& _page;
    std::vector<std::string> _problems;
};

using Levels = SaveTest;

std::vector<std::string> ProblemsOf(const std::string& text) {
    // Level 7 is not a coin level, so the sound text needs no coin goal, and it is early enough to
    // be allowed a lesson.
    constexpr int kNumber = 7;
    const LevelCfg level(kNumber, JsonData::Parse(text).value_or(JsonData()));
    return LevelValidator(level).Problems();
}

TEST_F(Levels, TheValidatorNamesWhatALevelBreaks) {
    // Three by three, with exits at the bottom.
    const std::string sound = R"({"3":20,"6":"1=10#7=1","4":[1,2,3,4],"5":[{"1":"0,0",)"
                              R"("2":{"0":"1,1,1","1":"3,3,3","2":"2,2,2"},"3":{"0":",,","1":",2,","2":",,"},)"
                              R"("4":["1:0|2:1=10#2=10#3=10#4=10"]}]})";
    // The cases below prove something only if the text has no problem before it is edited, so the
    // test stops here otherwise.
    ASSERT_EQ(ProblemsOf(sound), std::vector<std::string>());
    using Edits = std::vector<std::pair<std::string_view, std::string_view>>;
    // Each case lists replacements in the sound text and the rule that they must break. The first
    // one, for example, brings the rows to numbers 0 to 11, which is twelve and so one too many.
    const struct {
        Edits Edits;
        std::string_view Problem;
    } kCases[] = {
        {{{R"("2":"2,2,2"})", R"("2":"3,3,3","3":"3,3,3","4":"3,3,3","5":"3,3,3","6":"3,3,3","7":"3,3,3",)"
                              R"("8":"3,3,3","9":"3,3,3","10":"3,3,3","11":"2,2,2"})"}},
         "at most 11 rows by 9 columns"},
        {{{"[1,2,3,4]", "[1,2,3,6]"}}, "colours 1 to 5"},
        {{{"[1,2,3,4]", "[1,2,3,3]"}}, "colours 1 to 5"},
        {{{R"("1":"3,3,3")", R"("1":"3|3:11#2,3,3")"}}, "top covers at level 1"},
        {{{R"("1":"3,3,3")", R"("1":"3|9:2,3|9:1,3")"}}, "no loop of gravity"},
        {{{R"("2":"2,2,2")", R"("2":"3,3,3")"}, {R"("1":",2,")", R"("1":",7,")"}}, "exits for bears and octopuses"},
        {{{R"("1":",2,")", R"("1":",2,3")"}}, "a goal for every emitter, and the reverse"},
        {{{"7=1", "7=3"}}, "1 Box, not 3"},
        {{{"7=1", "7=1#9=2"}, {R"("1":",2,")", R"("1":",2,4#6=2")"}}, "1 Ring, not 2"},
        {{{"7=1", "7=1#22=2"}, {R"("1":",2,")", R"("1":",2,17#6=3")"}}, "3 Candy, not 2"},
        {{{"7=1", "7=1#15=2"}, {R"("1":",2,")", R"("1":",2,13#11=1")"}}, "1 Cat, not 2"},
        {{{R"("1":",2,")", R"("1":",2,57")"}}, "no kind that the board cannot play"},
        {{{"7=1", "7=1#27=1"}}, "coins on coin levels"},
        {{{"]}]}", R"(]}],"10":[{"1":"1","2":"0,0","8":"1","5":["1,1"]}]})"}}, "a popup or an overlay, not both"},
    };
    for (const auto& [edits, problem] : kCases) {
        std::string text = sound;
        for (const auto& [from, to] : edits) {
            // Replaces the first match only, and later edits see the result of earlier ones. If
            // the sound text changes and an edit no longer finds its place, replace throws
            // out_of_range, so the case cannot pass by accident.
            text.replace(text.find(from), from.size(), to);
        }
        const std::vector<std::string> problems = ProblemsOf(text);
        // The rule is looked for among all those reported, because one edit can break several
        // rules, or one rule at several tiles.
        EXPECT_NE(std::ranges::find(problems, problem), problems.end())
            << problem << " in " << text << ": " << Engine::Strings::Join(problems, "; ");
    }
}

TEST_F(Levels, AllKeepTheRulesAndNoTwoAreAlike) {
    const auto read = Host::Installation::CatalogueReader();
    std::set<std::string> boards;
    std::set<ElementType> shown;
    for (int number = 1; number <= kLevelCount; ++number) {
        // A file that cannot be read becomes empty text, and text that cannot be parsed becomes
        // empty data, so both come before the check below.
        const std::string text = read(fmt::format("Configs/Levels/Level_{}.json", number)).value_or("");
        const JsonData file = JsonData::Parse(text).value_or(JsonData());
        std::string problem;
        EXPECT_TRUE(LevelCfg::IsLevelFile(file, &problem)) << "level " << number << " " << problem;
        const LevelCfg level(number, file);
        EXPECT_EQ(LevelValidator(level).Problems(), std::vector<std::string>()) << "level " << number;
        // Compares the first page written back from its parsed form. Differences in the file's
        // spacing do not count, and two levels that differ only in moves or goals are still alike.
        EXPECT_TRUE(boards.insert(level.TilePages.at(0)->CreateTilePageCfgData().ToJson()).second)
            << "level " << number;
        for (const ElementCfg& element : level.TilePages.at(0)->ElementCfgs | std::views::values) {
            shown.insert(element.Type);
        }
    }
    // Every kind that the board can draw stands on some level, but those that only come about in play.
    using enum ElementType;
    // Exempt from standing on a level. A new kind with a picture must either be used in some level
    // or be listed here.
    const std::set<ElementType> madeInPlay = {Candy, Record, DogFoodRow, DogFoodCol, Bone, TeslaBall, Jigsaw};
    for (const ElementType type : Engine::EnumValues<ElementType>()) {
        // A kind is drawn if it has a prefab file, the same question that CheckElements asks of
        // the elements in a level.
        const bool isDrawn = !ElementRes::GetElementPrefabFile(ElementData(ElementCfg(type, 1))).empty();
        EXPECT_TRUE(!isDrawn || madeInPlay.contains(type) || shown.contains(type)) << EnumName(type);
    }
}

}  // namespace
}  // namespace Game
