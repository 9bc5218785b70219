/*
 * Turns the state of an element, lock, envelope, cover or wall into the name of its picture, and
 * elements also into a template key and a drawing order. The names are put together from
 * enumerator names and numbers, so renaming or renumbering an enumerator changes which asset is
 * asked for. Apart from reading the super light ball setting and the intro level's cache, the
 * functions keep no state and can be called in any order. GetElementSprite is the step that turns
 * a finished name into a picture.
 */
#include "match3/view/elements/ElementRes.h"

#include "app/util/Cache.h"
#include "app/util/LogHelp.h"
#include "engine/render/Pictures.h"
#include "match3/model/PuzzleHelper.h"
#include "match3/view/effects/ViewPool.h"

namespace Game::ElementRes {
namespace {

std::string GetEffectPrefabFile(EffectType effect) {
    if (effect == EffectType::None) {
        return {};
    }
    // Single is the one effect whose template name differs from its enumerator: it gives
    // "ElementEffectPlane". The super rainbow then replaces the whole name, so the full and the
    // low path both follow it.
    std::string name = "ElementEffect" + (effect == EffectType::Single ? "Plane" : EnumName(effect));
    if (effect == EffectType::Rainbow && PuzzleHelper::IsSuperLightBall()) {
        name = "ElementSuperRainbow";
    }
    return ViewPool::ForDevice("Eff/Skill/" + name, "ElementsLow/Effects/" + name + "_Low");
}

/// The picture of a kind whose look also depends on a colour or direction, given as a number above 0.
std::string GetVariantName(const ElementBase& element, int variant) {
    // Both numbers must be above 0. A ColoredBox with colour number 3 at level 2 gives
    // "Elements-ColoredBox-3_2", while a level of 0 gives no picture.
    if (variant <= 0 || element.Level <= 0) {
        return {};
    }
    return fmt::format("Elements-{}-{}_{}", EnumName(element.Type), variant, element.Level);
}

}  // namespace

std::string GetElementAlatsName(const ElementBase& element) {
    using enum ElementType;
    const bool isUpright = element.Direction == TileDirection::Up || element.Direction == TileDirection::Down;
    const int level = element.Level;
    switch (element.Type) {
        case Normal: return GetNormalElementAlatsName(element.Color);
        case Effect: return GetEffectElementAlatsName(element.Effect);
        case Box:
        case Chocolate:
        case Pinata:
        case Jigsaw:
        case Bush:
        case Safe:
        case Vase:
        case Piggy:
        case CandyBox:
        case BearBox:
        case Croissant:
        case Walnut:
        case Statue:
        // These kinds have one picture per level, so a Box at level 2 gives "Elements-Box-2" and
        // one at level 0 gives an empty name.
        case Fireworks: return GetNormalAtlasName(level, "Elements-" + EnumName(element.Type));
        case Bear:
        case Coin:
        case Candy:
        case Cup:
        case GemBox:
        case MagicHat:
        case Hydrangea:
        // The level plays no part here: these kinds keep the same name even at level 0.
        case Octopus: return "Elements-" + EnumName(element.Type);
        case GoldCoin: return GetNormalAtlasName(level, "Elements-GoldCoin");
        // Borrows a fixed picture of the bear box, whatever the level.
        case PowerBox: return "Elements-BearBox-5";
        case Bone: return "Elements-DogFood";
        case TeslaBall: {
            std::string name = GetNormalAtlasName(level, "Elements-TeslaMachine");
            LogHelp::Debug("ElementRes GetElementAlatsName TeslaBall => " + name);
            return name;
        }
        case ColoredBox: return GetVariantName(element, ToInt(element.Color));
        // Carpet rolls have two variants by axis: 1 for up and down, 2 for every other direction.
        case CarpetRoll: return GetVariantName(element, isUpright ? 1 : 2);
        case Candle:
            // Only red and yellow candles have pictures; the 0 for other colours makes
            // GetVariantName return an empty name.
            return GetVariantName(element, element.Color == ElementColor::Red      ? 1
                                           : element.Color == ElementColor::Yellow ? 2
                                                                                   : 0);
        case Flower:
            // A flower without a real colour still gets a picture, the "default" one, unlike a
            // normal piece, which gets none.
            return level <= 0 ? ""
                              : "Elements-FlowerImg-" +
                                    (IsRealColor(element.Color) ? std::to_string(ToInt(element.Color)) : "default");
        default: LogHelp::Debug("ElementRes GetElementAlatsName error => " + EnumName(element.Type)); return {};
    }
}

std::string GetNormalElementAlatsName(ElementColor color) {
    return IsRealColor(color) ? fmt::format("Elements-Normal_{}", ToInt(color)) : "";
}

std::string GetEffectElementAlatsName(EffectType effect) {
    // Tested before the general rule, because the super rainbow has a picture number of its own
    // that does not come from the enum.
    if (effect == EffectType::Rainbow && PuzzleHelper::IsSuperLightBall()) {
        return "Elements-Effect_51";
    }
    return effect == EffectType::None ? "" : fmt::format("Elements-Effect_{}", ToInt(effect));
}

std::string GetNormalAtlasName(int level, std::string_view preName) {
    return level > 0 ? fmt::format("{}-{}", preName, level) : "";
}

std::string GetElementLockAlatsName(LockType lock, int level) {
    if (lock == LockType::None || level <= 0) {
        return {};
    }
    // A level file may ask for more layers than there are pictures.
    level = std::min<int>(level, LockLevel::Lv3);
    // Ice names join the level with a hyphen, the other locks with an underscore after the lock's
    // number.
    return lock == LockType::Ice ? fmt::format("Elements-IceLock-{0}", level)
                                 : fmt::format("Elements-Lock_{0}_{1}", ToInt(lock), level);
}

std::string GetEnvelopeAlatsName(EnvelopeType envelope) {
    return envelope == EnvelopeType::None ? "" : fmt::format("Elements-Envelope_{}", ToInt(envelope));
}

float GetEnvelopeAlatsRotation(TileDirection direction) {
    return direction == TileDirection::Left || direction == TileDirection::Right ? 90 : 0;
}

std::string GetCoverAlatsName(TileCoverType cover, int level) {
    // A cover with no level left is treated as None, so even the covers that have a single picture
    // lose it at level 0.
    switch (level > 0 ? cover : TileCoverType::None) {
        case TileCoverType::Petal: return "Elements-Petal";
        case TileCoverType::Carpet: return "Elements-Carpet";
        case TileCoverType::Jam: return "Elements-Water";
        case TileCoverType::Grass: return GetNormalAtlasName(level, "Elements-Grass");
        default: return {};
    }
}

std::string GetWallAlatsName(TileWallType wall, int level) {
    return wall == TileWallType::Wall && level > 0 ? "Elements-Wall" : "";
}

ElementOrder GetElementOrder(const ElementBase& element) {
    using enum ElementOrder;
    // Indexed by the number of the effect, so the entries must stay in the order of EffectType,
    // and the number must lie between 0 and 5.
    constexpr ElementOrder kOfEffect[] = {Elements,      Effect_Single, Effect_RowCol,
                                          Effect_RowCol, Effect_Bomb,   Effect_Rainbow};
    switch (element.Type) {
        case ElementType::Normal: return Normal;
        case ElementType::Effect: return kOfEffect[ToInt(element.Effect)];
        case ElementType::RingBox_1:
        case ElementType::RingBox_2: return RingBox;
        case ElementType::Chocolate: return Buttons;
        // ElementOrder has a Walnut entry too, which the default case would pick; this case keeps
        // walnuts in the general container.
        case ElementType::Walnut: return Elements;
        // Kinds find their container by having the same name in both enums. A name missing from
        // ElementOrder falls back to Elements without any error, so rename the two together.
        default: return ParseEnum<ElementOrder>(EnumName(element.Type)).value_or(Elements);
    }
}

// ElementPools uses the result as its pool key, so elements that give the same string share a
// pool.
std::string GetElementPrefabFile(const ElementBase& element) {
    using enum ElementType;
    const std::string folder = "GameScene/Elements/";
    const std::string kind = EnumName(element.Type);
    switch (element.Type) {
        case Normal:
            return IsRealColor(element.Color) ? fmt::format("{}Normal/ElementNormal_{}", folder, ToInt(element.Color))
                                              : "";
        case Effect: return GetEffectPrefabFile(element.Effect);
        case CrystalBall: return folder + "ElementEmitter";
        case FireTruck: return folder + "ElementFireTruckNode";
        case ElectricCurrent: return folder + "ElectricCurrent/ElectricCurrentNode";
        case Record: return ViewPool::ForDevice(folder + "ElementRecord", "ElementsLow/Elements/ElementRecord_Low");
        case CandyBar:
        case Shelf:
        // These kinds have a folder of their own: Shelf gives
        // "GameScene/Elements/Shelf/ElementShelf", where the default case would leave out the
        // middle part.
        case Column: return folder + kind + "/Element" + kind;
        case DogFoodBox:
        case DogFoodRow:
        case DogFoodCol:
        case Bone: return folder + "DogFood/Element" + kind;
        case TeslaBall:
        case TeslaMachine: return folder + "TeslaMachine/Element" + kind;
        case None:
        case PuzzlePiece:
        case SeedBox: return {};
        // The cat house takes its own template too: its chest and cat are a skeleton that only the template has.
        default: return folder + "Element" + kind;
    }
}

SpritePtr GetElementSprite(const std::string& name) {
    const Cache& cache = Cache::Instance();
    // The glow name is swapped along with the piece's own, so a hint on such a piece shows the
    // tool picture as well.
    if (cache.IsHelpGame && (name == "Elements-Normal_5" || name == "Elements-NormalGlow_5")) {
        return Pictures::Get(cache.HelpToolType == HelpTool::Draft ? "GuideTragic/guidetragic_bg09.bytes"
                                                                   : "GuideTragic/guidetragic_bg10.bytes");
    }
    return Pictures::Get(name);
}

}  // namespace Game::ElementRes
