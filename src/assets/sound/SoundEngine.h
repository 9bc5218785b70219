#pragma once

#include "assets/sound/SoundEffect.h"
#include "engine/audio/AudioSource.h"
#include "framework/Prelude.h"
#include "framework/runtime/Singleton.h"

namespace Game {

/// Owns the music and the effects, fades from one piece to the next, and heeds the player's two sound switches.
class SoundEngine final : public Component, public PersistentSingleton<SoundEngine> {
public:
    static constexpr int INVALID_AUDIO_ID = -1;

    static void End();
    static void AppResignActive() { Instance().ResignActive(); }
    static void AppResumeActive() { Instance().ResumeActive(); }

    float BackgroundVolume() const { return _backgroundSound->Volume(); }
    void SetBackgroundVolume(float volume) { _backgroundSound->SetVolume(volume); }
    void PlayBackground(SoundBackground background, bool isLoop, float volume);
    void StopBackground();

    /// The old piece fades out and the new one in, each by one unit of volume a second.
    void FadeToBackground(SoundBackground background, float volume);
    void StartFadingSound() { _isFadingSound = true; }
    void StopFadingSound() { _isFadingSound = false; }

    int PlayEffect(SoundEffect effect, bool loop);
    int PlayEffect(SoundEffect effect, bool loop, float volume);
    void StopEffects() { _effectSound->Stop(); }

    void PauseBackground() { _backgroundSound->Pause(); }
    void ResumeBackground() { _backgroundSound->UnPause(); }
    void PauseLoopEffects() { _effectSound->Pause(); }
    void ResumeLoopEffects() { _effectSound->UnPause(); }
    void ResignActive();
    void ResumeActive();

    RoutineHandle PerformCallback(Action<> callback, float delayTime, bool realtime);

    // Clips are loaded on first use and kept, so there is nothing to prepare or release ahead of time.
    void PreloadBackground(SoundBackground) {}
    void UnloadBackground(SoundBackground) {}
    void PreloadEffect(SoundEffect) {}
    void UnloadEffect(SoundEffect) {}
    bool IsPlayingBackground() const { return false; }
    bool IsOtherAudioPlaying() const { return false; }

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

private:
    void Update() override;
    void PlayFadingSound(SoundBackground background);
    bool StartMusic(SoundBackground background, bool isLoop, float volume);

    SoundBackground _currentBackground = SoundBackground::None;
    SoundBackground _fadeToBackground = SoundBackground::None;
    float _fadeToVolume = 1;
    bool _isFadingSound = false;
    Ref<AudioSource> _backgroundSound;
    Ref<AudioSource> _effectSound;
    std::map<SoundEffect, AudioClipPtr> _soundEffectAudioClips;
};

}  // namespace Game
