#pragma once

#include "match3/model/machines/PowerBoxMatch.h"
#include "match3/view/board/BoardFamily.h"

namespace Game {

class ElementPowerBoxNode;

/// A full power box waits for the board to settle, and then dyes the pieces of one colour in the most frequent one.
class PowerBoxes final : public BoardFamily {
public:
    void Init() override;
    bool OnSettling(Settling step) override;
    bool IsBusy() const override { return _pass.has_value(); }
    bool IsWaitingStableElements() const { return !_waitingStableElements.empty(); }

private:
    using Box = Ref<ElementPowerBoxNode>;

    void ClearPowerBox(const Box& box);
    void AddWaitStableElement(const Box& box);
    void HandleWaitStableElements();
    void Dye(const Box& box, PowerBoxMatch::Pieces pieces);
    void FinishBox();

    std::vector<Box> _waitingStableElements;
    /// Present while boxes are dyeing.
    std::optional<PowerBoxMatch> _pass;
};

}  // namespace Game
