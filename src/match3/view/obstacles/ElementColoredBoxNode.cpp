/*
 * Builds the effect's name from colour and stage. A box at Lv3 computes 0, which is raised to 1.
 */
#include "match3/view/obstacles/ElementColoredBoxNode.h"

namespace Game {

NodeType ElementColoredBoxNode::GetNodeType() const {
    const int stage = std::max(1, ElementLevel::Lv3 - Data().Level);
    return ParseEnum<NodeType>(fmt::format("ExplodeColorBox_{}_{}", EnumName(Data().Color), stage))
        .value_or(NodeType::None);
}

}  // namespace Game
