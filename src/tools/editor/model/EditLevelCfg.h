#pragma once

#include "match3/model/levelfile/LevelCfg.h"
#include "tools/editor/model/EditGoalCfg.h"
#include "tools/editor/model/EditTilePageCfg.h"

namespace LevelEditor {

/// One level as the editor changes it: every page an `EditTilePageCfg`, with editable goals and tutorial. What it
/// plays and what it saves both come from `CreateLevelCfgData`, so a play-test plays what a save keeps.
class EditLevelCfg : public LevelCfg {
public:
    /// Read from the shipped levels, or saved since it was read (the level store sets these).
    bool LoadFromBundle = false;
    /// New, and never saved.
    bool Empty = false;

    /// A new level: 30 moves, four colours, the default page, no goals and no tutorial.
    explicit EditLevelCfg(int levelID);
    EditLevelCfg(int levelID, const JsonData& cfg);

    void SetLevelID(int levelID) { LevelID = levelID; }
    void SetMoves(int moves) { Moves = moves; }
    void SetDifficulty(LevelDifficulty difficulty) { Difficulty = difficulty; }
    /// Colours keep the order in which they were added.
    void AddColor(ElementColor color);
    void RemoveColor(ElementColor color);

    EditGoalCfg& GetGoalCfg() { return _goalCfg; }
    /// Null while the level has no tutorial.
    EditGuideCfg* GetGuideCfg() { return _guideCfg ? &*_guideCfg : nullptr; }
    /// Starts the tutorial, numbered as the level, when there is none.
    EditGuideStepCfg& AddGuideStepCfg();
    void DeleteGuideStepCfg(int stepID);
    /// Takes the tutorial away; the pages are reset on their own.
    void Reset() { _guideCfg.reset(); }

    const std::vector<std::shared_ptr<EditTilePageCfg>>& EditTilePages() const { return _pages; }
    /// Sets each goal whose count the board decides to what the pages hold and their generators will bring.
    void UpdateLevelGoals();
    /// Drops the initial generator pieces of colours that the level no longer has.
    void UpdateTileGeneratorCfgs(const std::vector<ElementColor>& elementColors);

    // Sums of the pages' counters.
    int GetElementCount(ElementType type) const;
    int GetElementCatCount() const;
    int GetElementBear() const;
    int GetElementCrystalBall(ElementColor elementColor) const;
    int GetTileStashCount(TileStashType type) const;
    int GetTileCarpetCount() const;
    int GetTileWallCount() const;
    int GetCoverJamCount() const;
    int GetCoverPetalCount() const;
    int GetCoverGrassCount() const;
    int GetCoverHayCount() const;
    int GetCoverWallCount() const;
    int GetScarfCount() const;
    int GetTotalJigsawCount() const;
    int GetElementElectricCurrent() const;
    /// What the pages' generators will bring of a kind, placed first or drawn.
    int GetElementLimitCount(ElementType elementType) const;
    /// Whether red plain pieces can appear at all.
    bool CheckNormalElementRed() const;

    /// The level in the level file's form, after writing every edit into it.
    JsonData CreateLevelCfgData();
    /// The level as the game reads it back from that form, to play.
    std::shared_ptr<LevelCfg> CreatePlayLevelCfg();

private:
    void WrapForEditing();
    void Commit();
    template <class Count>
    int Sum(Count count) const;
    /// The count of a goal that follows from the board, if it does.
    std::optional<int> DerivedCount(GoalType goal) const;

    /// The pages of the level, which `TilePages` holds too.
    std::vector<std::shared_ptr<EditTilePageCfg>> _pages;
    EditGoalCfg _goalCfg;
    std::optional<EditGuideCfg> _guideCfg;
};

}  // namespace LevelEditor
