#pragma once

#include <map>
#include <vector>

#include "framework/runtime/Singleton.h"
#include "merge/config/EChessType.h"

namespace Game {

struct ChessBaseItem;

/// The power ("HP") of an item: how many uses of the player's producer it takes to make one.
/// Orders, boxes and bubbles are all sized by it. A better producer makes the same item worth less.
class MergeChessManager : public Singleton<MergeChessManager> {
public:
    /// At least 1, or 0 for an item that none of the player's producers makes.
    int GetMergeChessHP(int chessId);
    int GetMergeChessHP(int chessId, int productID);
    int GetMergeChessHP(const std::vector<int>& chessIds);
    /// The power of level 1 of a chain.
    float GetMergeChessBaseHp(int productID, EChessType chessType);
    void InitMergeChessBaseHp();

    static float GetCoefficient(EChessType productType, int productLv);
    static float GetRarityCoefficient(int rarity, int productLv);
    static float RoundUpToTwoDecimals(float value);

private:
    int RawPower(int chessId, int productID);
    void InitChessPower(int id);
    void InitAutoProduct(const ChessBaseItem& row);
    void InitSecProductLevel(int maxChessId);
    /// What a thousand products of a producer chain cost.
    float GetThouConsume(EChessType chessType) const;

    std::map<EChessType, float> _basePower;
    /// The best level of each producer chain whose products have been priced.
    std::map<EChessType, int> _initedProduct;
    std::map<EChessType, float> _secProductConsume;
    std::map<EChessType, float> _autoProductConsume;
};

inline int PowerOf(int chessId) {
    return MergeChessManager::Instance().GetMergeChessHP(chessId);
}

inline int PowerOf(const std::vector<int>& chessIds) {
    return MergeChessManager::Instance().GetMergeChessHP(chessIds);
}

}  // namespace Game
