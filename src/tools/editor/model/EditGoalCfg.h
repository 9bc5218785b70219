#pragma once

#include "match3/model/levelfile/GoalCfg.h"
#include "match3/model/levelfile/GuideCfg.h"

namespace LevelEditor {

using namespace Game;

/// One goal of a level as the editor changes it.
class EditGoalItemCfg : public GoalItemCfg {
public:
    EditGoalItemCfg(GoalType type, int count) : GoalItemCfg{type, count} {}
    explicit EditGoalItemCfg(const GoalItemCfg& goalItemCfg) : GoalItemCfg(goalItemCfg) {}

    void SetCount(int count) { Count = count; }
};

/// The goals of a level in the order they were added, at most one of each type through these operations.
class EditGoalCfg {
public:
    std::vector<EditGoalItemCfg> GoalItemCfgs;

    EditGoalCfg() = default;
    explicit EditGoalCfg(const GoalCfg& goalCfg);
    /// The level file's form, which keeps the goals in ascending order of type.
    GoalCfg ToGoalCfg() const;

    bool Contains(GoalType goalType) const { return std::ranges::count(GoalItemCfgs, goalType, &GoalItemCfg::Type); }
    /// The first goal of the type, which stays where it is until a goal is added or removed.
    EditGoalItemCfg* GetEditGoalItem(GoalType goalType);
    /// Nothing when the type is there already.
    void AddGoal(GoalType goalType, int count);
    /// Every goal of the type.
    void RemoveGoal(GoalType goalType);
    void SetGoal(GoalType goalType, int count);
};

/// One step of a level's tutorial as the editor changes it.
class EditGuideStepCfg : public GuideStepCfg {
public:
    EditGuideStepCfg(int guideID, int stepID) : GuideStepCfg{.GuideID = guideID, .StepID = stepID} {}
    explicit EditGuideStepCfg(const GuideStepCfg& guideStepCfg) : GuideStepCfg(guideStepCfg) {}

    void SetStepID(int stepID) { StepID = stepID; }
    bool ContainMaskTile(TilePos tilePos) const { return std::ranges::count(MaskTiles, tilePos) > 0; }
    /// Adds the cell again if it is there already.
    void AddMaskTile(TilePos tilePos) { MaskTiles.push_back(tilePos); }
    void DeleteMaskTile(TilePos tilePos) { std::erase(MaskTiles, tilePos); }
    bool ContainTouchTile(TilePos tilePos) const { return std::ranges::count(TouchTiles, tilePos) > 0; }
    void AddTouchTile(TilePos tilePos) { TouchTiles.push_back(tilePos); }
    void DeleteTouchTile(TilePos tilePos) { std::erase(TouchTiles, tilePos); }
    void SetMaskGoal(bool maskGoal) { MaskGoals = maskGoal; }
    void SetMaskBooster(PropID boosterType) { MaskBooster = boosterType; }
    void SetElementGuideType(ElementGuideType elementGuideType) { ElementGuide = elementGuideType; }
    void SetContentPosX(int x) { ContentPosition.x = static_cast<float>(x); }
    void SetContentPosY(int y) { ContentPosition.y = static_cast<float>(y); }
};

/// A level's tutorial as the editor changes it: steps numbered 1, 2, 3 and on without a gap.
class EditGuideCfg {
public:
    int GuideID = 0;
    OrderedMap<int, EditGuideStepCfg> GuideStepCfgs;

    explicit EditGuideCfg(int guideID) : GuideID(guideID) {}
    explicit EditGuideCfg(const GuideCfg& guideCfg);
    GuideCfg ToGuideCfg() const;

    void SetGuideID(int guideID) { GuideID = guideID; }
    /// The step of that number, which stays where it is until a step is added or deleted.
    EditGuideStepCfg* GetEditGuideStepCfg(int stepID) { return GuideStepCfgs.Find(stepID); }
    EditGuideStepCfg& AddGuideStepCfg();
    /// Deletes the step of that number, and moves the steps after it up by one.
    void DeleteGuideStepCfg(int stepID);
};

}  // namespace LevelEditor
