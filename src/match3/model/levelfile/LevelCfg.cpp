#include "match3/model/levelfile/LevelCfg.h"

#include "engine/core/Random.h"
#include "match3/model/levelfile/CfgText.h"

namespace Game {
namespace {

constexpr std::string_view CfgKeyDifficulty = "2";
constexpr std::string_view CfgKeyMoves = "3";
constexpr std::string_view CfgKeyElementColors = "4";
constexpr std::string_view CfgKeyTilePages = "5";
constexpr std::string_view CfgKeyGoal = "6";
constexpr std::string_view CfgKeyGuide = "10";

constexpr int kMovesWhenUnstated = 20;

}  // namespace

LevelCfg::LevelCfg(int levelID) : LevelID(levelID), TilePages{std::make_shared<TilePageCfg>()} {
    InitElementColors();
}

LevelCfg::LevelCfg(int levelID, const JsonData& cfg, LevelType type) : LevelCfg(levelID) {
    Type = type;
    Difficulty = static_cast<LevelDifficulty>(CfgText::JsonInt(cfg[CfgKeyDifficulty]));
    Moves = CfgText::JsonInt(cfg[CfgKeyMoves], kMovesWhenUnstated);
    Goals.Parse(cfg[CfgKeyGoal].AsString());
    if (const JsonData& colors = cfg[CfgKeyElementColors]; colors.IsArray()) {
        ElementColors.clear();
        for (const JsonData& item : colors.AsArray()) {
            if (const auto color = static_cast<ElementColor>(CfgText::JsonInt(item)); IsRealColor(color)) {
                ElementColors.push_back(color);
            }
        }
    }
    if (const JsonData& pages = cfg[CfgKeyTilePages]; pages.IsArray()) {
        TilePages.clear();
        for (const JsonData& page : pages.AsArray()) {
            TilePages.push_back(std::make_shared<TilePageCfg>(page));
        }
    }
    if (cfg.Has(CfgKeyGuide)) {
        Guide = GuideCfg::Parse(LevelID, cfg[CfgKeyGuide]);
    }
}

JsonData LevelCfg::CreateLevelCfgData() const {
    JsonData cfg;
    if (Difficulty != LevelDifficulty::Normal) {
        cfg.Set(CfgKeyDifficulty, ToInt(Difficulty));
    }
    cfg.Set(CfgKeyMoves, Moves);
    cfg.Set(CfgKeyGoal, Goals.CreateCfgString());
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
    const auto counts = [](const GoalItemCfg& goal) { return goal.Count > 0 || goal.Type == GoalType::Coin; };
    return std::ranges::any_of(Goals.GoalItemCfgs, counts) && !TilePages.empty() && !TilePages.front()->IsEmpty();
}

const std::shared_ptr<TilePageCfg>& LevelCfg::CurrentTilePageCfg() {
    return TilePages.empty() ? TilePages.emplace_back(std::make_shared<TilePageCfg>()) : TilePages.front();
}

void LevelCfg::InitElementColors() {
    ElementColors = {ElementColor::Red, ElementColor::Green, ElementColor::Yellow, ElementColor::Blue};
}

ElementColor LevelCfg::RandomColor() {
    if (ElementColors.empty()) {
        InitElementColors();
    }
    return Random::Rules().Pick(ElementColors);
}

}  // namespace Game
