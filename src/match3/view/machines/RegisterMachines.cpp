/*
 * Makes the board's machines known to the engine and to the model before a board needs them. One
 * call enters fifteen node types in the component registry, among them the firework's bullet and
 * the electric current, and then five model classes in the board family. The two halves are
 * separate: a node type draws one thing on the board, while a model class is registered with
 * BoardFamily.
 */
#include "match3/view/machines/RegisterMachines.h"

#include "engine/scene/ComponentRegistry.h"
#include "match3/model/machines/ElectricCurrents.h"
#include "match3/model/machines/Flowers.h"
#include "match3/model/machines/Machines.h"
#include "match3/model/machines/PowerBoxes.h"
#include "match3/model/machines/TeslaMachines.h"
#include "match3/view/machines/ElectricCurrentNode.h"
#include "match3/view/machines/ElementDynamiteBoxNode.h"
#include "match3/view/machines/ElementFireTruckNode.h"
#include "match3/view/machines/ElementFlowerNode.h"
#include "match3/view/machines/ElementLightBulbNode.h"
#include "match3/view/machines/ElementPotionBottleNode.h"
#include "match3/view/machines/ElementPowerBoxNode.h"
#include "match3/view/machines/ElementSlotMachineNode.h"
#include "match3/view/machines/ElementTargetNode.h"
#include "match3/view/machines/ElementTeslaMachineNode.h"
#include "match3/view/machines/FireworksBullet.h"
#include "match3/view/machines/SmallMachineNodes.h"

namespace Game {

void RegisterMachines() {
    RegisterComponents<ElementFireworksNode, FireworksBullet, ElementMagicHatNode, ElementTeslaBallNode,
                       ElementTeslaMachineNode, ElementFireTruckNode, ElementDynamiteBoxNode, ElementPotionBottleNode,
                       ElementLightBulbNode, ElementTargetNode, ElementSlotMachineNode, ElementPowerBoxNode,
                       ElectricCurrentNode, ElementCandyBoxNode, ElementFlowerNode>();
    // The model classes go in one by one, in this order; a new machine may need a line here as
    // well as its node in the list above.
    BoardFamily::Register<Machines>();
    BoardFamily::Register<Flowers>();
    BoardFamily::Register<PowerBoxes>();
    BoardFamily::Register<TeslaMachines>();
    BoardFamily::Register<ElectricCurrents>();
}

}  // namespace Game
