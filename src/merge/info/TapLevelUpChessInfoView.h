#pragma once

#include "merge/info/ChainInfoView.h"

namespace Game {

/// Explains an item that grows by taps: itself, its next level, and the whole road from the first producer to it.
class TapLevelUpChessInfoView final : public ChainInfoView {
private:
    void BuildLists() override;
    void AddSourceRoad() const;
};

}  // namespace Game
