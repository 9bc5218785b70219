#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/Prelude.h"

// Components that play clips attached to them in a scene, beside the sound engine's own.
namespace Game {

struct AudioClipEx {
    AudioClipPtr Clip;
    float Volume = 1;

    void Expose(Fields& fields) {
        fields("clip", Clip);
        fields("volume", Volume);
    }
};

/// The first component of its class outlasts the scenes; later ones destroy their objects.
template <class T>
class SceneAudio : public Component {
public:
    static Ref<T> Instance() { return Global<Ref<T>>(); }
    void Stop() { _audioSource->Stop(); }

protected:
    void Awake() override {
        _audioSource = Node().template GetOrAdd<AudioSource>();
        if (Instance()) {
            Node().Destroy();
        } else {
            Global<Ref<T>>() = static_cast<T*>(this);
            Node().MakePersistent();
        }
    }

    Ref<AudioSource> _audioSource;
};

/// Plays effects by the names of their clips.
class SoundBase final : public SceneAudio<SoundBase> {
public:
    void LoadAudios(const std::vector<AudioClipEx>& list);
    void ReleaseAudios(const std::vector<AudioClipEx>& list);
    /// With `interval`, a name sounds at most once in a tenth of a second.
    void PlayClip(const std::string& name, bool interval = true);
    /// Plays nothing: effects go through the sound manager.
    static void Play(const std::string& name, bool interval = true) {}
    static void StopSound();
    static void LoadGameSounds();
    static void LoadBuildSounds() { LoadGameSounds(); }
    // The switches of the settings reach the sound engine, not this component.
    void OnOff() {}
    void OnSoundOnOff() {}

    void Expose(Fields& fields) override { fields("commonList", _commonList); }

private:
    void Awake() override;

    std::vector<AudioClipEx> _commonList;
    std::map<std::string, AudioClipEx> _dicAudios;
    std::map<std::string, int64_t> _playTimeDic;
};

/// Lends its clips to `SoundBase` while it lives.
class SoundList final : public Component {
public:
    void Expose(Fields& fields) override { fields("audioList", _audioList); }

private:
    void Start() override;
    void OnDestroy() override;

    std::vector<AudioClipEx> _audioList;
};

/// Loops one of two pieces: the level's, then the home screen's.
class MusicBase final : public SceneAudio<MusicBase> {
public:
    static void PlayGameMusic() { Play(0); }
    static void PlayMainMusic() { Play(1); }
    static void StopMusic();
    void OnOff() {}
    void OnSoundOnOff() {}

    void Expose(Fields& fields) override { fields("music", _music); }

private:
    static void Play(size_t piece);

    std::vector<AudioClipEx> _music;
};

/// The click of the older buttons, which is silent since they all play the sound manager's own.
class AudioHelper final : public Component {
public:
    static void PlayClick() { SoundBase::Play("common_bubble"); }
};

}  // namespace Game
