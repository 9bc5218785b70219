/*
 * Registers the obstacle views as components and four rule classes with the board family, all in
 * one call. The views go in as three batches: the simple obstacles, then blocks such as bars and
 * chocolate, then those drawn by a puppet. The types are passed as template arguments alone, so a
 * new view has to be included above and named in a batch to be registered by this call.
 */
#include "match3/view/obstacles/RegisterObstacles.h"

#include "engine/scene/ComponentRegistry.h"
#include "match3/model/obstacles/Candles.h"
#include "match3/model/obstacles/LayeredObstacles.h"
#include "match3/model/obstacles/LinkedObstacles.h"
#include "match3/model/obstacles/Pinatas.h"
#include "match3/view/obstacles/ElementBushNode.h"
#include "match3/view/obstacles/ElementCandleNode.h"
#include "match3/view/obstacles/ElementColoredBoxNode.h"
#include "match3/view/obstacles/ElementCroissantNode.h"
#include "match3/view/obstacles/ElementGemBoxNode.h"
#include "match3/view/obstacles/ElementHydrangeaNode.h"
#include "match3/view/obstacles/ElementJigsawNode.h"
#include "match3/view/obstacles/ElementObstacleNode.h"
#include "match3/view/obstacles/ElementSafeNode.h"
#include "match3/view/obstacles/ElementStatueNode.h"
#include "match3/view/obstacles/ElementWalnutNode.h"
#include "match3/view/obstacles/blocks/ElementCandyBarNode.h"
#include "match3/view/obstacles/blocks/ElementChocolateNode.h"
#include "match3/view/obstacles/blocks/ElementColumnNode.h"
#include "match3/view/obstacles/blocks/ElementRefrigeratorNode.h"
#include "match3/view/obstacles/blocks/ElementShelfNode.h"
#include "match3/view/obstacles/puppets/ElementCarpetRollNode.h"
#include "match3/view/obstacles/puppets/ElementCatHouseNode.h"
#include "match3/view/obstacles/puppets/ElementJuicerNode.h"
#include "match3/view/obstacles/puppets/ElementPinataNode.h"
#include "match3/view/obstacles/puppets/ElementRingBoxNode.h"

namespace Game {

void RegisterObstacles() {
    // ElementObstacleNode is a view in its own right as well as the base of others in this batch.
    // ElementPivotedNode is left out because its MovePivot is pure virtual; the walnut and the
    // jigsaw stand in for it.
    RegisterComponents<ElementObstacleNode, ElementColoredBoxNode, ElementSafeNode, ElementStatueNode,
                       ElementWalnutNode, ElementJigsawNode, ElementGemBoxNode, ElementCandleNode, ElementBushNode,
                       ElementHydrangeaNode, ElementCroissantNode>();
    // ElementBarNode is not named, since it has pure virtual methods that the column and the candy
    // bar fill in.
    RegisterComponents<ElementChocolateNode, ElementShelfNode, ElementRefrigeratorNode, ElementColumnNode,
                       ElementCandyBarNode>();
    RegisterComponents<ElementPinataNode, ElementCarpetRollNode, ElementRingBoxNode, ElementJuicerNode,
                       ElementCatHouseNode>();
    BoardFamily::Register<LayeredObstacles>();
    BoardFamily::Register<LinkedObstacles>();
    BoardFamily::Register<Candles>();
    BoardFamily::Register<Pinatas>();
}

}  // namespace Game
