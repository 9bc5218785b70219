/*
 * Gives every sound a new voice number and logs it, but only music and loops enter Alive, where
 * later calls find them.
 */
#include "host/headless/SilentAudio.h"

namespace Host {

namespace {

constexpr size_t kMostRemembered = 1024;

/// Keeps the later half of a list that has grown to its limit.
template <class T>
void Forget(std::vector<T>& list) {
    // Checked before each push: at 1024 entries the oldest 512 go, and the new one makes 513.
    if (list.size() == kMostRemembered) {
        list.erase(list.begin(), list.begin() + kMostRemembered / 2);
    }
}

}  // namespace

SilentAudio::VoiceId SilentAudio::Play(const Playback& playback) {
    Forget(Played);
    Played.push_back({playback.Key, playback.Volume});
    ++_lastVoice;
    if (playback.IsMusic || playback.Loops) {
        Alive[_lastVoice] = Played.back();
    }
    return _lastVoice;
}

void SilentAudio::Stop(VoiceId voice) {
    Forget(Stopped);
    Stopped.push_back(voice);
    Alive.erase(voice);
}

void SilentAudio::SetPaused(VoiceId voice, bool paused) {
    // Without this check, operator[] would bring an ended voice back to life.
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
