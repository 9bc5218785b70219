#pragma once

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <vector>

#include "engine/ports/AudioPort.h"

namespace Host {

/// The audio device, opened on a thread of its own: that can take a good part of the launch, and the window need not
/// wait for it. What the game asks meanwhile waits, and is played once the device is open, with the volume and pause
/// set last, unless it was stopped first. Until then every voice that was not stopped is alive.
class LateAudio final : public Engine::AudioPort {
public:
    using Opener = std::function<std::unique_ptr<Engine::AudioPort>()>;

    /// `open` runs on another thread; null from it plays nothing.
    explicit LateAudio(Opener open);
    ~LateAudio() override;

    /// Takes the device once it is open, and plays what waited for it. Call it once a frame.
    void Poll();
    bool IsOpen() const { return _device != nullptr; }

    VoiceId Play(const Playback& playback) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsAlive(VoiceId voice) const override;

private:
    /// A sound asked for before the device was open, with its own copy of the data.
    struct Waiting {
        VoiceId voice;
        std::string key;
        std::string ogg;
        float volume;
        bool loops;
        bool isMusic;
        bool isPaused = false;
    };

    Waiting* FindWaiting(VoiceId voice);
    /// The device's voice for one of ours; kNoVoice for one that never started.
    VoiceId DeviceVoice(VoiceId voice) const;

    std::future<std::unique_ptr<Engine::AudioPort>> _opening;
    std::unique_ptr<Engine::AudioPort> _device;
    std::vector<Waiting> _waiting;
    /// Of the sounds that waited.
    std::map<VoiceId, VoiceId> _deviceVoices;
    uint32_t _waitingCount = 0;
};

}  // namespace Host
