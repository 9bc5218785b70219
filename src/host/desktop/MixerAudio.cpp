#include "host/desktop/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <map>
#include <span>

namespace Host {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kChannelCount = 48;
constexpr int kNoChannel = -1;

/// The mixer's own volume cannot amplify, so effects are scaled here, on the audio thread.
void ApplyGain(int, void* stream, int bytes, void* gain) {
    const float scale = static_cast<std::atomic<float>*>(gain)->load(std::memory_order_relaxed);
    for (int16_t& sample : std::span(static_cast<int16_t*>(stream), bytes / sizeof(int16_t))) {
        sample = static_cast<int16_t>(std::clamp<float>(sample * scale, INT16_MIN, INT16_MAX));
    }
}

SDL_RWops* OpenMemory(std::string_view bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

class MixerAudio final : public Engine::AudioPort {
public:
    MixerAudio() { Mix_AllocateChannels(kChannelCount); }

    ~MixerAudio() override {
        Mix_HaltChannel(kNoChannel);
        _music.reset();
        _chunks.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    VoiceId Play(const Playback& playback) override {
        return playback.IsMusic ? PlayMusic(playback) : PlayEffect(playback);
    }

    void Stop(VoiceId voice) override {
        if (IsMusic(voice)) {
            _music.reset();
        } else if (const int channel = ChannelOf(voice); channel != kNoChannel) {
            Mix_HaltChannel(channel);
        }
    }

    void SetPaused(VoiceId voice, bool paused) override {
        if (IsMusic(voice)) {
            paused ? Mix_PauseMusic() : Mix_ResumeMusic();
        } else if (const int channel = ChannelOf(voice); channel != kNoChannel) {
            paused ? Mix_Pause(channel) : Mix_Resume(channel);
        }
    }

    void SetVolume(VoiceId voice, float volume) override {
        if (IsMusic(voice)) {
            Mix_VolumeMusic(static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
        } else if (const int channel = ChannelOf(voice); channel != kNoChannel) {
            _channels[channel].Gain = volume;
        }
    }

    bool IsAlive(VoiceId voice) const override {
        return IsMusic(voice) ? Mix_PlayingMusic() != 0 : ChannelOf(voice) != kNoChannel;
    }

private:
    struct Channel {
        VoiceId Voice = kNoVoice;
        std::atomic<float> Gain = 1;
    };

    struct Free {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };

    VoiceId PlayMusic(const Playback& playback) {
        _music.reset();
        _musicData = playback.Ogg;
        _music.reset(Mix_LoadMUS_RW(OpenMemory(_musicData), SDL_TRUE));
        _musicVoice = ++_lastVoice;
        SetVolume(_musicVoice, playback.Volume);
        Mix_ResumeMusic();
        return _music && Mix_PlayMusic(_music.get(), playback.Loops ? -1 : 1) == 0 ? _musicVoice : kNoVoice;
    }

    VoiceId PlayEffect(const Playback& playback) {
        auto& chunk = _chunks[playback.Key];
        if (!chunk) {
            chunk.reset(Mix_LoadWAV_RW(OpenMemory(playback.Ogg), SDL_TRUE));
        }
        const int channel = Mix_GroupAvailable(kNoChannel);
        if (!chunk || channel == kNoChannel) {
            return kNoVoice;
        }
        _channels[channel].Voice = ++_lastVoice;
        _channels[channel].Gain = playback.Volume;
        Mix_UnregisterAllEffects(channel);
        Mix_RegisterEffect(channel, ApplyGain, nullptr, &_channels[channel].Gain);
        return Mix_PlayChannel(channel, chunk.get(), playback.Loops ? -1 : 0) == channel ? _lastVoice : kNoVoice;
    }

    bool IsMusic(VoiceId voice) const { return _music && voice == _musicVoice; }

    int ChannelOf(VoiceId voice) const {
        for (int channel = 0; voice != kNoVoice && channel < kChannelCount; ++channel) {
            if (_channels[channel].Voice == voice && Mix_Playing(channel)) {
                return channel;
            }
        }
        return kNoChannel;
    }

    VoiceId _lastVoice = kNoVoice;
    std::array<Channel, kChannelCount> _channels;
    std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> _chunks;
    /// The mixer reads this while the music plays.
    std::string _musicData;
    std::unique_ptr<Mix_Music, Free> _music;
    VoiceId _musicVoice = kNoVoice;
};

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

std::unique_ptr<Engine::AudioPort> OpenMixerAudio() {
    // A machine without a sound card is no error, but ALSA would print a dozen lines about it.
    snd_lib_error_set_handler(&IgnoreAlsaError);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return nullptr;
    }
    if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::make_unique<MixerAudio>();
}

}  // namespace Host
