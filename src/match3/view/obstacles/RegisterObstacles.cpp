#include "match3/view/obstacles/RegisterObstacles.h"

#include "engine/scene/ComponentRegistry.h"
#include "match3/model/obstacles/Candles.h"
#include "match3/model/obstacles/LayeredObstacles.h"
#include "match3/model/obstacles/LinkedObstacles.h"
#include "match3/view/obstacles/ElementCroissantNode.h"

namespace Game {

void RegisterObstacles() {
    RegisterComponents<ElementObstacleNode, ElementColoredBoxNode, ElementSafeNode, ElementStatueNode,
                       ElementWalnutNode, ElementJigsawNode, ElementGemBoxNode, ElementCandleNode, ElementBushNode,
                       ElementHydrangeaNode, ElementCroissantNode>();
    RegisterComponents<ElementChocolateNode, ElementShelfNode, ElementRefrigeratorNode, ElementColumnNode,
                       ElementCandyBarNode>();
    RegisterComponents<ElementPinataNode, ElementCarpetRollNode, ElementRingBoxNode, ElementJuicerNode,
                       ElementCatHouseNode>();
    BoardFamily::Register<LayeredObstacles>();
    BoardFamily::Register<LinkedObstacles>();
    BoardFamily::Register<Candles>();
}

}  // namespace Game
