#pragma once

#include "framework/Prelude.h"

namespace Game {

/// The containers of an animation layer; a larger number draws on top.
NAMED_ENUM(AnimationOrder, CrystalBall, Normal, Rope, IceLock, Statue, ColoredBox, Refrigerator, Flower, Pinata, Candy,
           Juicer, Elements = 100, JuicerDisappear, Effect_RowCol, Effect_Bomb, Effect_Cross, Effect_Single,
           ExplodeAround, Effect_RainbowLight, Effect_Rainbow, WaitExplode, TintEffect, ElementParticles, Book, Ringbox,
           Grassplot, Cookie, Hay, Wall, ExplodeBush, CandyBar, Curtain, ElectricCurrent, Collect, BonusEffectParticle,
           BoosterAppar, Top = 1000, Booster = 1100, CollectGoal = 1200, CollectCoin = 1300, Hammer = 2000);

}  // namespace Game
