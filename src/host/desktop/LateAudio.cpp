#include "host/desktop/LateAudio.h"

#include <algorithm>
#include <chrono>

#include "host/headless/SilentAudio.h"

namespace Host {
namespace {

/// The voices of sounds that waited are numbered apart from the device's own.
constexpr Engine::AudioPort::VoiceId kFirstWaitingVoice = 0x80000000;

}  // namespace

LateAudio::LateAudio(Opener open) : _opening(std::async(std::launch::async, std::move(open))) {}

// The future waits for the opening to end, so the device is never left half open.
LateAudio::~LateAudio() = default;

void LateAudio::Poll() {
    if (_device || !_opening.valid() || _opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return;
    }
    _device = _opening.get();
    if (!_device) {
        _device = std::make_unique<SilentAudio>();
    }
    for (const Waiting& sound : std::exchange(_waiting, {})) {
        const VoiceId voice = _device->Play({sound.key, sound.ogg, sound.volume, sound.loops, sound.isMusic});
        _device->SetPaused(voice, sound.isPaused);
        _deviceVoices[sound.voice] = voice;
    }
}

LateAudio::VoiceId LateAudio::Play(const Playback& playback) {
    Poll();
    if (_device) {
        return _device->Play(playback);
    }
    const VoiceId voice = kFirstWaitingVoice + _waitingCount++;
    // One piece of music plays at a time, so a later one takes the place of an earlier one that still waits.
    if (playback.IsMusic) {
        std::erase_if(_waiting, [](const Waiting& sound) { return sound.isMusic; });
    }
    _waiting.push_back(
        {voice, playback.Key, std::string(playback.Ogg), playback.Volume, playback.Loops, playback.IsMusic});
    return voice;
}

void LateAudio::Stop(VoiceId voice) {
    if (_device) {
        _device->Stop(DeviceVoice(voice));
    } else {
        std::erase_if(_waiting, [&](const Waiting& sound) { return sound.voice == voice; });
    }
}

void LateAudio::SetPaused(VoiceId voice, bool paused) {
    if (_device) {
        _device->SetPaused(DeviceVoice(voice), paused);
    } else if (Waiting* sound = FindWaiting(voice)) {
        sound->isPaused = paused;
    }
}

void LateAudio::SetVolume(VoiceId voice, float volume) {
    if (_device) {
        _device->SetVolume(DeviceVoice(voice), volume);
    } else if (Waiting* sound = FindWaiting(voice)) {
        sound->volume = volume;
    }
}

bool LateAudio::IsAlive(VoiceId voice) const {
    if (_device) {
        return _device->IsAlive(DeviceVoice(voice));
    }
    return std::ranges::any_of(_waiting, [&](const Waiting& sound) { return sound.voice == voice; });
}

LateAudio::Waiting* LateAudio::FindWaiting(VoiceId voice) {
    const auto found = std::ranges::find(_waiting, voice, &Waiting::voice);
    return found == _waiting.end() ? nullptr : &*found;
}

LateAudio::VoiceId LateAudio::DeviceVoice(VoiceId voice) const {
    if (voice < kFirstWaitingVoice) {
        return voice;
    }
    const auto found = _deviceVoices.find(voice);
    return found == _deviceVoices.end() ? kNoVoice : found->second;
}

}  // namespace Host
