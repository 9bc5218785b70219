#include "match3/view/producers/ElementDogFoodNode.h"

#include "engine/animation/Animation.h"

namespace Game {

void ElementDogFoodPackNode::ShowPart(std::string_view path, bool isShown) const {
    if (const Ref<GameObject> part = Find(fmt::format("Container/ElementSprite/{}", path))) {
        part->SetActive(isShown);
    } else if (const Ref<GameObject> beside = Find(fmt::format("Container/{}", path))) {
        beside->SetActive(isShown);
    }
}

// A box that a level file leaves with two hits to go has its lid ajar, as if it had just been opened.
void ElementDogFoodBoxNode::InitElementNode() {
    ElementDogFoodPackNode::InitElementNode();
    const Ref<Animation> clips = Container().Get<Animation>();
    if (Data().Level == ElementLevel::Lv2 && clips) {
        clips->Sample(DogFoodBoxOpenClip, clips->Length(DogFoodBoxOpenClip));
    }
}

// A box from a level file may start at any level.
void ElementDogFoodBoxNode::UpdateElementSprite() {
    ShowPart("Label", Data().Level >= ElementLevel::Lv4);
    ShowPart("Caproot", Data().Level >= ElementLevel::Lv2);
}

void ElementDogFoodNode::SetLevel(int level) const {
    if (Find("Container/ElementSprite/CaseLv1") && Find("Container/ElementSprite/CaseLv2")) {
        ShowPart("CaseLv1", level == ElementLevel::Lv1);
        ShowPart("CaseLv2", level == ElementLevel::Lv2);
    }
}

}  // namespace Game
