#pragma once

#include "match3/model/board/Goal.h"

namespace Game {

/// Counts down the records that the boxes of a level have yet to launch.
class EmitterManager {
public:
    void InitGoalTypeCount(const Goal& goal) { _records = goal.GetGoalItemCount(GoalType::Record); }
    void CreateFinish(GoalType goalType, int count) { _records -= goalType == GoalType::Record ? count : 0; }
    bool IsFinish(GoalType goalType) const { return goalType != GoalType::Record || _records < 1; }

private:
    int _records = 0;
};

}  // namespace Game
