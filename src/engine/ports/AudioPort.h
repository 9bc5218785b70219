#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// The audio device: plays Ogg Vorbis data on any number of overlapping voices.
class AudioPort {
public:
    using VoiceId = uint32_t;
    static constexpr VoiceId kNoVoice = 0;

    struct Playback {
        /// Names the data, so that it need be decoded only once.
        std::string Key;
        std::string_view Ogg;
        /// 1 plays the data as it is; more amplifies.
        float Volume = 1;
        bool Loops = false;
        /// Music is decoded as it plays, and one piece plays at a time.
        bool IsMusic = false;
    };

    virtual ~AudioPort() = default;

    /// Returns kNoVoice when nothing could be played. The other calls ignore a voice that has ended.
    virtual VoiceId Play(const Playback& playback) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;

    /// True until the voice ends or is stopped; a paused voice is still alive.
    virtual bool IsAlive(VoiceId voice) const = 0;
};

}  // namespace Engine
