/*
 * Pays out what a level earned and flies coins, stars, energy and props to their places on the
 * home screen. The shared rewards layer is first pointed at this screen's bars, and each prop is
 * given a target button. Wallet amounts are credited and saved before the flights, while the coin
 * and energy figures on show catch up as the flights land.
 */
#include "home/screen/HomeView.h"

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/RuntimeData.h"
#include "app/data/UserData.h"
#include "app/util/GameConstant.h"
#include "app/views/EventSystemHelper.h"
#include "assets/sound/SoundManager.h"
#include "economy/presentation/bars/EnergyBar.h"
#include "economy/presentation/bars/TopBar.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "economy/presentation/props/PropFactory.h"
#include "economy/shop/BuyFlows.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/DisPlayMergeEnergyData.h"
#include "economy/wallet/MergeEnergyData.h"
#include "economy/wallet/PlayData.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "framework/runtime/ZDEventCenter.h"
#include "home/screen/ContinuePrompt.h"
#include "home/screen/MainView.h"

namespace Game {

void HomeView::InitRewardPlayInfo() {
    RewardsEffect& layer = RewardsEffect::Instance();
    // The layer is shared, so bars and targets set earlier are cleared before this screen's are
    // put in.
    layer.Clear();
    layer.SetRoot(Node());
    layer.AddGetPropFlyTF(Bind(this, &HomeView::GetPropFlyTF));
    // These bars are looked up in the top node now on show, so ShowTopNode has to run first, and
    // this method again after each page change.
    layer.SetCoinTopBar(_topNode->Find<TopBar>("TopGold"));
    layer.SetStarTopBar(_topNode->Find<TopBar>("TopStar"));
    layer.SetMagicStickTopBar(_topNode->Find<TopBar>("TopMagicStick"));
    layer.SetEnergyTopBar(_topNode->Find<EnergyBar>("TopMergeEnergy"));
    layer.SetLifeTopBar(Bar("TopEnergy"));
    layer.SetFlyCoinStart(Child("CoinFlyStartPos")->Position());
    layer.SetFlyStarStart(Child("CoinFlyStartPos")->Position());
    layer.SetFlyMergeEnergyStart(Child("CoinFlyStartPos")->Position());
    // Copied after SetFlyCoinStart, so that the default is the start point just set and not an
    // older one.
    layer.FlyCoinStartDefault = layer.FlyCoinStartPos;
    layer.SetFlyCoinEndPos(GoldIconTF()->Position());
}

void HomeView::ResetRewardEffectGetPropFlyTF() {
    RewardsEffect& layer = RewardsEffect::Instance();
    layer.ClearGetPropFlyTF();
    layer.AddGetPropFlyTF(Bind(this, &HomeView::GetPropFlyTF));
}

Ref<GameObject> HomeView::GetPropFlyTF(PropID prop) {
    if (PropFactory::IsAvatarOrFrame(prop)) {
        return MainView::Instance()->GetTab(GameConstant::SettingViewIndex);
    }
    // An id of zero or less means the prop has no merge piece; it then flies to the round's button
    // like any other prop.
    if (PropFactory::GetChessIdByPropId(prop) > 0) {
        return MergeBtnTF();
    }
    return RoundButtonTF();
}

Vec3 HomeView::GetPropFlyLocalPositon(PropID) {
    return Node().ToLocal(RoundButtonTF()->Position());
}

// In the treasure room, the round's button stands for the level's.
Ref<GameObject> HomeView::RoundButtonTF() {
    const Ref<GameObject> treasure = TreasureLevelTF();
    return treasure ? treasure : LevelBtnTF();
}

Ref<GameObject> HomeView::GetMergeFlyEndTF(PropID prop) {
    const Ref<GameObject> icon = prop == PropID::Gold          ? GoldIconTF()
                                 : prop == PropID::MergeEnergy ? EnergyIconTF()
                                 : prop == PropID::BuildGold   ? Bar("TopBuildGold/Icon")
                                                               : nullptr;
    // A prop without an icon here, or whose icon is not found, lands on the lock of the merge
    // button.
    return icon ? icon : MergeBtnTF()->Child("Lock");
}

void HomeView::PlayFlyCoin(int rewardNum, Action<> then) {
    // Touch stays off until the last coin lands, so the flight has to report every landing up to
    // kCoinsInFlight for the screen to answer again.
    EventSystemHelper::SetTouchEnable(false);
    const auto unlock = [then = std::move(then)] {
        EventSystemHelper::SetTouchEnable(true);
        if (then) {
            then();
        } else {
            Log::Info("PlayBegin CoinFinsh: {0}", Engine::Time::RealNow());
        }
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
    // Counted when the callback is made, not when the first coin lands, and taken back at the last
    // landing, so a flight still in the air is counted.
    ++_coinFlights;
    return Bind(this, [this, rewardNum, then = std::move(then)](int landed) {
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

void HomeView::PlayFlyStar() {
    RewardsEffect::Instance().FlyStar(Bind(this, &HomeView::JudgeShowWhitchBuildBtn));
}

void HomeView::PlayFlyEnergy() {
    RewardsEffect::Instance().FlyMergeEnergy([] {
        // The figure on show is brought up to date at the landing, and the event then has the bar
        // redrawn from it.
        DataManager::Instance().GetDisPlayMergeEnergyData().UpdateDisplayEnergy();
        ZDEventCenter::Instance().PostEvent(DataConstant::UpdateEnergyBar);
    });
}

// Touch is blocked for the first pause alone. The follow-up runs at the end with or without a
// reward; with one, it waits until the rewards layer is idle.
Routine HomeView::PayLevelRewards(Action<> then) {
    constexpr float kPauseSeconds = 0.7f;
    constexpr float kEnergyDelay = 0.3f;
    EventSystemHelper::SetTouchEnable(false);
    co_await Seconds(kPauseSeconds);
    EventSystemHelper::SetTouchEnable(true);
    UserData& user = DataManager::CurrentUser();
    PlayData& earned = user.GetPlayData();
    if (earned.HasPlayReward()) {
        // Kept aside because ClearRewards empties the record before the coins are shown.
        const int coins = earned.PlayCoinCount;
        if (earned.HasEnergyRewards()) {
            user.GetMergeEnergyData().Add(earned.PlayEnergyCount);
            Tween::After(kEnergyDelay, Bind(this, [] { PlayFlyEnergy(); }));
        }
        user.GetBagData().Add(PropID::Star, earned.PlayStarCount);
        user.GetBagData().Add(PropID::Gold, coins, false);
        // Crediting, clearing and saving come before any long wait, so leaving during the
        // animation neither loses the reward nor pays it twice.
        earned.ClearRewards();
        DataManager::SaveUserData();
        PlayFlyStar();
        co_await Seconds(kPauseSeconds);
        RewardsEffect::Instance().PlayRewards({ToInt(PropID::Gold), coins});
        co_await Until([] { return !RewardsEffect::IsBusy(); });
        // Purchases approved while the level was played are shown once its coins have landed.
        BuyFlows::CheckPendingTransactions();
    }
    then();
}

ContinuePrompt& HomeView::Continue() const {
    return *Child<ContinuePrompt>("Continueroot");
}

}  // namespace Game
