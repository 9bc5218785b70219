#include "match3/view/machines/SmallMachineNodes.h"

#include "match3/model/elements/StagedElements.h"

namespace Game {

EffectType ElementMagicHatNode::GetCreateEffectType() const {
    return Data().As<ElementMagicHat>()->GetCreateEffectType();
}

void ElementMagicHatNode::UpdateElementSprite() {
    const int level = Data().Level;
    ShowPicture(level > ElementLevel::Lv2 ? "Elements-MagicHat" : fmt::format("magic_hat_{}", level));
}

}  // namespace Game
