#pragma once

#include "match3/model/flights/UFOManager.h"

namespace Game {

/// Keeps one line or area from counting more things of a kind than their goal still needs.
class GoalStatistics {
public:
    explicit GoalStatistics(const UFOManager& ufoManager) : _ufoManager(ufoManager) {}

    bool IsInitGoal(ElementType type) const { return _elementGoals.contains(type); }
    /// Only the first budget given for a kind holds.
    void InitGoalInfo(ElementType type, int goalCount) { _elementGoals.try_emplace(type, goalCount); }

    /// Counts one against the budget, which flights under way use up too. The first one always fits.
    bool TryLock(ElementType type) {
        const int budget = IsInitGoal(type) ? _elementGoals.at(type) : 0;
        int& locked = _lockedGoals[type];
        const bool fits = budget > 0 && (locked == 0 || locked + _ufoManager.GetUFOCount(type) < budget);
        locked += fits;
        return fits;
    }

private:
    const UFOManager& _ufoManager;
    std::map<ElementType, int> _elementGoals;
    std::map<ElementType, int> _lockedGoals;
};

}  // namespace Game
