#include "match3/view/tiles/RegisterTiles.h"

#include "engine/scene/ComponentRegistry.h"
#include "match3/view/covers/CoverLayer.h"
#include "match3/view/tiles/TileLayer.h"

namespace Game {

void RegisterTiles() {
    RegisterComponents<TileLayer, CoverLayer>();
}

}  // namespace Game
