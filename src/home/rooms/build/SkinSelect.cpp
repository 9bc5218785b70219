/*
 * Runs the chooser for one task: SetTaskData fills the buttons and marks the recorded skin, a tap
 * previews another in the room, and OK or Cancel slides the chooser away. A free skin is confirmed
 * at once, while a locked one first opens an offer whose dismissal either confirms the skin or
 * brings the chooser back. IsClickOk and the view's own busy state gate the taps. The choice
 * travels in _skinId along the whole path, so SetTaskData must run before the buttons are used.
 */
#include "home/rooms/build/SkinSelect.h"

#include "app/views/AlertManager.h"
#include "assets/atlases/DynamicAtlasMgr.h"
#include "assets/sound/SoundManager.h"
#include "economy/presentation/bars/TopBar.h"
#include "economy/shop/BuyFlows.h"
#include "economy/shop/ShopView.h"
#include "engine/ui/Image.h"
#include "framework/widgets/buttons/ButtonManager.h"
#include "home/rooms/build/BuildView.h"
#include "home/rooms/data/RoomPictures.h"
#include "home/rooms/popups/VideoBuildingView.h"
#include "home/rooms/scene/RoomResources.h"

namespace Game {

void SkinSelectItem::SetData(const RoomData& room, int taskId, int skinId, bool isLockedPremium) {
    Child<Image>("Icon")->SetSprite(RoomPictures::SkinIcon(room.RoomID, taskId, skinId));
    Child("NormalFrameAds")->SetActive(isLockedPremium);
    Child<Image>("Selected")->SetAlpha(0);
}

void SkinSelectItem::SetSelect(bool isSelected) {
    constexpr float kFadeSeconds = 0.3f;
    // A quick change of mind would otherwise leave two fades pulling the same alpha in opposite
    // directions.
    _fade.Kill();
    _fade = Tween::Fade(Child<Image>("Selected"), isSelected ? 1 : 0, kFadeSeconds);
}

void SkinSelect::Awake() {
    const auto bind = [this](const Ref<GameObject>& button, Action<> action) {
        ButtonManager::AddListener(button->Get<ZDButton>(), Bind(this, [this, action = std::move(action)] {
                                       // Tested at each tap, not when the listener is added, so
                                       // this one check covers both the chooser's slide and
                                       // whatever keeps the view busy.
                                       if (!IsClickOk && View().IsButtonEnable()) {
                                           action();
                                       }
                                   }));
    };
    for (int skinId = 1; skinId <= RoomConstant::RoomSkinNum; ++skinId) {
        bind(SkinButton(skinId), Bind(this, [this, skinId] { OnSkinSelected(skinId); }));
    }
    // Both buttons share one handler, because it tests the lock itself.
    bind(Child("OK"), Bind(this, &SkinSelect::OnSkinOKClicked));
    bind(Child("OKAds"), Bind(this, &SkinSelect::OnSkinOKClicked));
    bind(Child("Cancel"), Bind(this, &SkinSelect::OnCancelClicked));
}

void SkinSelect::Expose(Fields& fields) {
    fields("WebpFiles", WebpFiles);
}

BuildView& SkinSelect::View() const {
    return *Child<BuildView>("../..");
}

bool SkinSelect::IsLockedPremium(int skinId) const {
    // Just the last skin can be locked: with three skins, 1 and 2 are free, and 3 is locked while
    // the task is an ads building whose IsUnlockVideoBuild is still false.
    return skinId == RoomConstant::RoomSkinNum && _roomData->GetRoomConfig().IsAdsBuilding(_taskId) &&
           !_roomData->GetTaskData(_taskId)->IsUnlockVideoBuild;
}

void SkinSelect::SetTaskData(RoomData& room, int taskId, bool rebuilding) {
    _roomData = &room;
    _taskId = taskId;
    for (int skinId = 1; skinId <= RoomConstant::RoomSkinNum; ++skinId) {
        SkinButton(skinId)->Get<SkinSelectItem>()->SetData(room, taskId, skinId, IsLockedPremium(skinId));
    }
    ShowSelection(room.GetSlotData(taskId)->SelectedSkinID);
    Child("Cancel")->SetActive(rebuilding);
}

void SkinSelect::OnSkinSelected(int skinId) {
    if (skinId != _skinId) {
        ShowSelection(skinId);
        RoomResources::Current()->SelectNodeSkin(_taskId, skinId);
    }
}

void SkinSelect::SelectByIndex(int index) {
    if (index < 0 || index >= RoomConstant::RoomSkinNum) {
        return;
    }
    _skinId = index + 1;
    for (int each = 1; each <= RoomConstant::RoomSkinNum; ++each) {
        SkinButton(each)->Get<SkinSelectItem>()->SetSelect(each == _skinId);
    }
}

void SkinSelect::RemoveWebpTexture() {
    DynamicAtlas& atlas = DynamicAtlasMgr::Instance().GetDynamicAtlasByType(DynamicAtlasType::View);
    for (const auto& [name, asset] : WebpFiles) {
        atlas.RemoveTexture(name, false);
    }
    atlas.ApplyTexture();
}

void SkinSelect::ShowSelection(int skinId) {
    _skinId = skinId;
    SelectByIndex(skinId - 1);
    Child("OK")->SetActive(!IsLockedPremium(skinId));
    Child("OKAds")->SetActive(IsLockedPremium(skinId));
}

void SkinSelect::HideChooser() {
    IsClickOk = true;
    View().PlayHideSkinView(Bind(this, [this] { IsClickOk = false; }));
}

void SkinSelect::OnSkinOKClicked() {
    // Hiding comes first, for a locked skin too, so the ways back from the offer have to show the
    // chooser again.
    HideChooser();
    IsLockedPremium(_skinId) ? PopVideoBuildView() : Confirm();
}

void SkinSelect::PopVideoBuildView() {
    const auto offer = AlertManager::Instance().PopView<VideoBuildingView>(AlertType::VideoBuilding);
    // Without a popup there is no dismissal to wait for, so the chooser is brought back here.
    if (!offer) {
        View().PlayShowSkinView();
        return;
    }
    offer->SetTaskData(*_roomData->GetTaskData(_taskId));
    offer->OnBuyBuildAction.Add(Bind(this, [this] {
        // This is the flag that IsLockedPremium reads, so the dismissal handler below then goes on
        // to Confirm instead of the chooser.
        _roomData->GetTaskData(_taskId)->IsUnlockVideoBuild = true;
        _roomData->Save();
    }));
    offer->OnOpenShopAction.Add(Bind(this, [this, offer] {
        // Cleared so that the offer's dismissal neither confirms the skin nor shows the chooser
        // once the shop takes over. PopVideoBuildView is the shop's callback instead, and makes a
        // new offer with its own listeners.
        offer->OnAlertDidDismiss.Clear();
        // Free coins won in this shop jump into the premium popup's own coin bar.
        if (const Ref<ShopView> shop =
                BuyFlows::OpenShop(TAPayScene::PremiumSlot, Bind(this, &SkinSelect::PopVideoBuildView))) {
            shop->SetFromAlert(offer->Child<TopBar>("Top/TopNode/TopGold"));
        }
    }));
    offer->OnAlertDidDismiss.Add(
        Bind(this, [this](BaseView*) { IsLockedPremium(_skinId) ? View().PlayShowSkinView() : Confirm(); }));
}

void SkinSelect::Confirm() const {
    SoundManager::PlayEffect(SoundEffect::BuildSlot);
    RoomResources::Current()->ConfirmSkin(_taskId, _skinId);
    View().OnConfirmSkin(_skinId);
}

void SkinSelect::OnCancelClicked() {
    // This method is public, so it can be reached without passing the check made in Awake.
    if (IsClickOk) {
        return;
    }
    const int builtSkin = _roomData->GetSlotData(_taskId)->SelectedSkinID;
    HideChooser();
    // The preview may stand on another skin, so the room goes back to the recorded one before
    // unused nodes are dropped.
    RoomResources::Current()->SelectNodeSkin(_taskId, builtSkin);
    RoomResources::Current()->DestoryUnusedNode(_taskId);
    if (OnQuitSelecting) {
        OnQuitSelecting();
    }
}

}  // namespace Game
