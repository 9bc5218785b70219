#pragma once

#include <span>

#include "merge/items/ChessBaseData.h"

namespace Game {

/// A ticket that is traded for one random item.
class PrizeTicketChessData final : public ChessBaseData {
public:
    struct Prize {
        int Weight;
        int ChessId;
    };

    struct Tier {
        int Weight;
        std::span<const Prize> Prizes;
    };

    using ChessBaseData::ChessBaseData;

    /// Common, advanced, rare and legendary.
    static std::span<const Tier> Tiers();
    static int ReturnRandomPrizeTicketRewards();
};

}  // namespace Game
