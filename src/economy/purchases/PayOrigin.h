#pragma once

#include "economy/purchases/IAPProduct.h"
#include "services/analytics/TAEvents.h"

namespace Game {

class GameData;

/// Where a purchase was started, for its report.
struct PayOrigin {
    TAPayScene Scene = TAPayScene::Unknow;
    TALevelType LevelType = TALevelType::None;
    int LevelID = 0;
    /// Only for a treasure challenge.
    int LevelRound = 0;
    int TownLevel = 0;

    PayOrigin() = default;
    /// Outside a level: the report names the one that the player has reached.
    PayOrigin(TAPayScene scene);
    PayOrigin(TAPayScene scene, const GameData& gameData);

    /// `discount` is a percentage of extra coins.
    TAEventPay EventPay(const IAPProduct& product, int discount = 0) const {
        return {.ProductID = product.ID,
                .PriceInUSD = product.PriceInUSD,
                .LevelType = LevelType,
                .LevelID = LevelID,
                .LevelRound = LevelRound,
                .PayScene = Scene,
                .PayCoins = product.CoinsCount(),
                .Discount = discount,
                .TownLevel = TownLevel};
    }
};

}  // namespace Game
