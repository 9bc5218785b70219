/*
 * Enters the views of the special pieces, the hammer and the debris chip as components, and the
 * model classes behind them in BoardFamily.
 */
#include "match3/view/specials/RegisterSpecials.h"

#include "engine/scene/ComponentRegistry.h"
#include "match3/model/flights/FlyingEffects.h"
#include "match3/model/rounds/Rounds.h"
#include "match3/model/specials/SpecialPieces.h"
#include "match3/view/specials/BoosterHammer.h"
#include "match3/view/specials/ElementFragment.h"
#include "match3/view/specials/ElementPlaneNode.h"

namespace Game {

void RegisterSpecials() {
    // ElementEffectNode is abstract, so only the classes built on it are listed; a new special
    // piece has to be added here.
    RegisterComponents<ElementRowNode, ElementColNode, ElementBombNode, ElementRainbowNode, ElementPlaneNode>();
    RegisterComponents<BoosterHammer, ElementFragment>();
    BoardFamily::Register<Rounds>();
    BoardFamily::Register<SpecialPieces>();
    BoardFamily::Register<FlyingEffects>();
}

}  // namespace Game
