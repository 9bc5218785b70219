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

    VoiceId Play(const Playback& playback) override;
    void Stop(VoiceId voice) override { Alive.erase(voice); }
    void SetPaused(VoiceId voice, bool paused) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsAlive(VoiceId voice) const override { return Alive.contains(voice); }

private:
    VoiceId _lastVoice = kNoVoice;
};

}  // namespace Host
