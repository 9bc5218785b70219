#pragma once

#include "merge/info/ChainInfoView.h"

namespace Game {

/// Explains an item: its chain, what it makes, what its next level makes differently, and where it comes from.
class ChessInfoView final : public ChainInfoView {
private:
    void BuildLists() override;
    void AddLevel(int chessId, ChessStatus status, bool leadsOn) const;
    void AddChain() const;
    void AddSource() const;
};

}  // namespace Game
