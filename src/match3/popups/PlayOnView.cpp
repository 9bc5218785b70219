/*
 * Runs the offer to continue a level. Init picks a tier by the number of continues already taken,
 * then shows either the video offer or the coin offer, with a strip of packs on sale below. Coins
 * are taken and saved here, while the moves and boosters go out through events to the level. A
 * choice ends in the dismiss animation, or in a direct close when the shop or the extra moves view
 * takes over.
 */
#include "match3/popups/PlayOnView.h"

#include "app/config/ConfigManager.h"
#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/util/CommonUtil.h"
#include "app/util/Highlight.h"
#include "app/views/AlertManager.h"
#include "app/views/EventSystemHelper.h"
#include "economy/presentation/props/PropFactory.h"
#include "economy/wallet/BagData.h"
#include "engine/ui/Image.h"
#include "framework/language/ZDLocalizedString.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "framework/widgets/scrolling/FlexiblePageViewController.h"
#include "framework/widgets/text/ZDLocalizedText.h"
#include "match3/popups/DetainmentTip.h"
#include "match3/popups/ExtraMovesViews.h"
#include "match3/popups/PlayOnConfig.h"
#include "match3/scene/LevelLooks.h"
#include "match3/scene/LevelVideos.h"
#include "match3/scene/panels/GoalsNode.h"
#include "services/ads/AdData.h"
#include "services/ads/views/WatchAdsButton.h"
#include "services/analytics/TAManager.h"

namespace Game {

namespace {
constexpr std::string_view kStrip = "Container/PlayOnItemScrollView";
}

void PlayOnView::StartInit() {
    SellingView::StartInit();
    BindButton("Top/TopNode/TopGold", Bind(this, &PlayOnView::OpenShop));
    BindButton("Container/GoldPlayOnRoot/PlayOnBtn2", Bind(this, &PlayOnView::PlayOnAction));
    // The assignment is meant. Without this node _videoPart stays null, which also rules out the
    // video offer in IsVideoOffered.
    if ((_videoPart = Find("Container/AdsPlayOnRoot"))) {
        // The video part has its own coin button because the coin part is hidden while a video is
        // offered. Both run the same purchase.
        BindButton("Container/AdsPlayOnRoot/BuyBtn", Bind(this, &PlayOnView::PlayOnAction));
        _videoPart->Child<WatchAdsButton>("WatchAD")->WatchEvent += Bind(this, &PlayOnView::VideoButtonAction);
    }
}

void PlayOnView::Init(std::shared_ptr<GameData> gameData, PlayOnUIType layout) {
    _gameData = std::move(gameData);
    _layout = layout;
    // A music hall round reports its purchases apart from those of the main levels.
    const bool isRound = _gameData->Level.Type == LevelType::TreasureChallenge;
    Init({isRound ? TAPayScene::TCPlayOn : TAPayScene::PlayOn, *_gameData});
    // The first offer (PlayOnCount 0) uses tier 1. From the fifth on the tier stays 5: with
    // PlayOnCount 7, min(8, 5) = 5. A tier missing from the table gives null, and the coin part
    // then stays hidden.
    _tier = ConfigManager::GetConfig<PlayOnConfig>().GetItemConfig(
        std::min(_gameData->PlayOnCount + 1, PlayOnConfig::kLastTier));

    const auto goals = Child<GoalsNode>("Container/GoalBg/Goals");
    goals->Init(_gameData->Goals);
    goals->HideFinishGoal(_gameData->Goals);
    Child("Container/GoldPlayOnRoot")->SetActive(_tier && !IsVideoOffered());
    if (IsVideoOffered()) {
        ShowVideoOffer();
    } else if (_tier) {
        ShowCoinOffer();
    }
    Child(kStrip)->SetActive(JudgeShowDownBuyItem());
    // The strip's rectangle is laid before it shows, so the page view hears of no change and is told here.
    Child<FlexiblePageViewController>(kStrip)->OnRectTransformDimensionsChange();
    ShowHeadline();
}

void PlayOnView::OnEnable() {
    SellingView::OnEnable();
    ZDEventCenter::Instance().AddListener(DataConstant::CustomEvent_UpdatedLanguage,
                                          Bind(this, &PlayOnView::ShowHeadline));
}

void PlayOnView::OnDisable() {
    // Drops the listeners that JudgeShowDownBuyItem added for the packs, along with the language
    // one.
    ZDEventCenter::Instance().RemoveListeners(*this);
    SellingView::OnDisable();
}

// Called by Init and again when the language changes. The old layout, or a missing tier, keeps the
// template's text.
void PlayOnView::ShowHeadline() {
    if (_layout == PlayOnUIType::New && _tier) {
        const std::string pattern = ZDLocalizedString::Localized("PlayOn.AddMove", "PlayOnText/PlayOnText.xml");
        Child<ZDLocalizedText>("Container/Text")
            ->SetText(Highlighted(Strings::Format(pattern, _tier->Moves), "#EA4412"));
    }
}

// Only the first continue can be had for a video. The null test comes first, so layouts without
// the part never ask about ads.
bool PlayOnView::IsVideoOffered() const {
    return _videoPart && _gameData->PlayOnCount == 0 && LevelVideos::IsReady() &&
           LevelVideos::PlayOnCounter(*_gameData).CanWatchVideoAd();
}

void PlayOnView::ShowVideoOffer() {
    const bool once = LevelVideos::IsOncePlayOn(*_gameData);
    // The new layout keeps the reward lists inside the watch button, the old one directly under
    // the video part.
    const Ref<GameObject> lines = _layout == PlayOnUIType::New ? _videoPart->Child("WatchAD/WatchBtn") : _videoPart;
    _videoPart->SetActive(true);
    lines->Child("RewardsListAdsOnce")->SetActive(once);
    lines->Child("RewardsListAds")->SetActive(!once);
    _videoPart->Child<Text>("BuyBtn/CoinsNum")->SetText(_tier ? CommonUtil::NumberFormatting(_tier->Coins) : "");
}

void PlayOnView::ShowCoinOffer() {
    const Ref<GameObject> rewards = Child("Container/GoldPlayOnRoot/RewardsList");
    Child<Text>("Container/GoldPlayOnRoot/PlayOnBtn2/CoinsNum")->SetText(CommonUtil::NumberFormatting(_tier->Coins));
    // The picture is found by the number of moves: 10 moves look for "AddBall/10Ball". A number
    // without its own picture shows the one for 5.
    const Ref<GameObject> ball = rewards->Find(fmt::format("AddBall/{}Ball", _tier->Moves));
    (ball ? ball : rewards->Child("AddBall/5Ball"))->SetActive(true);
    rewards->Child("AddImg")->SetActive(!_tier->Boosters.empty());
    // One icon per entry, so two bombs show as two icons. The prop is found by the booster's enum
    // name, and a name PropID lacks falls back to RowCol.
    for (const PlayOnBoosterType booster : _tier->Boosters) {
        const PropID prop = ParseEnum<PropID>(EnumName(booster)).value_or(PropID::RowCol);
        Instantiate("Alert/Common/PropInPlayOn", rewards)
            ->Child<Image>("Icon")
            ->SetSprite(PropFactory::GetPropWebpSprite(prop));
    }
}

// Builds widgets as well as answering, so each call adds to the strip and to _packs. A pack is
// passed over if it is not on sale or its widget comes back null.
bool PlayOnView::JudgeShowDownBuyItem() {
    for (const PlayOnPack& pack : Global<PlayOnPacks>()) {
        if (const auto widget = pack.IsOnSale() ? AddPlayOnBuyItem(pack.Name) : nullptr) {
            // The action is copied into the handler, as the loop's reference to the pack is gone
            // by the time of a tap.
            widget->Child<ZDButton>("BuyBtn")->OnClickedEvent += Bind(this, [this, buy = pack.Buy] { buy(*this); });
            pack.Refresh(*widget);
            _packs.emplace_back(pack, widget);
            if (!pack.FinishEvent.empty()) {
                // The sale is asked about again when the event comes, so the widget follows its
                // state at that moment and not the one it was built with.
                ZDEventCenter::Instance().AddListener(pack.FinishEvent, Bind(this, [widget, isOnSale = pack.IsOnSale] {
                                                          if (widget) {
                                                              widget->SetActive(isOnSale());
                                                          }
                                                      }));
            }
        }
    }
    return !_packs.empty();
}

Ref<GameObject> PlayOnView::AddPlayOnBuyItem(const std::string& name) {
    return Instantiate("ShopItems/" + name, Child(kStrip)->Child("Viewport/Content"));
}

void PlayOnView::RequestPricesCompleted() {
    for (const auto& [pack, widget] : _packs) {
        pack.Refresh(*widget);
    }
}

void PlayOnView::PlayOnAction() {
    if (!_tier) {
        return;
    }
    // A failed payment leads to the shop, and nothing below runs: no save, no report, no moves.
    if (!DataManager::GetBagData().Sub(PropID::Gold, _tier->Coins)) {
        OpenShop();
        return;
    }
    DataManager::SaveUserData();
    // Each tier reports as its own kind of spending, counted up from PlayOn1: tier 3 gives PlayOn1
    // + 2. The enum's values must therefore run on in tier order.
    const int rung = ToInt(TACoinConsume::PlayOn1) + _tier->ID - 1;
    TAManager::CoinsChanged({static_cast<TACoinConsume>(rung), _tier->Coins});
    OnPlayOnDidPlayOn.Run(_tier->Moves, _tier->Boosters, _tier->Coins);
    PlayDismissAnimaton();
}

void PlayOnView::OpenShop() {
    // Closes at once, without the animation, so the view is finished before a listener opens the
    // shop.
    OnDismissCompleted();
    OnOpenShopAction.Run();
}

void PlayOnView::VideoButtonAction() {
    // The playing mark is set only if the ad was really started. ClaimVideoAdReward clears it.
    if (IsButtonEnable() && ShowVideoAd(VideoAdUserData{VideoAdType::PlayOn})) {
        LevelVideos::MarkPlaying(true);
    }
}

bool PlayOnView::ClaimVideoAdReward(VideoAdUserData userObject) {
    constexpr float kGrantDelay = 0.5f;
    LevelVideos::MarkPlaying(false);
    if (userObject.AdScene != VideoAdType::PlayOn) {
        Log::Warning("PlayOnView ClaimVideoAdReward err adUserData");
        return false;
    }
    // Touches stay off for the half second until GrantVideo turns them on again, so no tap can buy
    // or close in between.
    EventSystemHelper::SetTouchEnable(false);
    Tween::After(kGrantDelay, Bind(this, &PlayOnView::GrantVideo));
    return SellingView::ClaimVideoAdReward(userObject);
}

// Pays out the watched video in one of two ways. If the level allows a single video, three moves
// are given at once; otherwise the extra moves view takes over. The same flag picks the counter
// and the analytics scene, so these must change together.
void PlayOnView::GrantVideo() {
    constexpr int kMoves = 3;
    EventSystemHelper::SetTouchEnable(true);
    const bool once = LevelVideos::IsOncePlayOn(*_gameData);
    VideoAdData& counter = once ? LevelVideos::PlayOnCounter(*_gameData) : LevelVideos::ExtraMovesCounter(*_gameData);
    counter.DidWatchCompleted();
    LevelVideos::ReportCompleted(*_gameData, once ? TAVideoAdScene::PlayOn : TAVideoAdScene::PlayOn_1,
                                 counter.WatchedCount());

    // No view, whether unwanted or not opened, leads to the plain three moves below, so the player
    // gets something either way.
    if (const auto view = once ? nullptr : AlertManager::Instance().PopView<ExtraMovesViews>(SeriesType())) {
        view->Init(_gameData);
        // The new view gets this view's listeners, so the level hears of the moves from there.
        // They must be passed on before this view closes.
        view->OnPlayOnDidWatchAd = OnPlayOnDidWatchAd;
        OnDismissCompleted();
    } else {
        OnPlayOnDidWatchAd.Run(kMoves, {});
        PlayDismissAnimaton();
    }
}

AlertType PlayOnView::SeriesType() const {
    using enum AlertType;
    if (_layout == PlayOnUIType::Old) {
        return ByDifficulty(*_gameData, ExtraMovesView, ExtraMovesViewHard, ExtraMovesViewSuperHard);
    }
    // In the new layout a first try comes before difficulty: a hard level tried for the first time
    // gets NewExtraMovesViewFirst. The old layout goes by difficulty alone.
    return IsFirstTry(*_gameData)
               ? NewExtraMovesViewFirst
               : ByDifficulty(*_gameData, NewExtraMovesView, NewExtraMovesViewHard, NewExtraMovesViewSuperHard);
}

void PlayOnView::UpdateVideoButton(bool) {
    if (_videoPart) {
        _videoPart->Child<WatchAdsButton>("WatchAD")->OnResetStatus();
    }
}

void PlayOnView::OnCloseClicked() {
    if (IsAnimating()) {
        return;
    }
    // The tip may take this tap to hold the player back; the text and goals then make room for it
    // and the offer stays open. Once TryShow declines, the tap counts as giving up.
    if (_container->Child<DetainmentTip>("DetainmentTip")->TryShow()) {
        _container->Child("Text")->SetActive(false);
        _container->Child("GoalBg")->SetActive(false);
        return;
    }
    PlayDismissAnimaton();
    OnPlayOnDidGiveUp.Run();
}

bool PlayOnView::OnKeyBackClicked() {
    if (!IsAnimating()) {
        PlayDismissAnimaton();
        // Unlike the close button, the back key skips the tip and raises its own event, and only
        // after the view has been dismissed. During an animation the press does nothing, but is
        // still reported as handled.
        OnAlertDidDismiss += Bind(this, [this] { OnPlayOnKeyBack.Run(); });
    }
    return true;
}

void PlayOnView::PlayPopupAnimation() {
    // The top bars are placed under the popup before the gold bar slides in; PlayDismissAnimaton
    // slides it out again.
    PlaceTopBarsUnderPopup();
    TopGoldMoveIn();
    SellingView::PlayPopupAnimation();
}

void PlayOnView::PlayDismissAnimaton() {
    TopGoldMoveOut();
    SellingView::PlayDismissAnimaton();
}

}  // namespace Game
