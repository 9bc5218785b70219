/*
 * Drives voices on the audio port by the ids it gave out: `_voices` holds music and one-shots
 * alike, so stopping and pausing need one list, while `_music` singles out the voice that
 * `SetVolume` and `IsPlaying` act on.
 */
#include "engine/audio/AudioSource.h"

#include "engine/ports/Ports.h"

namespace Engine {
namespace {

AudioPort& Device() {
    return Ports::Get<AudioPort>();
}

}  // namespace

AudioClipPtr AudioClip::Read(AssetFile file) {
    std::string name = file.key.substr(file.key.rfind('/') + 1);
    return std::make_shared<AudioClip>(AudioClip{std::move(file.key), std::move(name), std::move(file.bytes)});
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    Device().SetVolume(_music, _volume);
}

void AudioSource::Play() {
    // Without a clip, the old music still stops and `_music` stays `kNoVoice`.
    Device().Stop(std::exchange(_music, AudioPort::kNoVoice));
    _isPaused = false;
    if (Clip) {
        _music = Device().Play({.Key = Clip->Key, .Ogg = Clip->Ogg, .Volume = _volume, .Loops = Loop, .IsMusic = true});
        _voices.push_back(_music);
    }
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    // Ended voices are dropped here, so the list does not grow with every one-shot.
    std::erase_if(_voices, [](AudioPort::VoiceId voice) { return !Device().IsAlive(voice); });
    // The product is fixed at the start and not clamped: volume 0.5 at scale 3 gives 1.5.
    _voices.push_back(Device().Play({.Key = clip.Key, .Ogg = clip.Ogg, .Volume = _volume * volumeScale}));
}

bool AudioSource::IsPlaying() const {
    return !_isPaused && Device().IsAlive(_music);
}

void AudioSource::Stop() {
    for (const AudioPort::VoiceId voice : std::exchange(_voices, {})) {
        Device().Stop(voice);
    }
}

void AudioSource::SetPaused(bool paused) {
    _isPaused = paused;
    for (const AudioPort::VoiceId voice : _voices) {
        Device().SetPaused(voice, paused);
    }
}

}  // namespace Engine
