#include "host/headless/SilentAudio.h"

namespace Host {

SilentAudio::VoiceId SilentAudio::Play(const Playback& playback) {
    constexpr size_t kMostRemembered = 1024;
    if (Played.size() == kMostRemembered) {
        Played.erase(Played.begin(), Played.begin() + kMostRemembered / 2);
    }
    Played.push_back({playback.Key, playback.Volume});
    ++_lastVoice;
    if (playback.IsMusic || playback.Loops) {
        Alive[_lastVoice] = Played.back();
    }
    return _lastVoice;
}

void SilentAudio::SetPaused(VoiceId voice, bool paused) {
    if (IsAlive(voice)) {
        Alive[voice].IsPaused = paused;
    }
}

void SilentAudio::SetVolume(VoiceId voice, float volume) {
    if (IsAlive(voice)) {
        Alive[voice].Volume = volume;
    }
}

}  // namespace Host
