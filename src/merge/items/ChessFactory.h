#pragma once

#include "merge/items/ChessBaseData.h"

namespace Game {

/// Makes the record that goes with an item's category.
class ChessFactory {
public:
    /// Null for id 0, which stands for no item.
    static ChessPtr CreateData(int chessId);
};

}  // namespace Game
