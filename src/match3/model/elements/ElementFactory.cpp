/*
 * Turns level records, or just a type and a cell, into board elements of the class that has the
 * right behaviour. `Create` is the one place that maps types to classes for records; the other
 * functions build a small record and mostly pass it on to it. `CreateElement` accepts only a few
 * types and answers with an empty element for the others, so its result need not have the type
 * that was asked for.
 */
#include "match3/model/elements/ElementFactory.h"

#include "match3/model/elements/ColorKeyedElements.h"
#include "match3/model/elements/LineElements.h"
#include "match3/model/elements/MachineElements.h"
#include "match3/model/elements/StagedElements.h"

namespace Game::ElementFactory {
namespace {

// Sets only type, colour and cell; the rest keeps the defaults of the record.
ElementCfg CfgOf(ElementType type, TilePos cell, ElementColor color = ElementColor::Random) {
    ElementCfg cfg(type, color);
    cfg.Pos = cell;
    return cfg;
}

}  // namespace

ElementPtr Create(const ElementCfg& cfg) {
    using enum ElementType;
    switch (cfg.Type) {
        case Normal:
        case None:
        case Record:
        case PuzzlePiece:
        // These types answer true to `IsNormal` whatever their `Type`, but `IsMatch` also asks for
        // `ElementType::Normal`, so only real coloured pieces match by colour.
        case SeedBox: return std::make_shared<ElementNormal>(cfg);
        case Effect: return std::make_shared<ElementEffect>(cfg);
        case PotionBottle: return std::make_shared<ElementPotionBottle>(cfg);
        case DynamiteBox: return std::make_shared<ElementDynamiteBox>(cfg);
        case ColoredBox: return std::make_shared<ElementColoredBox>(cfg);
        case LightBulb: return std::make_shared<ElementLightBulb>(cfg);
        case Flower: return std::make_shared<ElementFlower>(cfg);
        case CandyBar:
        case Column: return std::make_shared<ElementCandyBar>(cfg);
        case ElectricCurrent: return std::make_shared<ElementElectricCurrent>(cfg);
        case Candle:
        case CandyBox: return std::make_shared<ElementLastLevelNear>(cfg);
        case Chocolate: return std::make_shared<ElementChocolate>(cfg);
        case Croissant: return std::make_shared<ElementCroissant>(cfg);
        case Shelf: return std::make_shared<ElementShelf>(cfg);
        case Target: return std::make_shared<ElementTarget>(cfg);
        case DogFoodRow:
        case DogFoodCol: return std::make_shared<ElementDogFood>(cfg);
        case MagicHat: return std::make_shared<ElementMagicHat>(cfg);
        case SlotMachine: return std::make_shared<ElementSlotMachine>(cfg);
        case TeslaMachine: return std::make_shared<ElementTeslaMachine>(cfg);
        case Refrigerator: return std::make_shared<ElementRefrigerator>(cfg);
        case RecordBox: return std::make_shared<ElementRecordBox>(cfg);
        case CrystalBall: return std::make_shared<ElementCrystalBall>(cfg);
        case Speaker:
        case CookieTube: return std::make_shared<ElementDispenser>(cfg);
        // Kinds without a class of their own are answered for by the table of kinds. A new
        // subclass needs a case above, or its overrides never run and `As` gives null for it.
        default: return std::make_shared<ElementData>(cfg);
    }
}

ElementPtr CreateNormal(TilePos cell, ElementColor color) {
    return Create(CfgOf(ElementType::Normal, cell, color));
}

ElementPtr CreateEmpty(TilePos cell) {
    // Bypasses `Create`, which would make an `ElementNormal` for `None`; an empty cell must not
    // answer true to `IsNormal`.
    return std::make_shared<ElementData>(CfgOf(ElementType::None, cell));
}

ElementPtr CreateElement(ElementType type, TilePos cell) {
    using enum ElementType;
    switch (type) {
        // `Create` would make a plain `ElementNormal` of this type.
        case Record: return std::make_shared<ElementRecord>(CfgOf(type, cell));
        case Effect:
        case Bear: {
            // Made where it stands, such a piece takes no hits of its own until a rule gives it some.
            ElementPtr element = Create(CfgOf(type, cell));
            // Has to follow `Create`, as the constructor sets the count from the kind or the
            // level. At 0, `IsCanLocked` refuses every flight.
            element->MaxExplodeNum = 0;
            return element;
        }
        case Normal:
        case DogFoodRow:
        case DogFoodCol:
        case Bone: return Create(CfgOf(type, cell));
        // A Candle asked for here, for example, gives an element of type `None` at that cell, not
        // null.
        default: return CreateEmpty(cell);
    }
}

}  // namespace Game::ElementFactory
