/*
 * Offers sprite names through static functions alone, so there is no state to set up and no order
 * of calls to keep. A caller with a whole element uses the function that takes an ElementBase; one
 * with just a color, level or direction can ask the narrower function. Kinds that differ by level
 * alone are one-line calls to a shared helper, and the rest are worked out in the .cpp file.
 */
#pragma once

#include <string>

#include "match3/model/elements/ElementBase.h"

namespace LevelEditor {

using namespace Game;

/// The names of the sprites with which the editor draws elements, locks, covers, walls and envelopes. The empty text
/// is no sprite.
class EditElementRes {
public:
    static std::string GetElementAlatsName(const ElementBase* elementBase);
    static std::string GetNormalElementAlatsName(ElementColor color);
    static std::string GetEffectElementAlatsName(EffectType type);
    // For a kind whose picture depends on its level alone, a prefix is all that is needed, plus a
    // case in GetElementAlatsName.
    static std::string GetBoxAtlasName(int level) { return Numbered("NewEditElements-Box-", level); }
    static std::string GetStatueAlatsName(int level) { return Numbered("NewEditElements-Statue-", level); }
    // The function says buttons but the sprites are the chocolate's; it serves the Chocolate type.
    static std::string GetButtonsAlatsName(int level) { return Numbered("NewEditElements-Chocolate-", level); }
    // Some prefixes start with "EditElements" and others with "NewEditElements". The difference is
    // part of the sprite's name, so keep it when copying a line.
    static std::string GetPinataAlatsName(int level) { return Numbered("EditElements-Pinata-", level); }
    static std::string GetJuicerAlatsName(int level) { return Numbered("EditElements-Juicer-", level); }
    static std::string GetJigsawAlatsName(int level) { return Numbered("NewEditElements-Jigsaw-", level); }
    static std::string GetBushAlatsName(int level) { return Numbered("NewEditElements-Bush-", level); }
    static std::string GetVaseAtlasName(int level) { return Numbered("NewEditElements-Vase-", level); }
    static std::string GetPiggyAtlasName(int level) { return Numbered("NewEditElements-Piggy-", level); }
    static std::string GetCandyBoxAtlasName(int level) { return Numbered("NewEditElements-CandyBox-", level); }
    static std::string GetBearBoxAtlasName(int level) { return Numbered("NewEditElements-BearBox-", level); }
    static std::string GetCroissantAtlasName(int level) { return Numbered("NewEditElements-Croissant-", level); }
    // These two differ in the name for Lv1 and share every level above it.
    static std::string GetRingBoxAlatsName_1(int level) { return RingBox(level, "EditElements-RingBox_1_1"); }
    static std::string GetRingBoxAlatsName_2(int level) { return RingBox(level, "EditElements-RingBox_1_2"); }
    static std::string GetColoredBoxAlatsName(ElementColor color, int level);
    static std::string GetFireTruckAlatsName(TileDirection direction);
    static std::string GetCatHouseAlatsName(HideType hideType, int level);
    static std::string GetFlowerAlatsName(ElementColor color);
    static std::string GetPotionBottle(ElementColor color);
    static std::string GetLightBulbAtlasName(ElementColor color);
    static std::string GetCrystalBallAlatsName(ElementColor color);
    static std::string GetCarpetRollAlatsName(int elementLevel, TileDirection direction);
    static std::string GetCandleAlatsName(int elementLevel, ElementColor elementColor);
    static std::string GetElementLockAlatsName(LockType lockType, int lockLevel);
    static std::string GetCoverAlatsName(TileCoverType coverType, int coverLevel);
    static std::string GetWallAlatsName(TileWallType wallType, int wallLevel);
    static std::string GetEnvelopeAlatsName(EnvelopeType type);

private:
    // Gives an empty name for a level of None, which all the one-line functions above rely on.
    static std::string Numbered(std::string_view prefix, int level);
    static std::string RingBox(int level, std::string_view first);
};

}  // namespace LevelEditor
