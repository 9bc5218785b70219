/*
 * Switches one goal's display between three looks: a count, a tick and a fail mark. `Reload`
 * clears the fail mark and then picks count or tick from the item, so a node can be used again for
 * another goal. The later calls change only the parts they name.
 */
#include "match3/scene/panels/GoalNode.h"

#include "assets/ResManager.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game {

void GoalNode::Reload(const GoalItem& item) {
    _type = item.Type;
    Child<Image>("Icon")->SetSprite(Sprite::Load(fmt::format("Goals/Icon/{}.bytes", ToInt(item.Type))));
    Child("Fail")->SetActive(false);
    UpdatedCount(item, false);
    // A goal with nothing left gets its tick, effects included, as soon as it is loaded. Otherwise
    // the count label has to be switched back on, since a tick or a fail mark may have hidden it.
    if (item.DisplayCount() < 1) {
        ShowCompleted(true);
    } else {
        HiddenCompleted();
    }
}

void GoalNode::UpdatedCount(const GoalItem& item, bool animated) {
    Child<Text>("CountLabel")->SetText(std::to_string(item.DisplayCount()));
    if (animated) {
        EffectMgr::PlayHitSpacks(Node(), NodeType::GoalGetSparks, nullptr);
    }
}

void GoalNode::ShowCompleted(bool animated) {
    const Ref<GameObject> tick = Child("Completed");
    tick->SetActive(true);
    // Later siblings are drawn over earlier ones, which puts the tick in front of the icon.
    tick->SetAsLastSibling();
    Child("CountLabel")->SetActive(false);
    if (animated) {
        EffectMgr::PlayTickHit(tick);
        EffectMgr::PlayHitSpacks(Node(), NodeType::GoalGetSparks, nullptr);
    }
}

void GoalNode::HiddenCompleted() {
    Child("Completed")->SetActive(false);
    Child("CountLabel")->SetActive(true);
}

void GoalNode::ShowFail() {
    Child("Fail")->SetActive(true);
    Child("CountLabel")->SetActive(false);
}

}  // namespace Game
