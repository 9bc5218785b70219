#pragma once

#include "match3/view/board/BoardFamily.h"

namespace Game {

class ConveyorCfg;

/// Carries what lies on the belts one cell on, once the board has settled after a move.
class Conveyors final : public BoardFamily {
public:
    void OnMove() override { _moveConveyor = true; }
    bool IsBusy() const override { return _movingConveyor; }
    bool OnSettling(Settling step) override {
        return step == Settling::Conveyors && std::exchange(_moveConveyor, false) && MoveConveyorNode();
    }

    /// Answers whether any belt had something to carry.
    bool MoveConveyorNode();

private:
    /// What has been lifted off one cell. A hidden piece has no view.
    struct Load {
        ElementPtr Element;
        Ref<ElementNode> Node;
    };

    bool CanRun(const ConveyorCfg& belt) const;
    bool MoveBelt(const ConveyorCfg& belt, std::vector<Ref<ElementNode>>& moved);
    Load Lift(TilePos cell);
    void Ride(const Ref<ElementNode>& node, const ConveyorCfg& belt, size_t from);
    void EndStep(const std::vector<Ref<ElementNode>>& moved);

    bool _moveConveyor = false;
    bool _movingConveyor = false;
};

}  // namespace Game
