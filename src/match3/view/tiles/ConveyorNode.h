#pragma once

#include <array>

#include "match3/view/tiles/PageLayer.h"

namespace Game {

/// A conveyor belt, centred on the box around its cells, with arrows that stream the way it runs.
class ConveyorNode final : public ZDNode {
public:
    static Ref<ConveyorNode> Create(const ConveyorCfg& cfg);

    /// The number of the piece in each quarter of a cell, 0 for none: up left, up right, down left, down right.
    static std::array<int, 4> ChooseQuarters(const ConveyorCfg& cfg, int index);

private:
    /// The two arrows of one cell.
    struct Arrows {
        Vec2 center;
        /// Unit steps into the cell and out of it.
        Vec2 in, out;
        bool isStarting, isEnding;
        std::array<Ref<ZDSprite>, 2> sprites;

        /// Places an arrow between the entry edge (0) and the exit edge (2).
        void Place(ZDSprite& arrow, float progress) const;
    };

    void AddCell(const ConveyorCfg& cfg, int index);
    void Update() override;

    std::vector<Arrows> _arrows;
    float _progress = 0;
};

}  // namespace Game
