/*
 * Turns a test on neighbouring cells into corner pictures: the style asks about steps relative to
 * this cell, and the numbers it returns complete the picture names.
 */
#include "match3/view/obstacles/blocks/JoinedElementNode.h"

namespace Game {

void JoinedElementNode::Join(std::string_view prefix, const CornerStyle& style,
                             const std::function<bool(TilePos)>& isOfBlock) {
    constexpr int kBehindPicture = -2;
    const CornerStyle::Pieces pieces = style.Choose([&](TilePos step) { return isOfBlock(Cell() + step); });
    _corners.Show(Container(), pieces, [=](int index) { return fmt::format("{}{}", prefix, index); }, kBehindPicture);
}

}  // namespace Game
