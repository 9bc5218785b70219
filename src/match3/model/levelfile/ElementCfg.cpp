/*
 * Turns one board element into a compact text and back: the type number comes first, then
 * "key=value" items between '#' signs. Reading takes the type, then hands each item to ReadItem,
 * which relies on the type being set already. Writing leaves out values that equal the defaults,
 * so the defaults of the reader and the conditions of the writer must change together. Two
 * constructors build elements from a type, and a third looks a generator's special kind up in a
 * table. None of them rejects a bad size or place; IsUsable tests that as a separate step.
 */
#include "match3/model/levelfile/ElementCfg.h"

#include <algorithm>

#include "match3/model/TileConvert.h"
#include "match3/model/levelfile/CfgText.h"

namespace Game {
namespace {

// ReadItem and CreateCfgString share these keys. A changed value makes stored texts lose that
// item, because ReadItem passes over keys it does not know.
constexpr std::string_view CfgKeyWidth = "1";
constexpr std::string_view CfgKeyHeight = "2";
constexpr std::string_view CfgKeyColor = "4";
constexpr std::string_view CfgKeyEffectType = "5";
constexpr std::string_view CfgKeyLevel = "6";
constexpr std::string_view CfgKeyLock = "7";
constexpr std::string_view CfgKeyDirection = "8";
constexpr std::string_view CfgKeyTargetPointCfgID = "9";
constexpr std::string_view CfgKeyCapacity = "10";
constexpr std::string_view CfgKeyHide = "11";
constexpr std::string_view CfgKeyLinkedPoints = "12";
constexpr std::string_view CfgKeyParam1 = "13";
constexpr std::string_view CfgKeyParamArray = "14";

// Marks a table row whose level comes from the caller instead of the row.
constexpr int kGivenLevel = -1;

// One row of the table below. The defaults fill what a row leaves out, so {S::Bear, E::Bear} means
// level Lv1, random colour, no effect and no direction.
struct SpawnedKind {
    SpecialElementType Kind = SpecialElementType::None;
    ElementType Type = ElementType::None;
    int Level = ElementLevel::Lv1;
    ElementColor Color = ElementColor::Random;
    EffectType Effect = EffectType::None;
    TileDirection Direction = TileDirection::None;
};

using S = SpecialElementType;
using E = ElementType;

// The lookup takes the first row with a matching kind, so a second row for the same kind would
// have no effect. Rows without designated names depend on the field order of SpawnedKind.
constexpr SpawnedKind kSpawnedKinds[] = {
    {.Kind = S::EffectSingle, .Type = E::Effect, .Effect = EffectType::Single},
    {.Kind = S::EffectRow, .Type = E::Effect, .Effect = EffectType::Row},
    {.Kind = S::EffectCol, .Type = E::Effect, .Effect = EffectType::Col},
    {.Kind = S::EffectBomb, .Type = E::Effect, .Effect = EffectType::Bomb},
    {.Kind = S::EffectRainbow, .Type = E::Effect, .Effect = EffectType::Rainbow},
    {S::Bear, E::Bear},
    {S::RingBox, E::RingBox_1, kGivenLevel},
    {S::GoldCoin, E::GoldCoin},
    {S::Flower_0, E::Flower, 2, ElementColor::None},
    {S::Flower_1, E::Flower, 1, ElementColor::Red},
    {S::Flower_2, E::Flower, 1, ElementColor::Green},
    {S::Flower_3, E::Flower, 1, ElementColor::Yellow},
    {S::Flower_4, E::Flower, 1, ElementColor::Blue},
    {S::Flower_5, E::Flower, 1, ElementColor::Purple},
    {S::Flower_6, E::Flower, 1, ElementColor::Orange},
    {.Kind = S::CarpetRollCol, .Type = E::CarpetRoll, .Level = kGivenLevel, .Direction = TileDirection::Down},
    {.Kind = S::CarpetRollRow, .Type = E::CarpetRoll, .Level = kGivenLevel, .Direction = TileDirection::Right},
    {S::Pinata, E::Pinata, kGivenLevel},
    {S::Jigsaw, E::Jigsaw, 2},
    {S::Coin, E::Coin},
    {S::Cup, E::Cup},
    {S::Fireworks, E::Fireworks, 2},
    {S::Vase, E::Vase, 2},
    {S::Piggy, E::Piggy, 1},
    {S::Piggy_2, E::Piggy, 2},
    {S::Piggy_3, E::Piggy, 3},
    {S::CandyBox, E::CandyBox, 2},
    {S::GemBox, E::GemBox, 3},
    {S::MagicHat, E::MagicHat, 3},
    {S::Croissant_1, E::Croissant, 1},
    {S::Croissant_2, E::Croissant, 2},
    {S::Hydrangea, E::Hydrangea, 2},
    {S::Octopus, E::Octopus},
    {S::TeslaBall, E::TeslaBall, 2},
    {S::Walnut, E::Walnut, 4},
};

}  // namespace

ElementCfg::ElementCfg(std::string_view text, TilePos pos) : ElementCfg(pos) {
    // Without a '#' the find gives npos and the whole text is the type. In "12#4=3" the type is
    // "12" and the rest is "#4=3", whose empty first piece holds no key and is skipped.
    const std::string_view type = text.substr(0, text.find('#'));
    // Must come before the items, since ReadItem accepts a capacity only when Type is already
    // CrystalBall.
    CfgText::ReadEnum(type, Type);
    for (const auto& entry : CfgText::Entries(text.substr(type.size()), '#', '=')) {
        ReadItem(entry.Key, entry.Value, entry.Extra);
    }
}

// A made element names no target list and holds no capacity; only cells and strings get -1 and 3.
ElementCfg::ElementCfg(ElementType type, int level) : TargetPointCfgID(0), Capacity(0) {
    Type = type;
    Level = level;
}

ElementCfg::ElementCfg(ElementType type, ElementColor color) {
    Type = type;
    Color = color;
}

ElementCfg::ElementCfg(SpecialElementType kind, int level) : TargetPointCfgID(0), Capacity(0) {
    // The ice lock has no row in the table: it leaves the type as it is, adds a lock of strength
    // Lv1 and ignores the level.
    if (kind == S::IceLock) {
        Lock = LockType::Ice;
        LockStrength = LockLevel::Lv1;
    }
    const auto* made = std::ranges::find(kSpawnedKinds, kind, &SpawnedKind::Kind);
    // A kind without a row keeps the type, level and colour that a new element starts with.
    if (made != std::end(kSpawnedKinds)) {
        Type = made->Type;
        // Asked for level 3, a Pinata gets 3, because its row holds kGivenLevel, but a Vase gets
        // the 2 of its row.
        Level = made->Level == kGivenLevel ? level : made->Level;
        Color = made->Color;
        Effect = made->Effect;
        Direction = made->Direction;
    }
}

// Handles one item. When a key comes twice, the later readable value wins.
void ElementCfg::ReadItem(std::string_view key, std::string_view value, std::string_view extra) {
    if (key == CfgKeyWidth) {
        Width = CfgText::Int(value, 1);
    } else if (key == CfgKeyHeight) {
        Height = CfgText::Int(value, 1);
    } else if (key == CfgKeyColor) {
        // A number that the enumeration does not define leaves the field as it was; the same holds
        // for the effect, lock and direction.
        CfgText::ReadEnum(value, Color);
    } else if (key == CfgKeyEffectType) {
        CfgText::ReadEnum(value, Effect);
    } else if (key == CfgKeyLevel) {
        // A level outside 0 to Lv10 is not clamped but ignored, so the earlier level stays.
        CfgText::ReadLevel(value, Level, ElementLevel::Lv10);
    } else if (key == CfgKeyLock) {
        CfgText::ReadEnum(value, Lock);
        // A lock carries its strength behind a second '=': "7=2=3" is lock 2 with strength 3.
        // Without a lock the strength is not read.
        if (Lock != LockType::None && !extra.empty()) {
            CfgText::ReadLevel(extra, LockStrength, ElementLevel::Lv10);
        }
    } else if (key == CfgKeyDirection) {
        CfgText::ReadEnum(value, Direction);
    } else if (key == CfgKeyTargetPointCfgID) {
        TargetPointCfgID = CfgText::Int(value, -1);
    } else if (key == CfgKeyCapacity && Type == E::CrystalBall) {
        Capacity = CfgText::Int(value, LevelConstant::CrystalBallCapacity);
    } else if (key == CfgKeyHide) {
        Hide = static_cast<HideType>(CfgText::Int(value));
    } else if (key == CfgKeyLinkedPoints) {
        // Cells and numbers inside a value are parted by '|' and '-', since '#' and '=' already
        // part the items around them.
        LinkedCells = CfgText::Cells(value, '|', '-');
    } else if (key == CfgKeyParam1) {
        Param1 = CfgText::Int(value);
    } else if (key == CfgKeyParamArray) {
        ParamArray = CfgText::Ints(value, '|');
    }
}

std::string ElementCfg::CreateCfgString() const {
    // An effect set on another type is not written and so is lost when the text is read again.
    const bool showsEffect = Type == E::Effect || Type == E::MagicHat;
    const bool hasCapacity = Type == E::CrystalBall && Capacity != LevelConstant::CrystalBallCapacity;
    if (Param1 != 0) {
        Log::Info("save this.Param1: {0}", Param1);
    }
    // The type goes first even when it is empty, because the reader takes what stands before the
    // first '#' as the type. The values passed to AddIf are built even when they are not wanted,
    // so JoinInts also runs on an empty array; there the length 0 - 1 wraps to the largest size
    // and the result is an empty text.
    return CfgText::Writer('#', '=')
        .Add(Type == E::Normal ? "" : std::to_string(static_cast<int>(Type)))
        .AddIf(Width != 1, CfgKeyWidth, Width)
        .AddIf(Height != 1, CfgKeyHeight, Height)
        .AddIf(Color != ElementColor::Random, CfgKeyColor, Color)
        .AddIf(showsEffect && Effect != EffectType::None, CfgKeyEffectType, Effect)
        .AddIf(Level != ElementLevel::Lv1, CfgKeyLevel, Level)
        .AddIf(IsLocked(), CfgKeyLock, fmt::format("{}={}", static_cast<int>(Lock), LockStrength))
        .AddIf(Direction != TileDirection::None && Direction != TileDirection::DownRight, CfgKeyDirection, Direction)
        .AddIf(TargetPointCfgID >= 0, CfgKeyTargetPointCfgID, TargetPointCfgID)
        .AddIf(hasCapacity, CfgKeyCapacity, Capacity)
        .AddIf(Hide != HideType::None, CfgKeyHide, Hide)
        .AddIf(Param1 != 0, CfgKeyParam1, Param1)
        .AddIf(!LinkedCells.empty(), CfgKeyLinkedPoints, CfgText::JoinCells(LinkedCells, '|', '-'))
        .AddIf(!ParamArray.empty(), CfgKeyParamArray, CfgText::JoinInts(ParamArray, '|'))
        .Text();
}

bool ElementCfg::IsUsable() const {
    // The size is tested as if it were a cell, with Height as row and Width as column. This bounds
    // it before it is used to work out an end cell.
    if (Width < 1 || Height < 1 || !TilePos{Height, Width}.IsValid()) {
        return false;
    }
    // A special piece that is none could be neither matched nor fired, and a swap with it would never end.
    if (Type == E::Effect && Effect == EffectType::None) {
        return false;
    }
    // Other elements fill a block from Pos, and its last cell must still be valid.
    if (Type != E::CandyBar && Type != E::Column) {
        return TileRange::Block(Pos, Width, Height).Last.IsValid();
    }
    // A bar grows from Pos along its direction. If the step is one column to the right, Width 3
    // and Height 1 put the end at Pos + {0, 2}.
    const TilePos step = TilePos().Step(Direction);
    const TilePos end = Pos + TilePos{step.Row * (Height - 1), step.Col * (Width - 1)};
    return TileConvert::IsStraightDirection(Direction) && end.IsValid();
}

}  // namespace Game
