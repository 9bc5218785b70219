#pragma once

#include "merge/orders/OrderData.h"

namespace Game {

struct ChessBaseItem;

/// Generates orders: picks items within a budget of power, and prices the reward by that power.
/// The caller puts the order on the bar.
class OrderFactory {
public:
    using Bands = std::vector<OrderChessType>;
    using Rows = std::vector<const ChessBaseItem*>;

    // These are null when the player's producers make nothing that fits.
    static OrderPtr CreateNormalOrderData();
    static OrderPtr CreateDailyOrderData();
    static OrderPtr CreateLimitOrderData();

    static OrderPtr CreateRecycleOrder(int chessId, int num);
    static OrderPtr CreateExpiredOrder(const std::vector<int>& requireChessLists);

    static float GetRequireGoldValue(const std::vector<int>& require);
    static float GetExpiredRequireGoldValue(const std::vector<int>& require);
    static int GetLevelCoefficient();
    static std::vector<int> GetLimitRewards(int powerCost);
    static std::vector<int> GetLimitRequire(const Bands& orderChessTypes, const Rows& superHardChessIds,
                                            const Rows& hardChessIds, const Rows& normalChessIds);
    /// A row of another chain than the one given, within the power given; or null.
    static const ChessBaseItem* GetRandomChessId(const Rows& chessIds, EChessType eChessType, int maxPower);
    /// The chains that an item's products lead to.
    static std::vector<EChessType> GetChessAllType(int chessId);

    static bool IsAllHardChess(const Bands& bands);
    static bool IsOneSuperHardChess(const Bands& bands);
    static bool IsHaveNormalChess(const Bands& bands);
    static bool IsHaveHardChess(const Bands& bands);

private:
    static std::vector<int> PickLimitItems();
};

}  // namespace Game
