/*
 * Builds a reward bubble from a template and keeps its slots in step with the number of rewards
 * its owner reports. `Make` hands over the owner's callbacks right after the template is
 * instantiated, because `Start` goes straight to `ResetRewards`, which calls them. Slots are
 * cloned on demand and kept for later calls.
 */
#include "economy/presentation/tips/RewardsTip.h"

#include "economy/presentation/Stagecraft.h"
#include "engine/scene/Template.h"
#include "framework/widgets/input/BlankClick.h"

namespace Game {

Ref<GameObject> RewardsTip::Make(std::string_view key, const Ref<GameObject>& root, Vec3 position, PropTipType type,
                                 Owner owner) {
    const Ref<GameObject> holder = root ? root->Find("TipRoot1") : nullptr;
    Ref<GameObject> bubble = Instantiate(key, holder ? holder : root);
    if (!bubble) {
        return nullptr;
    }
    bubble->SetLocalPosition(position);
    if (const Ref<RewardsTip> tip = bubble->Get<RewardsTip>()) {
        tip->SetPropTipType(type);
        tip->FuncGetCount = std::move(owner.Count);
        tip->FuncUpdateRewards = std::move(owner.Fill);
    }
    const Ref<BlankClick> blank = bubble->GetOrAdd<BlankClick>();
    blank->SetAnyClick(true);
    blank->SetBlackCallback(std::move(owner.Tapped));
    return bubble;
}

void RewardsTip::ResetRewards() {
    const int count = FuncGetCount();
    const Ref<GameObject> first = Find("Rewards/1");
    if (!FuncUpdateRewards || count <= 0 || !first) {
        return;
    }
    const Ref<GameObject> root = first->Parent();
    // The template's own slot serves as the first, and the pool only grows: a count of 3 adds the
    // clones "2" and "3", and a later count of 2 just hides "3".
    while (std::ssize(_nodes) < count) {
        _nodes.push_back(_nodes.empty() ? first : first->Clone(root));
        _nodes.back()->SetName(std::to_string(_nodes.size()));
    }
    for (int i = 0; const Ref<GameObject>& slot : _nodes) {
        slot->SetActive(i++ < count);
    }
    for (const PropTipType side : EnumValues<PropTipType>()) {
        Stagecraft::Show(*root, EnumName(side), side == TipType);
    }
    root->SetActive(true);
    FuncUpdateRewards(root);
}

}  // namespace Game
