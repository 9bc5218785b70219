/*
 * Makes the layers and spread controllers known to the component registry, and the rule classes
 * for covers, jam, belts, spreaders, curtains and jigsaws known to BoardFamily.
 */
#include "match3/view/tiles/RegisterTiles.h"

#include "engine/scene/ComponentRegistry.h"
#include "match3/view/areas/Curtains.h"
#include "match3/view/areas/Jigsaws.h"
#include "match3/view/areas/Spreaders.h"
#include "match3/view/covers/CoverClearing.h"
#include "match3/view/covers/CoverLayer.h"
#include "match3/view/covers/JamSpreading.h"
#include "match3/view/tiles/Conveyors.h"
#include "match3/view/tiles/SpreadController.h"
#include "match3/view/tiles/TileLayer.h"

namespace Game {

void RegisterTiles() {
    // The controllers are registered by their concrete types, while TileLayer asks an effect only
    // for their base, SpreadController.
    RegisterComponents<TileLayer, CoverLayer, BushGrassController, HydrangeaController>();
    BoardFamily::Register<CoverClearing>();
    BoardFamily::Register<JamSpreading>();
    BoardFamily::Register<Conveyors>();
    BoardFamily::Register<Spreaders>();
    BoardFamily::Register<Curtains>();
    BoardFamily::Register<Jigsaws>();
}

}  // namespace Game
