#include "economy/presentation/tips/RewardsTip.h"

#include "economy/presentation/Stagecraft.h"

namespace Game {

void RewardsTip::ResetRewards() {
    const int count = FuncGetCount();
    const Ref<GameObject> first = Find("Rewards/1");
    if (!FuncUpdateRewards || count <= 0 || !first) {
        return;
    }
    const Ref<GameObject> root = first->Parent();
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
