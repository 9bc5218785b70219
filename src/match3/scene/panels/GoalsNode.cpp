/*
 * Hands a level's goals to the ready-made nodes in the row and fits the row's size to their
 * number. `Init` must come first, as it fills the list that the lookup and the hiding of finished
 * goals work on.
 */
#include "match3/scene/panels/GoalsNode.h"

#include "match3/model/LevelConstant.h"
namespace Game {

namespace {
const Vec2 kSlotSize(200, 160);
}

void GoalsNode::Init(const Goal& goal) {
    const std::vector<GoalItem>& items = goal.GoalItems();
    _useNodes.clear();
    for (const Ref<GoalNode>& node : Node().GetAllInChildren<GoalNode>(Search::All)) {
        // The size of the list doubles as the index of the next item. With three items and four
        // nodes, the first three are filled and the fourth is switched off; items beyond the last
        // node are not shown.
        const bool used = _useNodes.size() < items.size();
        node->Node().SetActive(used);
        if (used) {
            node->Reload(items[_useNodes.size()]);
            _useNodes.push_back(node);
        }
    }
    Resize(std::ssize(_useNodes));
}

void GoalsNode::HideFinishGoal(const Goal& goal) {
    int shown = 0;
    for (const Ref<GoalNode>& node : _useNodes) {
        const bool open = !goal.IsCompleted(node->Type());
        node->Node().SetActive(open);
        shown += open;
    }
    // The qualified name bypasses the override, so a `GameGoalsNode` keeps the scale it got in
    // `Init` and only its size follows: two open goals make it 400 wide.
    GoalsNode::Resize(shown);
}

Ref<GoalNode> GoalsNode::GetGoalNode(GoalType type) const {
    const auto found = std::ranges::find(_useNodes, type, &GoalNode::Type);
    return found == _useNodes.end() ? nullptr : *found;
}

void GoalsNode::Resize(int goalCount) {
    Node().GetRectTransform()->SetSize(kSlotSize * Vec2(goalCount, 1));
}

void GameGoalsNode::Resize(int goalCount) {
    constexpr float kFullRowWidth = 765.9f;
    const bool full = goalCount == LevelConstant::MaxGoalNum;
    GoalsNode::Resize(goalCount);
    // A full row gets a fixed width and a smaller scale in place of 200 for each slot.
    if (full) {
        Node().GetRectTransform()->SetWidth(kFullRowWidth);
    }
    Node().SetLocalScale(full ? 0.6f : 0.7f);
}

}  // namespace Game
