#include "home/screen/HomeView.h"

#include "app/data/DataManager.h"
#include "app/data/RuntimeData.h"
#include "app/util/GameConstant.h"
#include "app/views/EventSystemHelper.h"
#include "assets/sound/SoundManager.h"
#include "economy/presentation/bars/EnergyBar.h"
#include "economy/presentation/bars/TopBar.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "economy/presentation/props/PropFactory.h"
#include "home/screen/MainView.h"

namespace Game {

void HomeView::InitRewardPlayInfo() {
    RewardsEffect& layer = RewardsEffect::Instance();
    layer.Clear();
    layer.SetRoot(Node());
    layer.AddGetPropFlyTF(Bind(this, &HomeView::GetPropFlyTF));
    layer.SetCoinTopBar(_topNode->Find<TopBar>("TopGold"));
    layer.SetStarTopBar(_topNode->Find<TopBar>("TopStar"));
    layer.SetMagicStickTopBar(_topNode->Find<TopBar>("TopMagicStick"));
    layer.SetEnergyTopBar(_topNode->Find<EnergyBar>("TopMergeEnergy"));
    layer.SetLifeTopBar(Bar("TopEnergy"));
    layer.SetFlyCoinStart(Child("CoinFlyStartPos")->Position());
    layer.FlyCoinStartDefault = layer.FlyCoinStartPos;
    layer.SetFlyCoinEndPos(GoldIconTF()->Position());
}

Ref<GameObject> HomeView::GetPropFlyTF(PropID prop) {
    if (PropFactory::IsAvatarOrFrame(prop)) {
        return MainView::Instance()->GetTab(GameConstant::SettingViewIndex);
    }
    return PropFactory::GetChessIdByPropId(prop) > 0 ? MergeBtnTF() : LevelBtnTF();
}

Ref<GameObject> HomeView::GetMergeFlyEndTF(PropID prop) {
    const Ref<GameObject> icon = prop == PropID::Gold          ? GoldIconTF()
                                 : prop == PropID::MergeEnergy ? EnergyIconTF()
                                 : prop == PropID::BuildGold   ? Bar("TopBuildGold/Icon")
                                                               : nullptr;
    return icon ? icon : MergeBtnTF();
}

void HomeView::PlayFlyCoin(int rewardNum, Action<> then) {
    EventSystemHelper::SetTouchEnable(false);
    const auto unlock = [then] {
        EventSystemHelper::SetTouchEnable(true);
        then();
    };
    EffectMgr::Instance().PlayCoinRewardFly(EffectMgr::kCoinsInFlight, rewardNum,
                                            CountCoins(rewardNum, SelfContained(unlock)));
}

void HomeView::PlayFlyCoinInTopCanvas(int rewardNum) {
    EffectMgr::Instance().PlayCoinRewardFlyOverView(EffectMgr::kCoinsInFlight, rewardNum, CountCoins(rewardNum, {}));
}

// Each coin that lands adds its share, and the last one the remainder too.
Action<int> HomeView::CountCoins(int rewardNum, Action<> then) {
    constexpr int kCoins = EffectMgr::kCoinsInFlight;
    ++_coinFlights;
    return Bind(this, [this, rewardNum, then](int landed) {
        const bool isLast = landed == kCoins;
        DataManager::Instance().GetRuntimeData().DisplayAddCoins(rewardNum / kCoins +
                                                                 (isLast ? rewardNum % kCoins : 0));
        _topNode->Child<TopBar>("TopGold")->PlayIconSpacks();
        SoundManager::PlayEffect(SoundEffect::CoinsFly);
        if (isLast) {
            --_coinFlights;
            then();
        }
    });
}

}  // namespace Game
