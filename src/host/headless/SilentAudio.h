#pragma once

#include <map>
#include <vector>

#include "engine/ports/AudioPort.h"

namespace Host {

/// Plays nothing and remembers what was asked. Music and loops last until stopped; effects end at once.
class SilentAudio final : public Engine::AudioPort {
public:
    struct Voice {
        std::string Key;
        float Volume = 1;
        bool IsPaused = false;
    };

    /// The latest sounds started, oldest first.
    std::vector<Voice> Played;
    std::map<VoiceId, Voice> Alive;
    /// The voices asked to stop, oldest first, whether or not they had ended: an effect is gone at once here, but a
    /// stop that would have cut it short shows.
    std::vector<VoiceId> Stopped;

    VoiceId Play(const Playback& playback) override;
    void Stop(VoiceId voice) override;
    /// The voice of the latest sound started.
    VoiceId LastVoice() const { return _lastVoice; }
    void SetPaused(VoiceId voice, bool paused) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsAlive(VoiceId voice) const override { return Alive.contains(voice); }

private:
    VoiceId _lastVoice = kNoVoice;
};

}  // namespace Host
