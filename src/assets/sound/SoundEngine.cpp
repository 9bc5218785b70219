/*
 * Plays music on one audio source and effects on another, so that stopping or fading the music
 * leaves the effects alone. A fade is only recorded when asked for; Update then carries it out
 * frame by frame, lowering the old piece to silence, starting the new one at volume 0 and raising
 * it. Both direct starts and fades go through StartMusic, which finds the clip. The player's
 * switches are read when a sound is requested or a faded piece starts.
 */
#include "assets/sound/SoundEngine.h"

#include "app/data/AppSettings.h"
#include "app/data/DataManager.h"
#include "assets/ResManager.h"
#include "assets/sound/SoundManager.h"
#include "framework/util/ZDMath.h"

namespace Game {
namespace {

bool IsMusicOn() {
    return DataManager::SharedAppSettings().IsBackgroundSoundOn();
}

// Lands exactly on the target once it is within one step: 0.99 toward 1 by 0.02 gives 1, not 1.01.
// Update relies on this when it compares volumes with ==. The step must not be negative, or the
// clamp bounds would cross.
float StepToward(float value, float target, float step) {
    return std::clamp(target, value - step, value + step);
}

Routine CallLater(Action<> callback, float seconds, bool realtime) {
    co_await (realtime ? RealSeconds(seconds) : Seconds(seconds));
    callback();
}

}  // namespace

void SoundEngine::End() {
    if (IsValid()) {
        Instance().Node().DestroyNow();
    }
}

void SoundEngine::Awake() {
    _backgroundSound = Node().Add<AudioSource>();
    _effectSound = Node().Add<AudioSource>();
}

void SoundEngine::PlayBackground(SoundBackground background, bool isLoop, float volume) {
    if (background == SoundBackground::None) {
        StopBackground();
        return;
    }
    // The source is asked too, because a piece that does not loop stays current after it ends and
    // may be started again.
    const bool isPlayingAlready = background == _currentBackground && _backgroundSound->IsPlaying();
    if (IsMusicOn() && !isPlayingAlready && StartMusic(background, isLoop, volume)) {
        StopFadingSound();
    }
}

void SoundEngine::StopBackground() {
    // With no current piece and a fade still pending, the next Update would start the fade's
    // target.
    StopFadingSound();
    _currentBackground = SoundBackground::None;
    _backgroundSound->Stop();
}

void SoundEngine::FadeToBackground(SoundBackground background, float volume) {
    if (background == _currentBackground && ZDNumber::IsFloatEqual(BackgroundVolume(), volume)) {
        StopFadingSound();
    } else if (background == SoundBackground::None || IsMusicOn()) {
        _fadeToBackground = background;
        _fadeToVolume = std::clamp(volume, 0.0f, 1.0f);
        StartFadingSound();
    }
}

void SoundEngine::Update() {
    if (!_isFadingSound) {
        return;
    }
    const bool isTargetCurrent = _fadeToBackground == _currentBackground;
    // Fading from Main to Game at full volume takes about a second down to 0, then this branch
    // starts Game, and about another second up. With nothing current there is no fade out.
    if (_currentBackground == SoundBackground::None || (!isTargetCurrent && BackgroundVolume() <= 0)) {
        PlayFadingSound(_fadeToBackground);
        return;
    }
    SetBackgroundVolume(StepToward(BackgroundVolume(), isTargetCurrent ? _fadeToVolume : 0, Time::RealDelta()));
    if (isTargetCurrent && BackgroundVolume() == _fadeToVolume) {
        StopFadingSound();
    }
}

void SoundEngine::PlayFadingSound(SoundBackground background) {
    if (!IsMusicOn() || !StartMusic(background, true, 0)) {
        // This also ends the fade; otherwise Update would retry each frame. A fade to None
        // finishes here, since None has no clip.
        StopBackground();
    }
}

bool SoundEngine::StartMusic(SoundBackground background, bool isLoop, float volume) {
    const std::string key = SoundManager::FileWithSoundBackground(background);
    const AudioClipPtr clip = key.empty() ? nullptr : ResManager::Instance().AudioGroup.GetOrWait(key);
    if (!clip) {
        return false;
    }
    _currentBackground = background;
    _backgroundSound->Stop();
    _backgroundSound->Clip = clip;
    _backgroundSound->Loop = isLoop;
    _backgroundSound->SetVolume(volume);
    _backgroundSound->Play();
    return true;
}

int SoundEngine::PlayEffect(SoundEffect effect, bool loop) {
    return PlayEffect(effect, loop, SoundManager::SoundEffectVolume(effect));
}

int SoundEngine::PlayEffect(SoundEffect effect, bool loop, float volume) {
    if (!DataManager::SharedAppSettings().IsEffectSoundOn()) {
        return INVALID_AUDIO_ID;
    }
    // The slot is a reference into the map, so a loaded clip is kept, while a failed load leaves
    // it null and is tried again next time.
    AudioClipPtr& clip = _soundEffectAudioClips[effect];
    if (!clip) {
        const std::string key = SoundManager::FileWithSoundEffect(effect);
        clip = key.empty() ? nullptr : AudioClip::Load(key);
    }
    if (!clip) {
        Log::Warning("SoundEngine PlayEffect {0} fail. did not find sound effect file.", EnumName(effect));
        return INVALID_AUDIO_ID;
    }
    _effectSound->Loop = loop;
    _effectSound->PlayOneShot(*clip, volume);
    return 0;
}

void SoundEngine::ResignActive() {
    PauseBackground();
    PauseLoopEffects();
}

void SoundEngine::ResumeActive() {
    ResumeBackground();
    ResumeLoopEffects();
}

void SoundEngine::OnApplicationPause(bool paused) {
    paused ? ResignActive() : ResumeActive();
}

RoutineHandle SoundEngine::PerformCallback(Action<> callback, float delayTime, bool realtime) {
    return StartRoutine(CallLater(std::move(callback), delayTime, realtime));
}

}  // namespace Game
