/*
 * Shows the player's name and avatar, three switches, and buttons that lead to further popups.
 * StartInit gives each switch its stored state and a handler, which writes the setting, saves it
 * and then calls for the matching sound, music or vibration. The name and avatar are read afresh
 * from the profile at the start, on their events and when the page is enabled again.
 */
#include "home/settings/SettingView.h"

#include "app/data/AppSettings.h"
#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/ProfileData.h"
#include "app/data/UserData.h"
#include "app/startup/ApplicationHelper.h"
#include "app/util/HapticHelper.h"
#include "app/views/AlertManager.h"
#include "assets/sound/SoundManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/platform/ZDAppHelper.h"
#include "framework/runtime/ZDEventCenter.h"
#include "home/avatars/PlayerAvatarHelper.h"
#include "home/scene/MainScene.h"
#include "home/settings/OnOffBar.h"

namespace Game {

namespace {

// The setting is stored before the effect is asked for, so whatever reads it on the way finds the
// new state.
void OnSoundChange(bool isOn) {
    DataManager::SharedAppSettings().SetIsEffectSoundOn(isOn);
    DataManager::SaveAppData();
    SoundManager::PlayEffect(SoundEffect::Button);
}

void OnMusicChange(bool isOn) {
    DataManager::SharedAppSettings().SetIsBackgroundSoundOn(isOn);
    DataManager::SaveAppData();
    MainScene::PlayMusic(false);
}

void OnHapticChange(bool isOn) {
    DataManager::SharedAppSettings().SetIsHapticOccurredOn(isOn);
    DataManager::SaveAppData();
    HapticHelper::Vibrate(ZDHapticStyle::Button);
}

// Pairs each button's path with the popup it opens. Two paths lead to NameView, so a name can be
// changed from either.
constexpr std::pair<const char*, AlertType> kPopupButtons[] = {
    {"LanguageBtn", AlertType::LanuageView},       {"AboutUsBtn", AlertType::AboutUsView},
    {"AvatarBg/AvatarImg", AlertType::AvatarView}, {"AvatarBg/NameBg", AlertType::NameView},
    {"AvatarBg/NameBtn", AlertType::NameView},
};

}  // namespace

void SettingView::StartInit() {
    BaseView::StartInit();
    const AppSettings& settings = DataManager::SharedAppSettings();
    BindSwitch("SoundBg/OnOffSound", settings.IsEffectSoundOn(), &OnSoundChange);
    BindSwitch("SoundBg/OnOffMusic", settings.IsBackgroundSoundOn(), &OnMusicChange);
    BindSwitch("SoundBg/OnOffVibration", settings.IsHapticOccurredOn(), &OnHapticChange);
    for (const auto& [path, popup] : kPopupButtons) {
        // The action holds a copy of the popup's type and no pointer to this view, unlike the
        // listeners below.
        BindButton(path, SelfContained([popup] { AlertManager::Instance().PopView(popup); }));
    }
    BindButton("ContactUsBtn", &ApplicationHelper::ShowContactEmail);
    ZDEventCenter::Instance().AddListener(DataConstant::UpdateName, Bind(this, &SettingView::ChangePlayerName));
    ZDEventCenter::Instance().AddListener(DataConstant::UpdateAvatar, Bind(this, &SettingView::ChangePlayerAvatar));
    // The events tell of later changes, so the first drawing is made here.
    ChangePlayerName();
    ChangePlayerAvatar();
    Child<Text>("Version")->SetText(ZDAppHelper::AppVersion());
}

// A name or an avatar changed while the page was away shows as soon as it is back.
void SettingView::OnEnable() {
    BaseView::OnEnable();
    // Before `_isInited` is set there is nothing to refresh, as StartInit draws both itself.
    if (_isInited) {
        ChangePlayerName();
        ChangePlayerAvatar();
    }
}

void SettingView::OnDestroy() {
    // The listeners from StartInit are registered under this object and must be gone before it is.
    ZDEventCenter::Instance().RemoveListeners(*this);
    BaseView::OnDestroy();
}

void SettingView::BindSwitch(std::string_view path, bool isOn, Action<bool> onChange) {
    // A path without a switch is passed over. The handler is assigned and not added, so a second
    // binding would replace the first.
    if (const auto bar = Find<OnOffBar>(path)) {
        bar->SetOnOff(isOn);
        bar->OnChange = std::move(onChange);
    }
}

void SettingView::ChangePlayerName() {
    constexpr int kShortName = 8;
    constexpr int kShortNameFontSize = 60;
    constexpr int kLongNameFontSize = 50;
    const std::string name = DataManager::CurrentUser().GetProfileData().GetPlayerName();
    const Ref<Text> label = Child<Text>("AvatarBg/NameBg/Text");
    label->SetText(name);
    // Length is counted in UTF-16 units: a name of 7 gets size 60, and one of 8 or 9 gets 50.
    label->SetFontSize(Strings::Utf16Length(name) < kShortName ? kShortNameFontSize : kLongNameFontSize);
    Child("AvatarBg/NameBg/Placeholder")->SetActive(name.empty());
}

void SettingView::ChangePlayerAvatar() {
    const ProfileData& profile = DataManager::CurrentUser().GetProfileData();
    Child<Image>("AvatarBg/AvatarImg")->SetSprite(PlayerAvatarHelper::AvatarSprite(profile.GetPlayerAvatar()));
    Child<Image>("AvatarBg/AvatarImg/AvatarFrame")
        ->SetSprite(PlayerAvatarHelper::FrameSprite(profile.GetPlayerFrame()));
}

}  // namespace Game
