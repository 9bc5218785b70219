/*
 * Switches the parts of a record's view on and off by path. The trail is lit at each init and goes
 * out half a second after the landing clip starts.
 */
#include "match3/view/producers/ElementRecordNode.h"

namespace Game {

void ElementRecordNode::InitElementNode() {
    ElementWobblingNode::InitElementNode();
    SetTailActive(true);
}

void ElementRecordNode::PlayLanding() {
    constexpr float kTrailSeconds = 0.5f;
    PlayAnimation(Ani_RecordCase_Landing);
    After(kTrailSeconds, [this] { SetTailActive(false); });
}

void ElementRecordNode::SetPartActive(std::string_view path, bool isActive) const {
    // A rig that lacks the part is passed over, and a part already in the wanted state is left
    // alone.
    if (const Ref<GameObject> part = Find(path); part && part->IsActiveSelf() != isActive) {
        part->SetActive(isActive);
    }
}

}  // namespace Game
