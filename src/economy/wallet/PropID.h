#pragma once

#include "framework/Prelude.h"

namespace Game {

/// Everything countable that the game gives, sells or spends. Saves and tables hold these numbers.
NAMED_ENUM(PropID, None = 0, Gold = 1, Star = 2, Life = 3, RowCol = 11, Bomb = 12, Rainbow = 13,
           ThreeOutsiderProps = 14, Hammer = 21, Darts = 22, Magnet = 23, Shuffle = 24, Add5Moves = 31, Add3Moves = 32,
           ReturnMoves = 33, CoinStack = 40, PileOfGold = 41, PassMaxLives = 50, InfiniteLife = 101,
           InfiniteScrew = 102, InfiniteTNT = 103, InfiniteRainbow = 104, InfiniteThreeOutsiderProps = 105,
           CardPack_1 = 201, CardPack_2 = 202, CardPack_3 = 203, CardPack_4 = 204, CardPack_5 = 205,
           TurnTableSuperReward = 501, TreasureKey = 502, Avatar = 601, Frame = 602, AvatarAndFrame = 603,
           MagicStick = 701, BuildGold = 1001, MergeEnergy = 1002, Build_Wood = 1101, Build_Saw = 1102,
           Build_Color = 1103, Build_Hammer = 1104, Merge_SmallItemBox = 1201, Merge_BigItemBox = 1202,
           Merge_NormalThreeChoiceBox = 1203, Merge_HighThreeChoiceBox = 1204, Merge_LuxuryThreeChoiceBox = 1205,
           Merge_Scissors = 1206, Merge_Stone = 1207, Merge_Battery = 1208, Merge_Energy_1 = 1209,
           Merge_Energy_2 = 1210, Merge_Energy_3 = 1211, Merge_Energy_4 = 1212, Merge_Energy_5 = 1213,
           Merge_EnergyBox = 1214, Merge_BuildBox = 1215, Merge_BigBuildBox = 1216, Merge_DessertShovel = 1217,
           Merge_Hamburger = 1218, Merge_TreasurePot_1 = 1219, Merge_TreasurePot_2 = 1220, Merge_TreasurePot_3 = 1221,
           Merge_TreasurePot_4 = 1222, Merge_TreasurePot_5 = 1223, Merge_MiniChess_1 = 1301, Merge_MiniChess_2 = 1302,
           Merge_MiniChess_3 = 1303);

}  // namespace Game
