#pragma once

#include <algorithm>

#include "match3/model/levelfile/GoalCfg.h"

namespace Game {

class ElementBase;

/// One goal. `Count` falls when a thing is collected, `DisplayCount` when its flight reaches the goal panel.
class GoalItem {
public:
    GoalType Type;

    GoalItem(GoalType type, int count) : Type(type), _count(count), _displayCount(count) {}

    int Count() const { return _count; }
    int DisplayCount() const { return _displayCount; }
    bool IsCompleted() const { return _count < 1; }
    bool IsDisplayCompleted() const { return _count < 1 && _displayCount < 1; }
    /// Nothing is on its way.
    bool IsDisplayDone() const { return _count == _displayCount; }
    /// A negative count gives something back.
    void Collect(int count);
    void DidCollect(int count);
    /// The goal panel lists goals in ascending order of this.
    int GetSortID() const;

private:
    int _count;
    int _displayCount;
};

/// The goals of the level being played.
class Goal {
public:
    /// The level is played for coins, and its goals never complete it.
    bool IsCoinLevel = false;
    bool IsGoldCoinTarget = false;
    int GoldCoinCount = 0;

    void Init(const GoalCfg& cfg);

    const std::vector<GoalItem>& GoalItems() const { return _goalItems; }
    GoalItem* GetGoalItem(GoalType type);
    const GoalItem* GetGoalItem(GoalType type) const { return const_cast<Goal*>(this)->GetGoalItem(type); }
    int GetGoalItemCount(GoalType type) const;
    bool CanCollect(GoalType type) const { return GetGoalItemCount(type) > 0; }
    void CollectGoal(GoalType type, int count);

    bool IsCompleted(GoalType type) const;
    bool IsDisplayCompleted(GoalType type) const;
    bool IsCompleted() const { return !IsCoinLevel && std::ranges::all_of(_goalItems, &GoalItem::IsCompleted); }
    bool IsDisplayCompleted() const { return std::ranges::all_of(_goalItems, &GoalItem::IsDisplayCompleted); }
    bool IsDisplayDone() const { return std::ranges::all_of(_goalItems, &GoalItem::IsDisplayDone); }

    /// The goal that a plain piece, or one of a few simple obstacles, counts for.
    static GoalType GetGoalType(const ElementBase& element);
    static ElementColor GetNormalGoalColor(GoalType type);
    static GoalType GetGoalByColor(ElementColor color);

private:
    std::vector<GoalItem> _goalItems;
};

}  // namespace Game
