#pragma once

#include <vector>

namespace Game {

/// The hairy orders' rules: who may play, which items are hairy, and what orders pay.
class HairyHelper {
public:
    static constexpr int CHESS_PIECE_LEVEL_1 = 102301;
    static constexpr int CHESS_PIECE_LEVEL_2 = 102302;
    static constexpr int CHESS_PIECE_LEVEL_3 = 102303;
    static constexpr int CHESS_PIECE_LEVEL_4 = 102304;
    static constexpr int MAX_LEVEL = 4;
    static constexpr int HairyOpenLevel = 16;

    static bool IsConfigOpen();
    static bool IsHairyChessId(int chessId);
    /// The hairy item an ordinary order of that power pays in a running round; empty below 90.
    static std::vector<int> GetOrderReward(int power);
    /// The special order's rewards of a level, with its card packs while the card collection runs.
    static std::vector<int> GetHairyReward(int level);
};

}  // namespace Game
