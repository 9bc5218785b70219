#include "tools/editor/view/EditElementRes.h"

namespace LevelEditor {
namespace {

using E = ElementType;

// Random and None are not numbered pictures. The callers treat them differently: some return an
// empty name, the flower uses 0 and the light bulb 1.
bool IsFixedColor(ElementColor color) {
    return color != ElementColor::Random && color != ElementColor::None;
}

}  // namespace

// The prefix must bring its own separator: "NewEditElements-Box-" with level 2 gives
// "NewEditElements-Box-2". There is no upper bound check, so a level without a sprite still yields
// a name.
std::string EditElementRes::Numbered(std::string_view prefix, int level) {
    return level == ElementLevel::None ? std::string() : fmt::format("{}{}", prefix, level);
}

std::string EditElementRes::RingBox(int level, std::string_view first) {
    if (level == ElementLevel::None) {
        return {};
    }
    // The two ring box kinds look different at Lv1 alone, where each passes its own name. Above
    // that they share pictures, so level 3 gives "EditElements-RingBox_3" for both.
    return level == ElementLevel::Lv1 ? std::string(first) : fmt::format("EditElements-RingBox_{}", level);
}

// Reads just the base class, so it serves game elements and editor configs alike. A null element
// gives an empty name.
std::string EditElementRes::GetElementAlatsName(const ElementBase* element) {
    if (!element) {
        return {};
    }
    const int level = element->Level;
    const ElementColor color = element->Color;
    switch (element->Type) {
        case E::Normal: return GetNormalElementAlatsName(color);
        case E::Effect: return GetEffectElementAlatsName(element->Effect);
        case E::Box: return GetBoxAtlasName(level);
        case E::Speaker: return "NewEditElements-Speaker";
        case E::RingBox_1: return GetRingBoxAlatsName_1(level);
        case E::RingBox_2: return GetRingBoxAlatsName_2(level);
        case E::Refrigerator: return "NewEditElements-Refrigerator";
        case E::Bear: return "NewEditElements-Bear";
        // One fixed picture, whatever the color; the sprite's name does not follow the type's name
        // here.
        case E::CrystalBall: return "NewEditElements-BowTieBox";
        case E::Statue: return GetStatueAlatsName(level);
        case E::ColoredBox: return GetColoredBoxAlatsName(color, level);
        case E::FireTruck: return GetFireTruckAlatsName(element->Direction);
        // Both kinds of coin share one picture.
        case E::GoldCoin:
        case E::Coin: return "NewEditElements-Coin";
        case E::CatHouse: return GetCatHouseAlatsName(element->Hide, level);
        case E::Flower: return GetFlowerAlatsName(color);
        case E::Chocolate: return GetButtonsAlatsName(level);
        case E::CarpetRoll: return GetCarpetRollAlatsName(level, element->Direction);
        case E::Pinata: return GetPinataAlatsName(level);
        case E::Juicer: return GetJuicerAlatsName(level);
        case E::Candle: return GetCandleAlatsName(level, color);
        case E::Jigsaw: return GetJigsawAlatsName(level);
        case E::Bush: return GetBushAlatsName(level);
        case E::Cup: return "NewEditElements-Cup";
        case E::Fireworks: return "NewEditElements-Fireworks";
        case E::Safe: return "NewEditElements-Safe";
        case E::Vase: return GetVaseAtlasName(level);
        case E::DynamiteBox: return "NewEditElements-DynamiteBox";
        case E::PotionBottle: return GetPotionBottle(color);
        case E::Piggy: return GetPiggyAtlasName(level);
        case E::CandyBox: return GetCandyBoxAtlasName(level);
        case E::BearBox: return GetBearBoxAtlasName(level);
        case E::SlotMachine: return "NewEditElements-SlotMachine";
        case E::CookieTube: return "NewEditElements-CookieTube";
        case E::GemBox: return "NewEditElements-GemBox";
        case E::LightBulb: return GetLightBulbAtlasName(color);
        case E::MagicHat: return "NewEditElements-MagicHat";
        case E::Croissant: return GetCroissantAtlasName(level);
        case E::Hydrangea: return "NewEditElements-Hydrangea";
        case E::PowerBox: return "NewEditElements-PowerBox";
        case E::RecordBox: return "NewEditElements-RecordBox";
        case E::Octopus: return "NewEditElements-Octopus";
        case E::ElectricCurrent: return "NewEditElements-ElectricCurrent-4";
        case E::Target: return "NewEditElements-Target";
        case E::DogFoodBox: return "NewEditElements-DogFoodBox";
        case E::Walnut: return "NewEditElements-Walnut-4";
        // The ball takes its picture from the machine's series, 1 for the ball and 3 for the
        // machine.
        case E::TeslaBall: return "NewEditElements-TeslaMachine-1";
        case E::TeslaMachine: return "NewEditElements-TeslaMachine-3";
        // Reached by kinds without a case, such as Candy, Shelf and Column, which have nodes or
        // pictures of their own. A new kind needs a case here before it gets a name.
        default: return {};
    }
}

std::string EditElementRes::GetNormalElementAlatsName(ElementColor color) {
    // Empty for Random, which is why EditElementNode tests for that color first and writes a
    // label.
    return IsFixedColor(color) ? fmt::format("NewEditElements-Normal_{}", ToInt(color)) : std::string();
}

std::string EditElementRes::GetEffectElementAlatsName(EffectType type) {
    return type == EffectType::None ? std::string() : fmt::format("NewEditElements-Effect_{}", ToInt(type));
}

// Needs both a fixed color and a level. The color's number comes first: color number 3 at level 2
// gives "NewEditElements-ColoredBox-3_2".
std::string EditElementRes::GetColoredBoxAlatsName(ElementColor color, int level) {
    if (!IsFixedColor(color) || level == ElementLevel::None) {
        return {};
    }
    return fmt::format("NewEditElements-ColoredBox-{}_{}", ToInt(color), level);
}

std::string EditElementRes::GetFireTruckAlatsName(TileDirection direction) {
    // The pictures are numbered clockwise from Up. The numbers are written out, so they do not
    // depend on the values of TileDirection. Diagonals give an empty name.
    switch (direction) {
        case TileDirection::Up: return "EditElements-FireTruck-1_2";
        case TileDirection::Right: return "EditElements-FireTruck-2_2";
        case TileDirection::Down: return "EditElements-FireTruck-3_2";
        case TileDirection::Left: return "EditElements-FireTruck-4_2";
        default: return {};
    }
}

std::string EditElementRes::GetCatHouseAlatsName(HideType hideType, int level) {
    if (level == ElementLevel::None) {
        return {};
    }
    // Every hide type other than None shares series 2, so a hidden house at level 3 gives
    // "EditElements-CatHouse-2_3".
    return fmt::format("EditElements-CatHouse-{}_{}", hideType == HideType::None ? 1 : 2, level);
}

std::string EditElementRes::GetFlowerAlatsName(ElementColor color) {
    // Picture 0 stands for a flower without a fixed color, so the name is not empty for Random or
    // None.
    return fmt::format("NewEditElements-Flower-{}", IsFixedColor(color) ? ToInt(color) : 0);
}

std::string EditElementRes::GetPotionBottle(ElementColor color) {
    // Random has its own picture here, so IsFixedColor does not fit: just None is left without a
    // name.
    if (color == ElementColor::Random) {
        return "NewEditElements-PotionBottle-Full";
    }
    return color == ElementColor::None ? std::string() : fmt::format("NewEditElements-PotionBottle-{}", ToInt(color));
}

std::string EditElementRes::GetLightBulbAtlasName(ElementColor color) {
    Log::Info("GetLightBulbAtlasName: {0}", EnumName(color));
    // Random and None both fall back to bulb 1, so a name comes back for them too.
    return fmt::format("NewEditElements-LightBulb_{}", IsFixedColor(color) ? ToInt(color) : 1);
}

std::string EditElementRes::GetCrystalBallAlatsName(ElementColor color) {
    return IsFixedColor(color) ? fmt::format("EditElements-CrystalBall_{}", ToInt(color)) : std::string();
}

std::string EditElementRes::GetCarpetRollAlatsName(int elementLevel, TileDirection direction) {
    // Just the axis matters: Up and Down share series 1, and all other directions take 2. Level 4
    // facing Left gives "EditElements-CarpetRoll-2_4".
    const bool isStanding = direction == TileDirection::Up || direction == TileDirection::Down;
    return fmt::format("EditElements-CarpetRoll-{}_{}", isStanding ? 1 : 2, elementLevel);
}

std::string EditElementRes::GetCandleAlatsName(int elementLevel, ElementColor elementColor) {
    if (elementLevel == ElementLevel::None) {
        return {};
    }
    // Candles come in two colors, numbered 1 and 2 here and not by the color's own value. Other
    // colors give an empty name.
    switch (elementColor) {
        case ElementColor::Red: return fmt::format("EditElements-Candle-1_{}", elementLevel);
        case ElementColor::Yellow: return fmt::format("EditElements-Candle-2_{}", elementLevel);
        default: return {};
    }
}

std::string EditElementRes::GetElementLockAlatsName(LockType lockType, int lockLevel) {
    // Tested for all lock types at once, so no name with a None level is built.
    if (lockLevel == LockLevel::None) {
        return {};
    }
    switch (lockType) {
        case LockType::Rope_1:
        // The two ropes differ by the type's own number, so renumbering LockType would change
        // these names.
        case LockType::Rope_2: return fmt::format("EditElements-Lock_{0}_{1}", ToInt(lockType), lockLevel);
        case LockType::Ice: return fmt::format("EditElements-IceLock-{0}", lockLevel);
        default: return {};
    }
}

std::string EditElementRes::GetCoverAlatsName(TileCoverType coverType, int coverLevel) {
    // The level must be set even for the covers below whose picture does not show it.
    if (coverType == TileCoverType::None || coverLevel == TileCoverLevel::None) {
        return {};
    }
    switch (coverType) {
        // Petal, Carpet and Jam look the same at every level; Grass and Ice have a picture per
        // level.
        case TileCoverType::Petal: return "NewEditElements-Petal";
        case TileCoverType::Carpet: return "EditElements-Carpet";
        case TileCoverType::Jam: return "EditElements-Jam";
        case TileCoverType::Grass: return fmt::format("NewEditElements-Grass-{}", coverLevel);
        // The ice cover is drawn with the sprites named Hay.
        case TileCoverType::Ice: return fmt::format("EditElements-Hay_{}", coverLevel);
        default: return {};
    }
}

std::string EditElementRes::GetWallAlatsName(TileWallType wallType, int wallLevel) {
    // Walls have one picture, so the level decides just whether there is a wall to draw.
    return wallType == TileWallType::Wall && wallLevel != TileWallLevel::None ? "EditElements-Wall" : std::string();
}

std::string EditElementRes::GetEnvelopeAlatsName(EnvelopeType type) {
    switch (type) {
        case EnvelopeType::Rectangle_1: return "EditElements-Envelope_1";
        case EnvelopeType::Rectangle_2: return "EditElements-Envelope_2";
        case EnvelopeType::Rectangle_3: return "EditElements-Envelope_3";
        default: return {};
    }
}

}  // namespace LevelEditor
