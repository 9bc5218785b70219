/*
 * Connects a toggle to one of the player's settings through a pair of member functions, so that
 * sound, music and vibration share the same code. The toggle takes its first position from the
 * stored setting, and each tap flips that setting and saves it. Music adds a second handler that
 * starts or stops the background track.
 */
#include "match3/scene/panels/SoundSwitches.h"

#include "app/data/AppSettings.h"
#include "app/data/DataManager.h"
#include "assets/sound/SoundManager.h"
#include "framework/widgets/buttons/ZDToggleButton.h"
#include "services/ads/AdManager.h"

namespace Game::SoundSwitches {

namespace {

void BindSetting(ZDToggleButton& toggle, bool (AppSettings::*get)() const, void (AppSettings::*set)(bool)) {
    toggle.SetIsOn((DataManager::SharedAppSettings().*get)());
    toggle.Init();
    // The new value comes from the stored setting, not from the toggle's own position. The
    // settings are fetched again on each tap, so the handler holds no reference to them.
    toggle.OnClickedEvent += SelfContained([get, set] {
        AppSettings& settings = DataManager::SharedAppSettings();
        (settings.*set)(!(settings.*get)());
        DataManager::SaveAppData();
    });
}

void FollowMusicSetting() {
    const bool isOn = DataManager::SharedAppSettings().IsBackgroundSoundOn();
    AdManager::Instance().SetIsMute(isOn);
    if (isOn) {
        SoundManager::PlayGameBackground(false);
    } else {
        SoundManager::StopBackground();
    }
}

}  // namespace

void BindSound(ZDToggleButton& toggle) {
    BindSetting(toggle, &AppSettings::IsEffectSoundOn, &AppSettings::SetIsEffectSoundOn);
}

void BindMusic(ZDToggleButton& toggle) {
    BindSetting(toggle, &AppSettings::IsBackgroundSoundOn, &AppSettings::SetIsBackgroundSoundOn);
    // Added after the handler that flips the setting, because this one reads the new value.
    toggle.OnClickedEvent += &FollowMusicSetting;
}

void BindVibration(ZDToggleButton& toggle) {
    BindSetting(toggle, &AppSettings::IsHapticOccurredOn, &AppSettings::SetIsHapticOccurredOn);
}

}  // namespace Game::SoundSwitches
