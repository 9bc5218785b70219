#pragma once

#include "framework/Prelude.h"

namespace Game {

/// The price tag on an entry of an information view, which buys the item from the merge shop.
class ChessInfoSellTip final : public Component {
public:
    static Ref<ChessInfoSellTip> Create(const Ref<GameObject>& parent);

    void InitNum(int chessId);

protected:
    void Start() override;

private:
    void BuyChess();

    int _chessId = -1;
};

}  // namespace Game
