#pragma once

#include "match3/view/board/BoardFamily.h"

namespace Game {

class ElementDispenserNode;

/// Speakers and cookie tubes send one thing to the goal panel for every hit, until their goal is met.
class Dispensers final : public BoardFamily {
public:
    void Init() override;
    void OnGoalCollected(GoalType goal) override;

private:
    using Dispenser = Ref<ElementDispenserNode>;

    void ClearDispenser(const Dispenser& dispenser);
    void Dispense(const Dispenser& dispenser);
    void EndHits(const Dispenser& dispenser);
    void CloseSpeakers() const;
    void CookieCollectFinish();
    std::vector<Dispenser> FindUnfinished(ElementType type) const;
};

}  // namespace Game
