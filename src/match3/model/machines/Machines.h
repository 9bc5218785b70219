#pragma once

#include "match3/view/board/BoardFamily.h"

namespace Game {

class ElementDynamiteBoxNode;
class ElementFireTruckNode;
class ElementLightBulbNode;
class ElementMagicHatNode;
class ElementPotionBottleNode;
class ElementSlotMachineNode;
class ElementTargetNode;

/// The machines that need no state of their own on the board: those that fire, and those that are worked by colour.
class Machines final : public BoardFamily {
public:
    void Init() override;

private:
    void ClearFireTruck(const Ref<ElementFireTruckNode>& truck);
    void ExplodeFireTruck(const ElementData& truck);
    void ClearFireworks(const Ref<ElementNode>& fireworks);
    void CreateFireworksBullet(const ElementNode& fireworks);
    void ClearDynamiteBox(const Ref<ElementDynamiteBoxNode>& box);
    void ExplodeDynamiteBox(const ElementData& box);
    void ClearMagicHat(const Ref<ElementMagicHatNode>& hat);
    void EffectReplayElement(const Ref<ElementNode>& node, EffectType effect);
    void ClearPotionBottle(const Ref<ElementPotionBottleNode>& rack);
    void ClearLightBulb(const Ref<ElementLightBulbNode>& shelf);
    void ClearSlotMachine(const Ref<ElementSlotMachineNode>& machine);
    bool TryLockCreatableTile(ElementSlotMachineNode& machine);
    void ClearTarget(const Ref<ElementTargetNode>& booth);
    void RestoreTarget(const Ref<ElementNode>& node, int round);

    /// For the kinds whose goal is counted hit by hit, and not again when they break.
    void LeaveOrStay(const Ref<ElementNode>& node);
    void CountHit(const Ref<ElementNode>& node);
};

}  // namespace Game
