#pragma once

#include "framework/Prelude.h"
#include "merge/config/EChessType.h"

namespace Game {

/// The place that the storehouse keeps for the top producer of one line: locked, empty or full.
class ProductStoreItem final : public Component {
public:
    /// With the place's index.
    Event<int> OnTakOutChess;

    void Init(EChessType type);
    int Index() const;
    void TurnToEmpty() { ShowChess(false); }

private:
    void ShowChess(bool isStored);
    void TakeOut();

    EChessType _chessType = EChessType::None;
    int _chessId = -1;
};

}  // namespace Game
