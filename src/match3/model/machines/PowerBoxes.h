#pragma once

#include "match3/view/board/BoardFamily.h"

namespace Game {

class ElementPowerBoxNode;

/// A full power box waits for the board to settle, and then dyes the pieces of one colour in the most frequent one.
/// Of several boxes, the first takes the second most frequent colour, the next the third, and so on.
class PowerBoxes final : public BoardFamily {
public:
    void Init() override;
    bool OnSettling(Settling step) override;
    bool IsBusy() const override { return _dyeingBoxes > 0; }

private:
    using Pieces = std::vector<Ref<ElementNode>>;

    void ClearPowerBox(const Ref<ElementPowerBoxNode>& box);
    void AddWaitStableElement(const Ref<ElementPowerBoxNode>& box);
    void HandleWaitStableElements();
    /// The pieces that can be dyed, by colour, the most frequent first.
    std::vector<Pieces> ColorClassifyElements() const;
    void Dye(const Ref<ElementPowerBoxNode>& box, Pieces pieces);
    void FinishBox();

    std::vector<Ref<ElementPowerBoxNode>> _waitingStableElements;
    int _dyeingBoxes = 0;
    Pieces _resultElements;
};

}  // namespace Game
