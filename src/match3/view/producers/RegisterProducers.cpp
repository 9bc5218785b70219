/*
 * Enters the producers in two registries: the view classes as components, then the model classes
 * in BoardFamily. The views are split over two calls, but the order that matters is that of the
 * BoardFamily calls.
 */
#include "match3/view/producers/RegisterProducers.h"

#include "engine/scene/ComponentRegistry.h"
#include "match3/model/production/CrystalBalls.h"
#include "match3/model/production/Dispensers.h"
#include "match3/model/production/DogFoods.h"
#include "match3/model/production/Production.h"
#include "match3/model/production/RecordBoxes.h"
#include "match3/model/production/Travellers.h"
#include "match3/view/producers/ElementBearBoxNode.h"
#include "match3/view/producers/ElementCrystalBallNode.h"
#include "match3/view/producers/ElementDispenserNode.h"
#include "match3/view/producers/ElementDogFoodNode.h"
#include "match3/view/producers/ElementPiggyNode.h"
#include "match3/view/producers/ElementRecordBoxNode.h"
#include "match3/view/producers/ElementRecordNode.h"
#include "match3/view/producers/ElementTravellerNode.h"
#include "match3/view/producers/FidgetNode.h"

namespace Game {

void RegisterProducers() {
    // ElementSpeakerNode and ElementCookieTubeNode have no include named after them; they come in
    // through the other headers.
    RegisterComponents<ElementRecordBoxNode, ElementRecordNode, ElementCrystalBallNode, ElementSpeakerNode,
                       ElementCookieTubeNode, ElementPiggyNode>();
    // BearNode and OctopusNode are the fidget components that ElementTravellerNode looks up on its
    // container. Their base, FidgetNode, is abstract and so is not listed.
    RegisterComponents<ElementBearBoxNode, ElementBearNode, BearNode, ElementOctopusNode, OctopusNode,
                       ElementDogFoodBoxNode, ElementDogFoodRowNode, ElementDogFoodColNode>();
    // A booked cell goes to its piece before anything else may hold it.
    BoardFamily::Register<Production>();
    // Whatever is added to this list belongs below Production, which has to keep its place at the
    // head.
    BoardFamily::Register<CrystalBalls>();
    BoardFamily::Register<RecordBoxes>();
    BoardFamily::Register<Travellers>();
    BoardFamily::Register<DogFoods>();
    BoardFamily::Register<Dispensers>();
}

}  // namespace Game
