#pragma once

#include "match3/scene/panels/GoalNode.h"

namespace Game {

/// A level's goals in a row.
class GoalsNode : public Component {
public:
    void Init(const Goal& goal);
    /// Leaves only what is still to collect.
    void HideFinishGoal(const Goal& goal);
    Ref<GoalNode> GetGoalNode(GoalType type) const;

protected:
    virtual void Resize(int goalCount);

private:
    std::vector<Ref<GoalNode>> _useNodes;
};

/// The row in the level's own panel, which has less room.
class GameGoalsNode final : public GoalsNode {
protected:
    void Resize(int goalCount) override;
};

}  // namespace Game
