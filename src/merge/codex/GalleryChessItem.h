#pragma once

#include "framework/Prelude.h"
#include "merge/config/MergeEnums.h"

namespace Game {

/// One item in the codex. One that the player has made is wrapped as a gift, which a tap claims.
class GalleryChessItem final : public Component {
public:
    /// The reward has been claimed.
    Event<> OnSplashChessTypeTxt;

    void Init(int chessId);
    /// Redraws the cell if the player has come further with its item.
    void SplashStatus();

private:
    void Show();
    void Claim();
    void FlyRewards(const std::vector<int>& rewards, EChessType type) const;

    int _chessId = -1;
    ChessStatus _status = ChessStatus::Lock;
};

}  // namespace Game
