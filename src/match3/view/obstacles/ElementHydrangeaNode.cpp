/*
 * Shows the bud above Lv1 and the flower at Lv1 or below.
 */
#include "match3/view/obstacles/ElementHydrangeaNode.h"

namespace Game {

void ElementHydrangeaNode::UpdateElementSprite() {
    ShowPicture(Data().Level > ElementLevel::Lv1 ? "hydrangea_bud" : "Elements-Hydrangea");
}

}  // namespace Game
