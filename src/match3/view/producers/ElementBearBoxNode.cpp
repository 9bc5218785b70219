/*
 * Shows a bear box by its level: the level picks the sound, the burst and the picture, and an open
 * box also shows its bears, whose places serve as birth points for the pieces it builds.
 */
#include "match3/view/producers/ElementBearBoxNode.h"

#include "match3/view/producers/FidgetNode.h"

namespace Game {

SoundEffect ElementBearBoxNode::GetSoundEffect() const {
    using enum SoundEffect;
    return ByLevel(
        {ElementBearBoxExplode, ElementDoor, ElementBearBoxMatch2, ElementBearBoxMatch1, ElementBearBoxMatch1},
        ElementBearBoxExplode);
}

NodeType ElementBearBoxNode::GetNodeType() const {
    using enum NodeType;
    return ByLevel({ExplodeBearBox_1, ExplodeBearBox_2, ExplodeBearBox_3, ExplodeBearBox_4, ExplodeBearBox_5}, None);
}

void ElementBearBoxNode::UpdateElementSprite() {
    // Levels above 5 share the picture of level 5.
    ShowPicture(ElementRes::GetNormalAtlasName(std::min<int>(Data().Level, ElementLevel::Lv5), "Elements-BearBox"));
    if (IsOpen()) {
        ShowContain();
    }
}

void ElementBearBoxNode::ShowContain() {
    const Ref<GameObject> contain = _elementSprite->Child("Contain");
    contain->SetActive(true);
    for (const Ref<BearNode>& bear : contain->GetAllInChildren<BearNode>()) {
        bear->PlayIdle();
    }
}

Vec2 ElementBearBoxNode::GetBearPostion(int index) const {
    // Indices count from zero and names from one, so index 0 finds "Contain/Bear01". A bear that
    // is not found gives the box's own position.
    const Ref<GameObject> bear = _elementSprite->Find(fmt::format("Contain/Bear0{}", index + 1));
    return bear ? Vec2(bear->Position()) : WorldPosition();
}

}  // namespace Game
