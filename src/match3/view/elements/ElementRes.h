#pragma once

#include "engine/render/Sprite.h"
#include "match3/model/elements/ElementBase.h"

namespace Game {

/// The containers of the element layer; a larger number draws on top.
NAMED_ENUM(ElementOrder, Elements = 1, Normal, Moving, ButtonsLine, Buttons, ColoredBox, Statue, Bear, Refrigerator,
           Effect_RowCol, Effect_Bomb, Effect_Rainbow, Box, Speaker, RingBox, CatHouse, FireTruck, Flower, CarpetRoll,
           Juicer, Pinata, Candle, Jigsaw, Bush, BearBox, SlotMachine, Record, Octopus, CookieTube, Target, GemBox,
           MagicHat, Shelf, ElectricCurrent, TeslaBall, TeslaMachine, Effect_Single, CandyBar, Column, CrystalBall,
           PowerBox, RecordBox, Bone, DogFoodBox, DogFoodCol, DogFoodRow, Walnut, Hint_1, Hint_2, Hint_3,
           MaskFront = 15000, MaskBack = 10000, Entering = 11000, PortalMoving = 12000, Exchanging = 20000,
           Actioning = 30000);
/// The place of a view inside its container.
enum class ElementSubOrder { Normal, Actioning, Actioning2 };

/// The pictures, templates and drawing orders of elements. An empty name means that there is none.
namespace ElementRes {

/// The picture of that name. In the intro level, the pieces to gather look like the tool that the player chose.
SpritePtr GetElementSprite(const std::string& name);

std::string GetElementAlatsName(const ElementBase& element);
std::string GetNormalElementAlatsName(ElementColor color);
std::string GetEffectElementAlatsName(EffectType effect);
/// The picture of a kind that has one for each level.
std::string GetNormalAtlasName(int level, std::string_view preName);
std::string GetElementLockAlatsName(LockType lock, int level);
std::string GetEnvelopeAlatsName(EnvelopeType envelope);
float GetEnvelopeAlatsRotation(TileDirection direction);
std::string GetCoverAlatsName(TileCoverType cover, int level);
std::string GetWallAlatsName(TileWallType wall, int level);
ElementOrder GetElementOrder(const ElementBase& element);
/// The key of the template that shows an element, or of its lighter form on a weak device.
std::string GetElementPrefabFile(const ElementBase& element);

}  // namespace ElementRes
}  // namespace Game
