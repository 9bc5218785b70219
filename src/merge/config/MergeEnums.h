#pragma once

#include "merge/config/EChessType.h"

namespace Game {

/// How an item behaves. It selects the item's record class and its component on the board.
enum class ECategories {
    None = 0,
    ChessBase = 1,
    CollectChess = 2,
    ProduceChess = 3,
    AutoProduceChess = 4,
    TaskProduceChess = 5,
    ConsumProduceChess = 6,
    AccumulateProduceChess = 7,
    FuncChess = 8,
    TapConsumeProduceChess = 9,
    RequirementProduceChess = 10,
    BatteryChess = 11,
    TapLevelUpChess = 12,
    RequirementAutoProduceChess = 13,
    PrizeTicketChess = 14,
    MultiRequirementProduceChess = 15,
    TapRequirementProduceChess = 16,
    SpecialEventChess = 17,
    ActivityChess = 101,
};

/// What keeps an item on the board from being used, if anything.
enum class ChessItemStatus { Normal = 0, Lock = 1, Hide = 2, Bubble = 3 };

/// How far the player has come with an item in the codex: unseen, seen, made, reward claimed.
enum class ChessStatus { Lock = 0, Appear = 1, Created = 2, Finish = 3 };

/// The power band of one item of an order.
enum class OrderChessType { None = 0, Simple = 1, Normal = 2, Hard = 3, SuperHard = 4 };

enum class OrderDifficulty { None = 0, Simple = 1, Normal = 2, Hard = 3, Limit = 4 };

enum class OrderRewardType { None = 0, BuildGold = 1, BuildBox = 2 };

enum class OrderType { Beginner = 0, Normal, NewProduct, Recycle, Limit, Daily, Expired, Hairy };

}  // namespace Game
