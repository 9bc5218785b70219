/*
 * Lights a candle by raising its level; once lit, it ignores further calls.
 */
#include "match3/view/obstacles/ElementCandleNode.h"

namespace Game {

void ElementCandleNode::Explode() {
    if (!IsLit()) {
        ++Data().Level;
        UpdateElementSprite();
        PlayExplodeAction();
    }
}

}  // namespace Game
