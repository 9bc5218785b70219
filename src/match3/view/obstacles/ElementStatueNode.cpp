/*
 * Lowers a statue's level at once but redraws 0.07 seconds later, from the level it has by then.
 */
#include "match3/view/obstacles/ElementStatueNode.h"

namespace Game {

void ElementStatueNode::RunBreakAction(bool isGoalType, bool clearAll) {
    constexpr float kRedrawDelay = 0.07f;
    Data().Level = clearAll ? ElementLevel::Lv1 : Data().Level - 1;
    // Only a goal statue losing its last layer skips the clip.
    if (!isGoalType || Data().Level > ElementLevel::None) {
        PlayClip("Break");
    }
    After(kRedrawDelay, [this] {
        if (Data().Level > ElementLevel::None) {
            UpdateElementSprite();
        }
    });
}

}  // namespace Game
