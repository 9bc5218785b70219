#include "merge/scene/MergeGamePage.h"

#include "economy/presentation/bars/EnergyBar.h"
#include "economy/presentation/bars/TopBar.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/props/PropFactory.h"
#include "merge/board/BoardFeedback.h"
#include "merge/state/MergeHelper.h"

namespace Game {

void MergeGamePage::Start() {
    RewardsEffect& rewards = RewardsEffect::Instance();
    rewards.SetRoot(Child("../../OverGameUI"));
    rewards.AddGetPropFlyTF(Bind(this, &MergeGamePage::GetPropFlyTF));
    rewards.SetCoinTopBar(GoldBarTF()->Child<TopBar>("."));
    rewards.SetEnergyTopBar(MergeEnergyBarTF()->Child<EnergyBar>("."));
    EffectMgr::Instance().SetHomeViewTF(Node());
}

Ref<GameObject> MergeGamePage::CounterIconOf(PropID prop) const {
    switch (prop) {
        case PropID::Gold: return GoldBarIcon();
        case PropID::BuildGold: return BuildGoldBarIcon();
        case PropID::MergeEnergy: return MergeEnergyBarIcon();
        default: return nullptr;
    }
}

Ref<GameObject> MergeGamePage::GetPropFlyTF(PropID prop) const {
    const bool staysHere = PropFactory::GetChessIdByPropId(prop) != 0 || prop == PropID::Merge_DessertShovel ||
                           (prop >= PropID::CardPack_1 && prop <= PropID::CardPack_5);
    return staysHere ? RewardsEffect::Instance().RewardEffectGetPropFlyTF(prop) : Child("MergeBottomLayer/ReturnHome");
}

void MergeGamePage::PopBuyEnergyView() {
    BoardFeedback::Flights().CreateFadeTxt(BoardFeedback::Text("Checkerboard.Noenergy"));
}

void MergeGamePage::OpenParlowShop() {
    BoardFeedback::Flights().CreateFadeTxt(BoardFeedback::Text("Checkerboard.Nocoins"));
}

}  // namespace Game
