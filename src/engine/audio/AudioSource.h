#pragma once

#include "engine/Core.h"
#include "engine/ports/AudioPort.h"

namespace Engine {

/// A sound or a piece of music, as Ogg Vorbis data.
struct AudioClip {
    static constexpr std::string_view kExtension = ".ogg";
    static std::shared_ptr<AudioClip> Read(AssetFile file);
    static std::shared_ptr<AudioClip> Load(std::string_view key) { return Catalogue::Load<AudioClip>(key); }

    std::string Key;
    /// The file's name, without folders or extension.
    std::string Name;
    std::string Ogg;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

/// Plays one piece of music, and any number of overlapping one-shots. They end with the component.
class AudioSource final : public Component {
public:
    AudioClipPtr Clip;
    bool Loop = false;

    float Volume() const { return _volume; }
    void SetVolume(float volume);

    /// Starts `Clip` from its beginning.
    void Play();
    /// A scale above 1 amplifies.
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1);
    bool IsPlaying() const;

    // These concern the one-shots too.
    void Stop();
    void Pause() { SetPaused(true); }
    void UnPause() { SetPaused(false); }

protected:
    void OnDisable() override { Stop(); }

private:
    void SetPaused(bool paused);

    float _volume = 1;
    bool _isPaused = false;
    AudioPort::VoiceId _music = AudioPort::kNoVoice;
    std::vector<AudioPort::VoiceId> _voices;
};

}  // namespace Engine
