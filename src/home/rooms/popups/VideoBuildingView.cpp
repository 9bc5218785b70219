/*
 * Offers the third skin of a task for coins or for a watched video. SetTaskData must come first,
 * since it sets the price and the picture. Both ways of paying end in OnBuyBuildAction and a
 * close; too few coins or a tap on the gold bar raise OnOpenShopAction instead. The view is
 * recycled, so its price and listeners are dropped between uses.
 */
#include "home/rooms/popups/VideoBuildingView.h"

#include "app/data/DataManager.h"
#include "app/views/EventSystemHelper.h"
#include "economy/wallet/BagData.h"
#include "engine/ui/Image.h"
#include "home/rooms/data/RoomData.h"
#include "home/rooms/data/RoomPictures.h"
#include "services/ads/views/WatchAdsButton.h"
#include "services/analytics/TAManager.h"

namespace Game {

namespace {

constexpr std::string_view kWatchButton = "Container/WatchAD";

}  // namespace

void VideoBuildingView::StartInit() {
    WatchAdsBaseView::StartInit();
    Child<WatchAdsButton>(kWatchButton)->WatchEvent.Add(Bind(this, &VideoBuildingView::VideoButtonAction));
    BindButton("Container/BuyBtn", Bind(this, &VideoBuildingView::OnBuyClicked));
    BindButton("Top/TopNode/TopGold", Bind(this, &VideoBuildingView::OnClickGoldBar));
}

void VideoBuildingView::SetTaskData(const TaskData& task) {
    const RoomData& room = DataManager::GetMainCurRoom();
    _price = room.GetRoomConfig().GetSkin3Cost(task.TaskID);
    Child<Text>("Container/BuyBtn/BtnText")->SetText(std::to_string(_price));
    Child<Image>("Container/Skin")->SetSprite(RoomPictures::Skin(room.RoomID, task.TaskID, RoomConstant::RoomSkinNum));
}

void VideoBuildingView::PlayPopupAnimation() {
    _popupStyle = PopupStyle::Bounce;
    TopGoldMoveIn();
    WatchAdsBaseView::PlayPopupAnimation();
}

void VideoBuildingView::PlayDismissAnimaton() {
    // The gold bar leaves only when the dismissal really starts, so the two stay in step.
    if (!IsAnimating()) {
        TopGoldMoveOut();
        WatchAdsBaseView::PlayDismissAnimaton();
    }
}

void VideoBuildingView::OnRecycle() {
    // A zero price makes OnBuyClicked do nothing until SetTaskData has set a new one.
    _price = 0;
    // Listeners belong to one use; left in place, they would run again for the next task.
    OnBuyBuildAction.Clear();
    OnOpenShopAction.Clear();
}

// The view is closing from here on, so a second press does nothing.
void VideoBuildingView::OnBuyClicked() {
    if (_price == 0) {
        return;
    }
    // The coins are taken and saved before the listeners build anything. If Sub refuses, nothing
    // is saved and the shop is asked for.
    if (DataManager::GetBagData().Sub(PropID::Gold, _price)) {
        DataManager::SaveUserData();
        TAManager::CoinsChanged({TACoinConsume::PremiumSlot, _price});
        OnBuyBuildAction.Run();
    } else {
        OnOpenShopAction.Run();
    }
    OnCloseClicked();
}

void VideoBuildingView::OnClickGoldBar() {
    OnOpenShopAction.Run();
    // This calls the base dismissal directly, passing over the override above, so TopGoldMoveOut
    // is not called on the way to the shop.
    _popupStyle = PopupStyle::None;
    WatchAdsBaseView::PlayDismissAnimaton();
}

void VideoBuildingView::VideoButtonAction() {
    if (IsButtonEnable()) {
        ShowVideoAd({VideoAdType::PremiumSlot});
    }
}

bool VideoBuildingView::ClaimVideoAdReward(VideoAdUserData userObject) {
    // Rewards of other scenes are refused before anything is reported or granted.
    if (userObject.AdScene == VideoAdType::None) {
        Log::Error("VideoBuilding ClaimVideoAdReward not userObject");
        return false;
    }
    if (userObject.AdScene != VideoAdType::PremiumSlot) {
        Log::Warning("VideoBuilding ClaimVideoAdReward err adUserData");
        return false;
    }
    TAEventVideoAd watched(TAVideoAdScene::PremiumSlot, 1);
    watched.SetRoomID(DataManager::GetMainCurRoom().RoomID);
    TAManager::VideoAdCompleted(watched);
    Log::Info("ClaimVideoAdReward.PremiumSlot");
    // The grant is only started here: the base view's answer goes back while the build is still
    // waiting out its pause.
    StartRoutine(GrantAfterVideo());
    return WatchAdsBaseView::ClaimVideoAdReward(userObject);
}

Routine VideoBuildingView::GrantAfterVideo() {
    constexpr float kPauseSeconds = 0.5f;
    // With touch off during the pause, the player cannot buy or close the view before the grant
    // arrives. Each switch-off needs the switch-on below, or the screen would stay deaf.
    EventSystemHelper::SetTouchEnable(false);
    co_await Seconds(kPauseSeconds);
    EventSystemHelper::SetTouchEnable(true);
    OnBuyBuildAction.Run();
    OnCloseClicked();
}

// The flag is ignored, as the button works out its own state.
void VideoBuildingView::UpdateVideoButton(bool) {
    Child<WatchAdsButton>(kWatchButton)->OnResetStatus();
}

}  // namespace Game
