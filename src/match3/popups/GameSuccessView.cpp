/*
 * Presents the earnings of a won level, lets a video multiply the coins, and on closing flies each
 * earning to its bar at the top. The play record is the shared state: Init draws from it, a
 * claimed video raises its coins, and closing moves it into the bag. The bars are handed to
 * RewardsEffect in TopNodeInit, well before FlyReward needs them. The number of flights still in
 * the air decides when the view may leave.
 */
#include "match3/popups/GameSuccessView.h"

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/util/Cache.h"
#include "app/util/CommonUtil.h"
#include "app/util/PraiseHelper.h"
#include "assets/sound/SoundEngine.h"
#include "assets/sound/SoundManager.h"
#include "economy/presentation/bars/EnergyBar.h"
#include "economy/presentation/bars/TopBar.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/DisPlayMergeEnergyData.h"
#include "economy/wallet/MergeEnergyData.h"
#include "economy/wallet/PlayData.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/animation/AnimationClipController.h"
#include "match3/scene/LevelLooks.h"
#include "match3/scene/LevelVideos.h"
#include "services/ads/AdData.h"
#include "services/ads/views/WatchAdsButton.h"
#include "services/analytics/TAManager.h"

namespace Game {

namespace {

PlayData& Earnings() {
    return DataManager::CurrentUser().GetPlayData();
}

// Runs either way: the coin box uses it to count down to 0. The label is held by the callback, and
// fractions are floored so that only whole numbers show.
Tween CountUp(const Ref<Text>& label, int from, int to, float seconds) {
    return Tween::Value(label, from, to, seconds,
                        [label](float value) { label->SetText(std::to_string(FloorToInt(value))); });
}

// CreditEarnings adds the energy at once, while the displayed amount catches up only on landing.
// It is updated before the event is posted, so that a bar redrawn by the event can read the new
// amount.
void ShowLandedEnergy() {
    DataManager::Instance().GetDisPlayMergeEnergyData().UpdateDisplayEnergy();
    ZDEventCenter::Instance().PostEvent(DataConstant::UpdateEnergyBar);
}

}  // namespace

void GameSuccessView::CreditEarnings() {
    UserData& user = DataManager::CurrentUser();
    PlayData& earned = user.GetPlayData();
    user.GetBagData().Add(PropID::Gold, earned.PlayCoinCount, false);
    user.GetMergeEnergyData().Add(earned.PlayEnergyCount);
    user.GetBagData().Add(PropID::Star, earned.PlayStarCount, true);
    user.GetBagData().Add(PropID::MagicStick, earned.PlayMagicStickCount, false);
    // Cleared only after the four additions have read the record, and before the save, so that the
    // saved bag and the saved record agree and a second call does not pay again.
    earned.ClearRewards();
    DataManager::SaveUserData();
    Cache::Instance().IsWinGameBack = true;
}

Ref<GameObject> GameSuccessView::Item(std::string_view name) const {
    return _container->Child("RewardsRoot")->Child(name);
}

Ref<GameObject> GameSuccessView::Centrepiece(std::string_view name) const {
    return _container->Child("LevelImgroot/StarBg")->Child(name);
}

void GameSuccessView::StartInit() {
    WatchAdsBaseView::StartInit();
    _adsBtnObj = _container->Child("WatchAD");
    _adsBtnObj->Get<WatchAdsButton>()->WatchEvent += Bind(this, &GameSuccessView::VideoButtonAction);
}

// Needs StartInit to have run, since that is where the button used below is found.
void GameSuccessView::Init(std::shared_ptr<GameData> gameData) {
    _gameData = std::move(gameData);
    RewardsEffect::Instance().SetRoot(EffectMgr::GetTopTransform());
    ShowLevelNumber(*Centrepiece("LevelImg/LevelTxt"), *_gameData);
    // Comes before ShowEarnings, which looks at whether the button is active to decide if the
    // coins get an item of their own.
    ShowDoubleCoinsAdsBtn();
    ShowEarnings();
    TopNodeInit();
}

void GameSuccessView::ShowDoubleCoinsAdsBtn() {
    const Goal& goal = _gameData->Goals;
    // A coin level or a gold coin goal rules the offer out, even with a video ready. Without an
    // offer the button keeps the state it had.
    if (AdData::Current().LevelCoinsAdData.CanWatchVideoAd() && !goal.IsCoinLevel && !goal.IsGoldCoinTarget &&
        LevelVideos::IsReady()) {
        _adsBtnObj->Child<Text>("WatchBtn/GoldImgroot/GoldNum")
            ->SetText(CommonUtil::NumberFormatting(_gameData->Coins()));
        _adsBtnObj->SetActive(true);
        _adsBtnObj->Get<Animation>()->Play("Ani_GetStars_MultiCoins");
    }
}

void GameSuccessView::ShowEarnings() {
    const PlayData& earned = Earnings();
    // Decides which earning stands in the centre. With the big stick there, the stars move to the
    // row of items; otherwise the star is in the centre and the sticks are in the row.
    const bool bigStick = earned.IsFirstSuccess() || !Cache::IsUnlockMainPL();
    Centrepiece("MagicStickMul")->SetActive(earned.IsFirstSuccess());
    Centrepiece("MagicStick")->SetActive(bigStick);
    Centrepiece("Star")->SetActive(!bigStick);
    Centrepiece("StarRing")->SetActive(!bigStick);

    const auto show = [&](std::string_view item, int count, bool shown) {
        Item(item)->SetActive(shown);
        Item(item)->Child<Text>("Num")->SetText(std::to_string(count));
    };
    // The button already shows the coins, so the item is hidden while the button is up. Its number
    // is set all the same, as are those of the other hidden items.
    show("GoldRoot", _gameData->Coins(), !_adsBtnObj->IsActiveSelf());
    show("StarRoot", earned.PlayStarCount, bigStick && earned.HasStarReward());
    show("MagicRoot", earned.PlayMagicStickCount, !bigStick && earned.HasMagicStickReward());
    show("EnergyRoot", earned.PlayEnergyCount, earned.HasEnergyRewards());
}

void GameSuccessView::TopNodeInit() {
    constexpr float kDrop = 500;
    const PlayData& earned = Earnings();
    const Ref<GameObject> top = Child("Top/TopNode");
    const auto bar = [&](std::string_view name, bool shown) {
        top->Child(name)->SetActive(shown);
        return top->Child(name);
    };
    RewardsEffect& rewards = RewardsEffect::Instance();
    rewards.SetCoinTopBar(bar("TopGold", earned.HasCoinReward())->Get<TopBar>());
    rewards.SetStarTopBar(bar("TopStar", earned.HasStarReward())->Get<TopBar>());
    rewards.SetMagicStickTopBar(bar("TopMagicStick", earned.HasMagicStickReward())->Get<TopBar>());
    rewards.SetEnergyTopBar(bar("TopMergeEnergy", earned.HasEnergyRewards())->Get<EnergyBar>());

    // The resting height is read before the node is moved. With a rest of 300 the bars start at
    // 800 and slide down to 300.
    const float rest = top->LocalPosition().y;
    top->SetLocalY(rest + kDrop);
    Tween::LocalMoveY(top, rest, 0.3f);
}

void GameSuccessView::PlayPopupAnimation() {
    // The base animation is not called, so the flag is set here, and WaitAnimationFinish is what
    // reports the popup as shown.
    _isShowing = true;
    SoundManager::PlayEffect(SoundEffect::GameSuccess);
    _blackMask->Get<Image>()->SetColor(Color::Bytes(0, 0, 0, 210));
    const auto prompt = _container->Child<AnimationClipController>("Continueroot");
    prompt->Play("Ani_Continue_Open", Bind(prompt, [prompt] { prompt->Play("Ani_Continue_Standby"); }));
    StartRoutine(WaitAnimationFinish());
}

Routine GameSuccessView::WaitAnimationFinish() {
    constexpr int kShines = 3;
    co_await Seconds(1.3f);
    // Called 1.3 seconds after opening. The three shines follow at 2.3, 5.3 and 8.3 seconds.
    OnShowCompleted();
    co_await Seconds(1);
    for (int shine = 0; shine < kShines; ++shine) {
        SoundManager::PlayEffect(SoundEffect::StarShine);
        co_await Seconds(3);
    }
}

void GameSuccessView::OnShowCompleted() {
    WatchAdsBaseView::OnShowCompleted();
    // A player about to be asked for a rating is spared the advertisement.
    if (!_gameData->IsMainLevel() || !PraiseHelper::LevelPassPrepare(_gameData->LevelID() + 1)) {
        AdData::Current().ShowInterstitialAds();
    }
    if (_gameData->Goals.IsGoldCoinTarget) {
        StartRoutine(WaitCoinBoxAniFinish());
    }
}

Routine GameSuccessView::WaitCoinBoxAniFinish() {
    constexpr int kCoins = 7;
    constexpr float kHop = 1.f / 6;
    // Equals the seven hops and the closing wait: 7/6 + 1/6 = 4/3 seconds, so the box reaches 0 as
    // the routine ends.
    constexpr float kPouring = 4.f / 3;
    const int boxed = _gameData->Goals.GoldCoinCount;
    const Ref<GameObject> box = _container->Child("CoinBoxRoot");
    // Holds back OnCloseClicked until the coins have been poured.
    _isShowCoinBox = true;
    box->SetActive(true);
    box->Child<Text>("Num")->SetText(std::to_string(boxed));
    box->Get<Animation>()->Play("ani_GameSuccessView_CoinBox_01");
    co_await Seconds(31.f / 60);

    box->Get<Animation>()->Play("ani_GameSuccessView_CoinBox_02");
    CountUp(box->Child<Text>("Num"), boxed, 0, kPouring);
    // Starts one hop late, when the first coin arrives. With 20 coins and 5 in the box the label
    // runs from 20 to 25; only the label changes here, not the play record.
    CountUp(Item("GoldRoot")->Child<Text>("Num"), _gameData->Coins(), _gameData->Coins() + boxed, kPouring).Delay(kHop);
    const Ref<GameObject> purse = Item("GoldRoot/Img");
    for (int i = 1; i <= kCoins; ++i) {
        const Ref<GameObject> coin = box->Child(fmt::format("Coin{}", i));
        // The midpoint, moved one unit to the left, makes the path a curve. From x = 0 to x = 4
        // the coin passes x = 1.
        const Vec3 bend = (coin->Position() + purse->Position()) * 0.5f - Vec3(1, 0, 0);
        coin->SetActive(true);
        Tween::Scale(coin, 1, kHop);
        Tween::Path(coin, {bend, purse->Position()}, kHop, PathType::CatmullRom);
        co_await Seconds(kHop);
        coin->SetActive(false);
        Instantiate("Other/GetSparks_GameSuccess", purse)->Destroy(0.3f);
    }
    co_await Seconds(kHop);
    _isShowCoinBox = false;
}

void GameSuccessView::VideoButtonAction() {
    if (!IsButtonEnable()) {
        return;
    }
    // The button's own mark says by how much.
    _multiple = 2;
    // The loop does not stop at a hit, so the lowest active mark wins: with x5 and x3 both active
    // the result is 3. With none active it stays 2.
    for (const int times : {5, 4, 3, 2}) {
        if (const auto mark = _adsBtnObj->Find(fmt::format("WatchBtn/AdPreview/x{}", times));
            mark && mark->IsActiveSelf()) {
            _multiple = times;
        }
    }
    _adsBtnObj->Get<Animation>()->Stop();
    ShowVideoAd(VideoAdUserData{VideoAdType::LvCoinsDouble});
}

bool GameSuccessView::ClaimVideoAdReward(VideoAdUserData userObject) {
    // Another scene's reward is refused before the counter, the analytics or the coins are
    // touched.
    if (userObject.AdScene != VideoAdType::LvCoinsDouble) {
        Log::Warning("GameSuccess ClaimVideoAdReward err adUserData");
        return false;
    }
    VideoAdData& counter = AdData::Current().LevelCoinsAdData;
    counter.DidWatchCompleted();
    TAManager::VideoAdCompleted({TAVideoAdScene::LevelCoinsDouble, counter.WatchedCount()});
    ShowCoinDouble();
    return WatchAdsBaseView::ClaimVideoAdReward(userObject);
}

void GameSuccessView::ShowCoinDouble() {
    const int coins = _gameData->Coins();
    const int total = _multiple * coins;
    _adsBtnObj->SetActive(false);
    TAManager::CoinsChanged({TACoinBonus::LevelCoinsDouble, total - coins});
    // The record is given the total and not the bonus: 40 coins at a multiple of 3 make 120, while
    // analytics is told of the 80 gained. The save comes before the animation, so the coins do not
    // depend on it.
    Earnings().SetMainSuccess(total);
    DataManager::SaveUserData();
    Tween::After(0.3f, Bind(this, [gold = _container->Child("Goldroot"), coins, total] {
                     // The node is looked up now but used 0.3 seconds later, when it may be gone.
                     if (gold) {
                         gold->SetActive(true);
                         gold->Get<Animation>()->Play("Ani_GetStars_MultiGold");
                         CountUp(gold->Child<Text>("GoldImgroot/GoldNum"), coins, total, 1);
                     }
                 }));
}

void GameSuccessView::OnVideoClosed() {
    WatchAdsBaseView::OnVideoClosed();
    // Takes up the animation that VideoButtonAction stopped, whether or not a reward was claimed.
    _adsBtnObj->Get<Animation>()->Play("Ani_GetStars_MultiCoins");
}

void GameSuccessView::UpdateVideoButton(bool) {
    _adsBtnObj->Get<WatchAdsButton>()->OnResetStatus();
}

void GameSuccessView::OnCloseClicked() {
    // A press during the pouring is dropped, not kept for later.
    if (IsAnimating() || _isShowCoinBox) {
        return;
    }
    _isDismissing = true;
    _container->Child<AnimationClipController>("Continueroot")->Play("Ani_Continue_Push");
    // The flights must start before the credit, since CreditEarnings clears the record that tells
    // them what to fly and how much. What comes after is display only: the earnings are already
    // saved while they are in the air.
    FlyReward();
    CreditEarnings();
    StartRoutine(LeaveWhenLanded());
}

Vec3 GameSuccessView::TakeOff(std::string_view item, const Ref<GameObject>& otherwise) const {
    // A hidden item gives no starting point. Coins then leave from the video button, which lends
    // its place even after a claimed video has hidden it.
    if (!Item(item)->IsActiveSelf()) {
        return otherwise->Position();
    }
    Tween::Scale(Item(item), 0, 0.3f);
    return Item(item)->Child("Img")->Position();
}

void GameSuccessView::FlyReward() {
    const PlayData& earned = Earnings();
    RewardsEffect& rewards = RewardsEffect::Instance();
    const auto flight = [this](Action<> onLanded = {}) -> Action<> {
        // Counted when the callback is made, not when the flight begins. Each callback must
        // therefore run exactly once, or LeaveWhenLanded would wait forever or stop waiting too
        // early.
        ++_flights;
        return Bind(this, [this, onLanded = std::move(onLanded)] {
            // The landing step runs before the count drops, so the energy bar is updated before
            // the view can leave.
            onLanded();
            --_flights;
        });
    };
    if (earned.HasCoinReward()) {
        Tween::Scale(_adsBtnObj, 0, 0.3f);
        Tween::Scale(_container->Child("Goldroot"), 0, 0.3f);
        rewards.SetFlyCoinStart(TakeOff("GoldRoot", _adsBtnObj));
        rewards.SetFlyCoinEndPos(Child("Top/TopNode/TopGold/Icon")->Position());
        rewards.PlayGameCoinFly(earned.PlayCoinCount, flight());
    }
    if (earned.HasEnergyRewards()) {
        rewards.SetFlyMergeEnergyStart(TakeOff("EnergyRoot", _container));
        rewards.FlyMergeEnergy(flight(&ShowLandedEnergy));
    }
    if (earned.HasStarReward()) {
        rewards.SetFlyStarStart(TakeOff("StarRoot", Centrepiece("Star")));
        rewards.FlyStar(flight());
    }
    if (earned.HasMagicStickReward()) {
        rewards.SetFlyMagicStickStart(TakeOff("MagicRoot", Centrepiece("MagicStick")));
        rewards.FlyMagicStick(earned.PlayMagicStickCount, flight());
    }
}

Routine GameSuccessView::LeaveWhenLanded() {
    constexpr float kAfterLanding = 0.5f;
    // With nothing earned the count is already 0, and only the half second below is left to wait.
    co_await Until([this] { return _flights == 0; });
    Tween::After(kAfterLanding, Bind(this, &GameSuccessView::Leave));
}

void GameSuccessView::Leave() {
    // The view is gone before the level goes on, so that what follows the win shows over the board, not over this.
    // The event is a copy, since leaving releases the view.
    const Event<> leave = OnDidDismiss;
    // Cuts off effects still sounding, such as the star shine, before the board is seen again.
    SoundEngine::Instance().StopEffects();
    OnDismissCompleted();
    leave.Run();
}

}  // namespace Game
