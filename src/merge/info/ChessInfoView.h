#pragma once

#include "merge/info/ChainInfoView.h"

namespace Game {

/// Explains an item: its chain, what it makes, what its next level makes differently, and where it comes from.
class ChessInfoView : public ChainInfoView {
protected:
    void BuildLists() override;
    /// The item's own chain, with the item selected; an item unwrapped by taps shows itself alone.
    void AddLevels() const;

private:
    void AddLevel(int chessId, ChessStatus status, bool leadsOn) const;
    void AddChain() const;
    void AddSource() const;
};

}  // namespace Game
