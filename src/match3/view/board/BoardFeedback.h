#pragma once

#include "app/util/HapticHelper.h"
#include "assets/sound/SoundManager.h"

/// What the player hears and feels of the board.
namespace Game::BoardFeedback {

inline void Play(SoundEffect sound, float delay = 0) {
    if (sound != SoundEffect::None && delay > 0) {
        SoundManager::DelayPlayEffect(sound, delay);
    } else if (sound != SoundEffect::None) {
        SoundManager::PlayEffect(sound);
    }
}

inline void Pulse() {
    HapticHelper::Vibrate(ZDHapticStyle::Light);
}

}  // namespace Game::BoardFeedback
