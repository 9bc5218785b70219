#pragma once

#include "match3/view/board/BoardFamily.h"

namespace Game {

class ElementBearBoxNode;
class ElementBearNode;
class ElementOctopusNode;

/// Bears and octopuses count when they reach an exit tile. Bears come out of boxes; octopuses try to climb away.
class Travellers final : public BoardFamily {
public:
    void Init() override;
    bool OnElementAtRest(const Ref<ElementNode>& node) override {
        return CheckCollectBear(node) || CheckCollectOctopus(node);
    }
    bool IsBusy() const override { return _undecidedOctopuses > 0; }

private:
    void ClearBearBox(const Ref<ElementBearBoxNode>& box);
    void CreateBear3(const ElementBearBoxNode& box);
    /// Sends the last `count` bears of a box straight to the goal.
    void CollectBear(const ElementBearBoxNode& box, int count);
    /// The bear jumps out where it stands and sets off for the goal on the next tween update.
    void FlyBear(const Ref<ElementBearNode>& bear);

    bool CheckCollectBear(const Ref<ElementNode>& node);
    bool CheckCollectOctopus(const Ref<ElementNode>& node);
    /// Counts a traveller that stands on an exit and lifts its view into the goal layer, if the goal needs it.
    bool TryLeave(const Ref<ElementNode>& node, ElementType type, GoalType goal);

    void OnRoundOctopusEnd(const Ref<ElementNode>& node, int round);
    void Climb(const Ref<ElementOctopusNode>& octopus, int round);
    const ElementData* FindGivingWayBelow(TilePos cell) const;

    int _undecidedOctopuses = 0;
};

}  // namespace Game
