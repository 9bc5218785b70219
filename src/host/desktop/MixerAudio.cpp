/*
 * Plays music and sound effects through SDL_mixer, whose calls are looked up at run time.
 * OpenMixerAudio loads the library, starts SDL's audio and opens the device, and the port that it
 * returns closes both when it is destroyed. Music is a single stream read from a kept copy of its
 * data; effects are decoded once for each key and played on one of 48 channels. Both draw their
 * voices from one counter, so a number tells which of them is meant. The game's thread and the
 * audio thread share the gain of each channel, which is atomic.
 */
#include "host/desktop/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <map>
#include <optional>
#include <span>

#include "host/desktop/SharedLibrary.h"

namespace Host {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
// An effect asked for while all of these are busy is not played, and gets kNoVoice.
constexpr int kChannelCount = 48;
// SDL_mixer reads -1 as every channel when halting and as any group when looking for a free
// channel; both uses appear below.
constexpr int kNoChannel = -1;

/// The mixer's own volume cannot amplify, so effects are scaled here, on the audio thread.
void ApplyGain(int, void* stream, int bytes, void* gain) {
    // Relaxed order is enough, as no other data is handed over along with the gain.
    const float scale = static_cast<std::atomic<float>*>(gain)->load(std::memory_order_relaxed);
    for (int16_t& sample : std::span(static_cast<int16_t*>(stream), bytes / sizeof(int16_t))) {
        // Without the clamp a loud sample would wrap: 20000 at a gain of 2 is 40000, which is held
        // at 32767.
        sample = static_cast<int16_t>(std::clamp<float>(sample * scale, INT16_MIN, INT16_MAX));
    }
}

// The bytes are not copied, so they must outlive the reader.
SDL_RWops* OpenMemory(std::string_view bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

/// The calls into SDL_mixer. It loads on the thread that opens the device: with the codecs and the synthesiser that
/// it brings, fourteen libraries, loading it before the game started cost the main thread about 4 ms.
struct Mixer {
    /// None when the library or one of its calls is missing. It stays loaded for the run.
    static std::optional<Mixer> Load() {
        const SharedLibrary library("libSDL2_mixer-2.0.so.0");
        Mixer mixer;
        if (!mixer.Bind(library)) {
            return std::nullopt;
        }
        return mixer;
    }

    // decltype takes each signature from the header without calling the function, so the program
    // need not link to the library.
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_FreeChunk) freeChunk = nullptr;
    decltype(&Mix_FreeMusic) freeMusic = nullptr;
    decltype(&Mix_GroupAvailable) groupAvailable = nullptr;
    decltype(&Mix_HaltChannel) haltChannel = nullptr;
    decltype(&Mix_LoadMUS_RW) loadMusic = nullptr;
    decltype(&Mix_LoadWAV_RW) loadWav = nullptr;
    decltype(&Mix_OpenAudio) openAudio = nullptr;
    decltype(&Mix_Pause) pause = nullptr;
    decltype(&Mix_PauseMusic) pauseMusic = nullptr;
    decltype(&Mix_PlayChannel) playChannel = nullptr;
    decltype(&Mix_PlayMusic) playMusic = nullptr;
    decltype(&Mix_Playing) playing = nullptr;
    decltype(&Mix_PlayingMusic) playingMusic = nullptr;
    decltype(&Mix_RegisterEffect) registerEffect = nullptr;
    decltype(&Mix_Resume) resume = nullptr;
    decltype(&Mix_ResumeMusic) resumeMusic = nullptr;
    decltype(&Mix_UnregisterAllEffects) unregisterAllEffects = nullptr;
    decltype(&Mix_VolumeMusic) volumeMusic = nullptr;

private:
    bool Bind(const SharedLibrary& library) {
        // Each pointer's type selects the call's signature, and the chain below stops at the first
        // name that is not found.
        const auto find = [&library](auto*& call, const char* name) { return library.Find(call, name); };
        return find(allocateChannels, "Mix_AllocateChannels") && find(closeAudio, "Mix_CloseAudio") &&
               find(freeChunk, "Mix_FreeChunk") && find(freeMusic, "Mix_FreeMusic") &&
               find(groupAvailable, "Mix_GroupAvailable") && find(haltChannel, "Mix_HaltChannel") &&
               find(loadMusic, "Mix_LoadMUS_RW") && find(loadWav, "Mix_LoadWAV_RW") &&
               find(openAudio, "Mix_OpenAudio") && find(pause, "Mix_Pause") && find(pauseMusic, "Mix_PauseMusic") &&
               find(playChannel, "Mix_PlayChannel") && find(playMusic, "Mix_PlayMusic") &&
               find(playing, "Mix_Playing") && find(playingMusic, "Mix_PlayingMusic") &&
               find(registerEffect, "Mix_RegisterEffect") && find(resume, "Mix_Resume") &&
               find(resumeMusic, "Mix_ResumeMusic") && find(unregisterAllEffects, "Mix_UnregisterAllEffects") &&
               find(volumeMusic, "Mix_VolumeMusic");
    }
};

class MixerAudio final : public Engine::AudioPort {
public:
    explicit MixerAudio(const Mixer& mixer) : _mix(mixer) { _mix.allocateChannels(kChannelCount); }

    ~MixerAudio() override {
        // The order matters: channels stop before the chunks that they play are freed, and music
        // and chunks go while the device is still open. Closing SDL's audio last matches the start
        // in OpenMixerAudio.
        _mix.haltChannel(kNoChannel);
        _music.reset();
        _chunks.clear();
        _mix.closeAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    VoiceId Play(const Playback& playback) override {
        return playback.IsMusic ? PlayMusic(playback) : PlayEffect(playback);
    }

    void Stop(VoiceId voice) override {
        if (IsMusic(voice)) {
            // Freeing the music also stops it, and from then on IsMusic is false for its voice.
            _music.reset();
        } else if (const int channel = ChannelOf(voice); channel != kNoChannel) {
            _mix.haltChannel(channel);
        }
    }

    void SetPaused(VoiceId voice, bool paused) override {
        if (IsMusic(voice)) {
            paused ? _mix.pauseMusic() : _mix.resumeMusic();
        } else if (const int channel = ChannelOf(voice); channel != kNoChannel) {
            paused ? _mix.pause(channel) : _mix.resume(channel);
        }
    }

    void SetVolume(VoiceId voice, float volume) override {
        if (IsMusic(voice)) {
            // Music goes through the mixer's own volume, which ends at 128: 0.5 becomes 64, and
            // anything above 1 is cut to 1.
            _mix.volumeMusic(static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
        } else if (const int channel = ChannelOf(voice); channel != kNoChannel) {
            // ApplyGain picks this up with the next buffer that it is given.
            _channels[channel].Gain = volume;
        }
    }

    bool IsAlive(VoiceId voice) const override {
        // The mixer counts a paused channel or paused music as playing, so a paused voice is still
        // alive.
        return IsMusic(voice) ? _mix.playingMusic() != 0 : ChannelOf(voice) != kNoChannel;
    }

private:
    // The mixer holds the address of Gain while the channel plays, so these must stay where they
    // are in memory.
    struct Channel {
        VoiceId Voice = kNoVoice;
        std::atomic<float> Gain = 1;
    };

    // Points at the port's own _mix, which is declared before the chunks and the music and so
    // outlives them.
    struct Free {
        void operator()(Mix_Chunk* chunk) const { mixer->freeChunk(chunk); }
        void operator()(Mix_Music* music) const { mixer->freeMusic(music); }

        const Mixer* mixer;
    };

    VoiceId PlayMusic(const Playback& playback) {
        // The old music reads from _musicData, so it must be gone before the string is replaced.
        _music.reset();
        _musicData = playback.Ogg;
        _music.reset(_mix.loadMusic(OpenMemory(_musicData), SDL_TRUE));
        _musicVoice = ++_lastVoice;
        // The voice is set first because SetVolume asks IsMusic. If loading failed, no voice
        // matches and this does nothing.
        SetVolume(_musicVoice, playback.Volume);
        // A pause left by the piece before must not hold this one back.
        _mix.resumeMusic();
        // Music is told how often to play, so 1 is once, while an effect is told how often to
        // repeat, so 0 is once. For both, -1 goes on without end.
        return _music && _mix.playMusic(_music.get(), playback.Loops ? -1 : 1) == 0 ? _musicVoice : kNoVoice;
    }

    VoiceId PlayEffect(const Playback& playback) {
        // A failed load leaves an empty entry under the key, and the next Play tries it again.
        auto& chunk = _chunks.try_emplace(playback.Key, nullptr, Free{&_mix}).first->second;
        if (!chunk) {
            chunk.reset(_mix.loadWav(OpenMemory(playback.Ogg), SDL_TRUE));
        }
        const int channel = _mix.groupAvailable(kNoChannel);
        if (!chunk || channel == kNoChannel) {
            return kNoVoice;
        }
        // The new number retires the old voice of this channel: if voice 5 ended here and voice 9
        // takes over, a late Stop for 5 finds nothing.
        _channels[channel].Voice = ++_lastVoice;
        _channels[channel].Gain = playback.Volume;
        // Only one ApplyGain may be on the channel, or the gain would be applied twice.
        _mix.unregisterAllEffects(channel);
        _mix.registerEffect(channel, ApplyGain, nullptr, &_channels[channel].Gain);
        return _mix.playChannel(channel, chunk.get(), playback.Loops ? -1 : 0) == channel ? _lastVoice : kNoVoice;
    }

    bool IsMusic(VoiceId voice) const { return _music && voice == _musicVoice; }

    int ChannelOf(VoiceId voice) const {
        // Unused channels hold kNoVoice, so that value is ruled out before the search.
        for (int channel = 0; voice != kNoVoice && channel < kChannelCount; ++channel) {
            if (_channels[channel].Voice == voice && _mix.playing(channel)) {
                return channel;
            }
        }
        return kNoChannel;
    }

    const Mixer _mix;
    VoiceId _lastVoice = kNoVoice;
    std::array<Channel, kChannelCount> _channels;
    std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> _chunks;
    /// The mixer reads this while the music plays.
    std::string _musicData;
    std::unique_ptr<Mix_Music, Free> _music{nullptr, Free{&_mix}};
    VoiceId _musicVoice = kNoVoice;
};

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

std::unique_ptr<Engine::AudioPort> OpenMixerAudio() {
    // A machine without a sound card is no error, but ALSA would print a dozen lines about it.
    snd_lib_error_set_handler(&IgnoreAlsaError);
    const std::optional<Mixer> mixer = Mixer::Load();
    // From here on each failure must undo what was started, since no port exists yet to do it.
    if (!mixer || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return nullptr;
    }
    if (mixer->openAudio(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::make_unique<MixerAudio>(*mixer);
}

}  // namespace Host
