/*
 * Runs the unfolding and folding of the settings strip and the wiring of its four buttons.
 * `Create` only loads and wires it; `Show` has to be called for the animation. Taps are shut out
 * while the strip moves in either direction, and after `Dismiss` they stay shut out until the node
 * is destroyed.
 */
#include "match3/scene/panels/GameSettings.h"

#include "engine/ui/Image.h"
#include "framework/widgets/animation/AnimationExtensions.h"
#include "framework/widgets/buttons/ZDToggleButton.h"
#include "match3/scene/panels/SoundSwitches.h"

namespace Game {

namespace {
/// In the order in which they unfold.
constexpr std::array kButtons = {"SettingsButton", "SoundButton", "MusicButton", "QuitButton"};
}  // namespace

Ref<GameSettings> GameSettings::Create() {
    const auto settings = Instantiate<GameSettings>("GameScene/GameSettings");
    settings->Init();
    return settings;
}

void GameSettings::Init() {
    SoundSwitches::BindSound(*Child<ZDToggleButton>("SoundButton"));
    SoundSwitches::BindMusic(*Child<ZDToggleButton>("MusicButton"));
    for (const auto& [path, tag] :
         {std::pair("SettingsButton", ButtonTag::Settings), {"QuitButton", ButtonTag::Quit}}) {
        // The action is read at the moment of the tap, so the owner may set it after `Create` has
        // returned.
        Child<ZDButton>(path)->OnClickedEvent += Bind(this, [this, tag] { OnClickSettingsEvent(tag); });
    }
}

void GameSettings::Show() {
    constexpr float kSeconds = 0.3f;
    constexpr float kStagger = 0.04f;
    const auto background = Child<Image>("SettingsBg");
    SetEnabled(false);
    background->Node().SetLocalScale({0.3f, 1});
    background->SetAlpha(0);
    // Stops an earlier run, which would otherwise animate the same background and switch the
    // buttons on too soon.
    _showSequence.Kill();
    _showSequence = Tween::Sequence(this)
                        .Unscaled()
                        .Append(Tween::ScaleX(background, 1, kSeconds).Ease(Ease::OutBack))
                        .Join(Tween::Fade(background, 1, kSeconds).Ease(Ease::OutSine))
                        .OnComplete(Bind(this, [this] { SetEnabled(true); }));
    for (int i = 0; const char* path : kButtons) {
        // The delays come to 0, 0.04, 0.08 and 0.12 seconds.
        AnimationExtensions::DelayShowAction(*Child<ZDNode>(path), kStagger * i++);
    }
}

void GameSettings::Dismiss() {
    constexpr float kSeconds = 0.2f;
    constexpr float kStagger = 0.03f;
    constexpr float kGoneSeconds = 0.19f;
    const auto background = Child<Image>("SettingsBg");
    SetEnabled(false);
    // A show still in progress must end here, or its completion would enable the buttons in the
    // middle of the fold.
    _showSequence.Kill();
    const Tween fold = Tween::Sequence(this)
                           .Unscaled()
                           .Append(Tween::ScaleX(background, 0.4f, kSeconds).Ease(Ease::OutSine))
                           .Join(Tween::Fade(background, 0, kSeconds).Ease(Ease::OutSine))
                           .InsertCallback(kGoneSeconds, Bind(this, [this] { Node().Destroy(); }));
    // Counts down, so the strip empties in reverse: the quit button goes at 0 seconds, music at
    // 0.03, sound at 0.06 and settings at 0.09, all before the node is destroyed at 0.19.
    for (int i = std::ssize(kButtons); const char* path : kButtons) {
        fold.InsertCallback(kStagger * --i, Bind(this, [this, path] { Child(path)->SetActive(false); }));
    }
}

void GameSettings::SetEnabled(bool enabled) {
    for (const char* path : kButtons) {
        Child<ZDButton>(path)->SetEnabled(enabled);
    }
}

}  // namespace Game
