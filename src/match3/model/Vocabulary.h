#pragma once

// The words that every part of the match-3 mode shares. Level files store these numbers, so they never change.

#include <cstdint>

#include "framework/Prelude.h"

namespace Game {

NAMED_ENUM(LevelType, Main = 1, TreasureChallenge = 2);
NAMED_ENUM(LevelDifficulty, Normal, Hard, SuperHard);
enum class LevelPageScroll { None, Horizontal, Vertical, Both };

/// `None` is a hole in the board. New pieces come in at `Enter`; bears and octopuses leave at `Exit`.
NAMED_ENUM(TileType, None, Enter, Exit, Normal);
NAMED_ENUM(TileGravity, None = -1, Down, Left, Right, Up);
/// `Ice` (the hay) and `Wall` lie over the element, the others under it.
NAMED_ENUM(TileCoverType, None, Petal, Carpet, Jam, Grass, Ice = 11, Wall = 12);
NAMED_ENUM(TileWallType, None, Wall);
NAMED_ENUM(TileStashType, None, Envelope);
NAMED_ENUM(EnvelopeType, None, Rectangle_1, Rectangle_2, Rectangle_3);
NAMED_ENUM(TileDirection, None = 0, Up = 1, Left = 2, Down = 4, Right = 8, UpLeft = 16, UpRight = 32, DownLeft = 64,
           DownRight = 128);
enum class RotateAngle { Angle0, Angle90, Angle180, Angle270 };
enum class DirectionType { None, Row, Col };

// Levels count the hits that a thing still takes. The rules do sums with them, so they are held as `int`.
namespace ElementLevel {
enum : int { None, Lv1, Lv2, Lv3, Lv4, Lv5, Lv6, Lv7, Lv8, Lv9, Lv10 };
}
namespace LockLevel {
enum : int { None, Lv1, Lv2, Lv3 };
}
namespace TileCoverLevel {
enum : int { None, Lv1, Lv2, Lv3 };
}
namespace TileWallLevel {
enum : int { None, Lv1 };
}

NAMED_ENUM(ElementType, None = -1, Normal, Effect, Box, Speaker, RingBox_1, RingBox_2, Refrigerator, Bear, CrystalBall,
           Statue, ColoredBox, FireTruck, GoldCoin, CatHouse, Flower, Chocolate, CarpetRoll, Pinata, Candy, Juicer,
           Candle, Jigsaw, Bush, CandyBar, Coin, Cup, Fireworks, Safe, Vase, DynamiteBox, PotionBottle, Piggy, CandyBox,
           BearBox, SlotMachine, CookieTube, GemBox, LightBulb, MagicHat, Croissant, Shelf, Hydrangea, Column, PowerBox,
           RecordBox, Record, Octopus, ElectricCurrent, Target, DogFoodBox, DogFoodRow, DogFoodCol, Bone, PuzzlePiece,
           Walnut, TeslaBall, TeslaMachine, SeedBox);
/// `Random` leaves the choice to the board.
NAMED_ENUM(ElementColor, None = -1, Random, Red, Green, Yellow, Blue, Purple, Orange);
/// The special pieces. `Single` is the plane, which flies to one target.
NAMED_ENUM(EffectType, None, Single, Row, Col, Bomb, Rainbow);
enum class RandEffectType { None, Single, Row, Col, Bomb, Rainbow, RowCol };
NAMED_ENUM(LockType, None, Rope_1, Rope_2, Ice);
enum class HideType { None, Hided };
/// What lies over an element or a wall; the values are bits.
enum class ElementCoveredType : uint32_t { None = 0, Ice = 1, Wall = 2, Curtain = 4, Jigsaw = 8 };
/// What a generator may spawn besides plain pieces.
NAMED_ENUM(SpecialElementType, None, EffectSingle, EffectRow, EffectCol, EffectBomb, EffectRainbow, Bear, RingBox,
           GoldCoin, Flower_0, Flower_1, Flower_2, Flower_3, Flower_4, Flower_5, Flower_6, CarpetRollCol, CarpetRollRow,
           Pinata, IceLock, Jigsaw, Coin, Cup, Fireworks, Vase, Piggy, CandyBox, GemBox, MagicHat, Croissant_1,
           Croissant_2, Hydrangea, RecordBox, Octopus, TeslaBall, Piggy_2, Piggy_3, Walnut);
/// How urgent a target is to a flying effect, `Lv1` first.
enum class EliminatePriority { Lv1, Lv2, Lv3, Lv4, Lv5, Lv6, Lv7 };

NAMED_ENUM(MatchStatus, None, Waiting, Actioning, WaitingAction, Clearing, Matching, WaitingExplode, DelayExplode,
           Evolving, Cleared, Borning);
NAMED_ENUM(MoveStatus, None, Entering, Moving, Exchanging, PortalExit, PortalEnter);
/// The kind of clear that hits an element.
NAMED_ENUM(MatchType, None, Normal, Effect, SuperEffect, RainbowPlane, RainbowBomb, SinglePlane, PlaneEffect,
           SuperRainbow, BoosterHammer, SuperBomb, RainbowEffect, Cross, SecondRainbow);
enum class MatchingDataType { None, Element, Cover };
enum class HintType { Normal, NewEffect, ExchangeEffect, Rainbow, TapEffect };
NAMED_ENUM(GameStatus, Initing, Preparing, Playing, Paused, Completed, LevelCompleted, Fail, BonusEffect, Success);
enum class MatchCollectType { None, Red, Bomb, Top, Rainbow };
NAMED_ENUM(PlayOnBoosterType, None, RowCol, Bomb, Single, Rainbow, Row, Col);
NAMED_ENUM(WinStreakBoosterType, None, Single, RowCol, Bomb, Rainbow, Row, Col);

NAMED_ENUM(GoalType, None, Normal_1, Normal_2, Normal_3, Normal_4, Normal_5, Normal_6, Box, Statue, Ring, Speaker,
           Carpet, Soda, Envelope, Bear, Cat, ColoredBox, GoldCoin, Scarf, Jam, Flower, Chocolate, Candy, Candle,
           Grassland, Hay, CandyBar, Coin, Cup, Safe, Vase, Dynamite, PotionBottle, Piggy, CandyBox, SlotMachine,
           Cookie = 37, Gem, Croissant, Plate, LightBulb, Hydrangea, Petal, Column, PowerBox, Record, Octopus, Wall,
           ElectricCurrent, Target, Bone, JigsawPiece, Walnut, TeslaMachine, SeedBox);
/// The topic of the popup that introduces an element.
NAMED_ENUM(ElementGuideType, None, Box, Grass, Cup, Speaker, Refrigerator, CandyBar, CrystalBall, Bear, Bush, Flower,
           Ice, Statue, Fireworks, ColoredBox, Vase, Safe, Chocolate, DynamiteBox, PotionBottle, Curtain, Piggy,
           BearHouse, CandyBox, SlotMachine, CookieTube, Jam, Gem, LightBulb, MagicHat, Croissant, Shelf, Hydrangea,
           Column, PowerBox, RecordBox, Octopus, Wall, ElectricCurrent, Target, Bone, JigsawPiece, GoldenPiggy, Walnut,
           TeslaMachine, SeedBox, Max);

/// True for the six colours that a piece can show.
constexpr bool IsRealColor(ElementColor color) {
    return color >= ElementColor::Red && color <= ElementColor::Orange;
}

/// The things that lie over an element or a wall.
class CoverFlags {
public:
    void MarkCovered(ElementCoveredType type) { _coveredType |= static_cast<uint32_t>(type); }
    void ClearCovered(ElementCoveredType type) { _coveredType &= ~static_cast<uint32_t>(type); }
    bool IsCovered() const { return _coveredType != 0; }
    bool IsCovered(ElementCoveredType type) const { return (~_coveredType & static_cast<uint32_t>(type)) == 0; }

    bool IsCoveredImmovable() const {
        return IsCovered(ElementCoveredType::Curtain) || IsCovered(ElementCoveredType::Jigsaw);
    }

private:
    uint32_t _coveredType = 0;
};

}  // namespace Game
