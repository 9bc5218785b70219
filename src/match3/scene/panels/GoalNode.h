#pragma once

#include "framework/widgets/ZDNode.h"
#include "match3/model/board/Goal.h"

namespace Game {

/// One goal's icon, with what is left of it or a tick. It shows the item that it is handed, and keeps none.
class GoalNode final : public ZDNode {
public:
    GoalType Type() const { return _type; }

    void Reload(const GoalItem& item);
    void UpdatedCount(const GoalItem& item, bool animated);
    void ShowCompleted(bool animated);
    void HiddenCompleted();
    void ShowFail();

private:
    GoalType _type = GoalType::None;
};

}  // namespace Game
