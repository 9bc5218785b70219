/*
 * Draws the gem box; levels above Lv3 share the picture of Lv3.
 */
#include "match3/view/obstacles/ElementGemBoxNode.h"

namespace Game {

void ElementGemBoxNode::UpdateElementSprite() {
    ShowPicture(ElementRes::GetNormalAtlasName(std::min<int>(Data().Level, ElementLevel::Lv3), "Elements-GemBox"));
}

}  // namespace Game
