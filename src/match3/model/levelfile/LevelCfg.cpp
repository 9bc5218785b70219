/*
 * Builds a level from its JSON document, writes it back and judges whether it can be played.
 * IsLevelFile tests only the outer shape, and the reading constructor replaces bad or absent
 * values with defaults. IsPlayable then looks at the finished level: its moves, goals, pages,
 * falling colours and start board. The reading constructor starts from the default level and
 * replaces the colours and pages only when the document holds arrays for them.
 */
#include "match3/model/levelfile/LevelCfg.h"

#include <set>

#include "engine/core/Random.h"
#include "match3/model/board/TilePage.h"
#include "match3/model/levelfile/CfgText.h"

namespace Game {
namespace {

constexpr std::string_view CfgKeyDifficulty = "2";
constexpr std::string_view CfgKeyMoves = "3";
constexpr std::string_view CfgKeyElementColors = "4";
constexpr std::string_view CfgKeyTilePages = "5";
constexpr std::string_view CfgKeyGoal = "6";
constexpr std::string_view CfgKeyGuide = "10";

// Used both when the moves are absent and when their number is out of range.
constexpr int kMovesWhenUnstated = 20;
/// More would keep the bonus phase going for ever, and pay more coins than a wallet holds.
constexpr int kMostMoves = 99;
/// With fewer, what falls in keeps matching by itself: the cascade plays the level, or never ends.
constexpr size_t kFewestFallingColors = 3;

/// The colours that a generator draws; none when it leaves the choice to the board.
std::vector<ElementColor> ColorsOf(const TileGeneratorCfg* generator) {
    std::vector<ElementColor> colors;
    // No generator, or one whose odds add up to 0, gives an empty list, which the caller takes as
    // a sign to fall back.
    if (generator && generator->NormalOdds.GetTotalOdds() > 0) {
        for (const auto& [color, weight] : generator->NormalOdds.ElementOdds) {
            if (weight > 0 && IsRealColor(color)) {
                colors.push_back(color);
            }
        }
    }
    return colors;
}

/// Whether the entry tiles of a page, if it has any, send enough colours between them.
bool IsFedEnoughColors(const TilePageCfg& page, const std::vector<ElementColor>& levelColors) {
    const auto ofDefault = ColorsOf(page.GetTileGeneratorCfg(LevelConstant::DefaultTileGeneratorID));
    // The colours of an entry tile come from its own generator, else from the page's default
    // generator, else from the level.
    const auto& ofBoard = ofDefault.empty() ? levelColors : ofDefault;
    std::set<ElementColor> falling;
    for (const auto& [cell, tile] : page.TileCfgs) {
        if (tile.Type == TileType::Enter) {
            const auto own = ColorsOf(page.GetTileGeneratorCfg(tile.TileGeneratorID));
            const auto& sent = own.empty() ? ofBoard : own;
            // Collects a union over the entries: one that sends red and green and another that
            // sends green and blue make 3 colours, which is enough.
            falling.insert(sent.begin(), sent.end());
        }
    }
    // A page without entry tiles collects nothing and passes, since nothing falls in there.
    return falling.empty() || falling.size() >= kFewestFallingColors;
}

}  // namespace

LevelCfg::LevelCfg(int levelID) : LevelID(levelID), TilePages{std::make_shared<TilePageCfg>()} {
    InitElementColors();
}

LevelCfg::LevelCfg(int levelID, const JsonData& cfg, LevelType type) : LevelCfg(levelID) {
    Type = type;
    Difficulty = static_cast<LevelDifficulty>(CfgText::JsonInt(cfg[CfgKeyDifficulty]));
    Moves = CfgText::JsonInt(cfg[CfgKeyMoves], kMovesWhenUnstated);
    // 0 moves are kept here, though IsPlayable refuses them later. For 150 the exchange reports
    // 150 and stores 20.
    if (Moves < 0 || Moves > kMostMoves) {
        CfgText::ReportDropped("number of moves", std::to_string(std::exchange(Moves, kMovesWhenUnstated)));
    }
    Goals.Parse(cfg[CfgKeyGoal].AsString());
    if (const JsonData& colors = cfg[CfgKeyElementColors]; colors.IsArray()) {
        // The default colours go as soon as an array is present, even an empty one; RandomColor
        // then restores them when it is called.
        ElementColors.clear();
        for (const JsonData& item : colors.AsArray()) {
            if (const auto color = static_cast<ElementColor>(CfgText::JsonInt(item)); IsRealColor(color)) {
                ElementColors.push_back(color);
            }
        }
    }
    if (const JsonData& pages = cfg[CfgKeyTilePages]; pages.IsArray()) {
        // An empty array leaves the level without a page until CurrentTilePageCfg makes one.
        TilePages.clear();
        for (const JsonData& page : pages.AsArray()) {
            TilePages.push_back(std::make_shared<TilePageCfg>(page));
        }
    }
    if (cfg.Has(CfgKeyGuide)) {
        Guide = GuideCfg::Parse(LevelID, cfg[CfgKeyGuide]);
    }
}

bool LevelCfg::IsLevelFile(const JsonData& cfg, std::string* problem) {
    std::string found;
    if (!cfg.IsObject()) {
        found = "it is no JSON object";
    } else if (const JsonData& pages = cfg[CfgKeyTilePages]; !pages.IsArray() || pages.AsArray().empty()) {
        found = "it has no pages";
    } else {
        // Stops at the first bad page and counts from 1 in the message, so index 0 is reported as
        // page 1.
        for (size_t index = 0; index < pages.AsArray().size() && found.empty(); ++index) {
            if (const std::string wrong = TilePageCfg::ProblemOf(pages.AsArray()[index]); !wrong.empty()) {
                found = fmt::format("page {0} {1}", index + 1, wrong);
            }
        }
    }
    // Written on success too, when it becomes an empty text.
    if (problem) {
        *problem = found;
    }
    return found.empty();
}

// The level's number and type are not stored; the reading constructor gets both as arguments.
JsonData LevelCfg::CreateLevelCfgData() const {
    JsonData cfg;
    if (Difficulty != LevelDifficulty::Normal) {
        cfg.Set(CfgKeyDifficulty, ToInt(Difficulty));
    }
    cfg.Set(CfgKeyMoves, Moves);
    cfg.Set(CfgKeyGoal, Goals.CreateCfgString());
    // Set returns the stored array, which is then filled in place.
    JsonData& colors = cfg.Set(CfgKeyElementColors, JsonData::NewArray());
    for (const ElementColor color : ElementColors) {
        colors.Add(ToInt(color));
    }
    JsonData& pages = cfg.Set(CfgKeyTilePages, JsonData::NewArray());
    for (const auto& page : TilePages) {
        pages.Add(page->CreateTilePageCfgData());
    }
    if (Guide && !Guide->GuideStepCfgs.empty()) {
        cfg.Set(CfgKeyGuide, Guide->CreateGuideCfgData());
    }
    return cfg;
}

bool LevelCfg::IsPlayable() const {
    // A coin goal counts whatever its number is; other goals need a count above 0.
    const auto counts = [](const GoalItemCfg& goal) {
        return goal.Type == GoalType::Coin || (goal.Type != GoalType::None && goal.Count > 0);
    };
    const auto isFed = [this](const auto& page) { return IsFedEnoughColors(*page, ElementColors); };
    const auto hasLoop = [](const auto& page) { return page->HasGravityLoop(); };
    // The order matters: front() may only be called once the list is known not to be empty.
    const bool isWhole = Moves > 0 && std::ranges::any_of(Goals.GoalItemCfgs, counts) && !TilePages.empty() &&
                         !TilePages.front()->IsEmpty() && std::ranges::all_of(TilePages, isFed) &&
                         std::ranges::none_of(TilePages, hasLoop);
    if (!isWhole) {
        return false;
    }
    // Such a level would be lost at its start, a life gone, every try.
    if (!TilePage::HasStartMove(*this)) {
        Log::Warning("Level {}: no move can be made from its start, not even after a reshuffle", LevelID);
        return false;
    }
    return true;
}

// The reference points into TilePages, so adding or removing pages can make it invalid.
const std::shared_ptr<TilePageCfg>& LevelCfg::CurrentTilePageCfg() {
    return TilePages.empty() ? TilePages.emplace_back(std::make_shared<TilePageCfg>()) : TilePages.front();
}

void LevelCfg::InitElementColors() {
    ElementColors = {ElementColor::Red, ElementColor::Green, ElementColor::Yellow, ElementColor::Blue};
}

ElementColor LevelCfg::RandomColor() {
    if (ElementColors.empty()) {
        Log::Warning("LevelCfg RandomColor Faild, elementColors count <= 0");
        // Changes the level for good, not just for this draw, so that Pick has colours to choose
        // from.
        InitElementColors();
    }
    return Random::Rules().Pick(ElementColors);
}

}  // namespace Game
