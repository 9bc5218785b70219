#pragma once

#include "match3/model/levelfile/GoalCfg.h"
#include "match3/model/levelfile/GuideCfg.h"
#include "match3/model/levelfile/TilePageCfg.h"

namespace Game {

/// A level file in memory. Whatever a document leaves out or gets wrong falls back to a default.
class LevelCfg {
public:
    int LevelID;
    /// Has no named value in a level that was not read from a document.
    LevelType Type{};
    LevelDifficulty Difficulty = LevelDifficulty::Normal;
    int Moves = LevelConstant::DefaultMoveNum;
    GoalCfg Goals;
    /// The colours of plain pieces.
    std::vector<ElementColor> ElementColors;
    std::vector<std::shared_ptr<TilePageCfg>> TilePages;
    std::optional<GuideCfg> Guide;

    /// A level without goals on a default page.
    explicit LevelCfg(int levelID);
    LevelCfg(int levelID, const JsonData& cfg, LevelType type = LevelType::Main);

    JsonData CreateLevelCfgData() const;
    /// Whether a document is a level file at all: an object with at least one page, each of them a page. Whatever else
    /// it gets wrong falls back to a default when it is read. What is wrong is put in `problem`, when given.
    static bool IsLevelFile(const JsonData& cfg, std::string* problem = nullptr);

    /// Whether there is a board, something to do on it and a move to do it with, whether its pieces can come to rest,
    /// and whether its start board offers a move, as dealt or reshuffled. A level without goals, or a coin level
    /// without moves, would count as won at once.
    bool IsPlayable() const;
    /// The first page, which is made when there is none.
    const std::shared_ptr<TilePageCfg>& CurrentTilePageCfg();
    void InitElementColors();
    ElementColor RandomColor();
    bool ContainsColor(ElementColor color) const { return std::ranges::count(ElementColors, color) > 0; }
};

}  // namespace Game
