#pragma once

#include <string>

#include "assets/sound/SoundEffect.h"

namespace Game {

/// Plays music and effects by name. One effect sounds at most once in 0.08 s, however many ask for it.
class SoundManager {
public:
    /// Empty for what has no clip.
    static std::string FileWithSoundBackground(SoundBackground background);
    static std::string FileWithSoundEffect(SoundEffect effect);
    static float SoundEffectVolume(SoundEffect effect);

    static SoundBackground GetBackgroundMain() { return SoundBackground::Main; }
    static SoundBackground GetBackgroundGame() { return SoundBackground::Game; }
    static SoundBackground GetBackgroundMerge() { return SoundBackground::Merge; }
    static void PlayMainBackground(bool fading) { PlayBackground(GetBackgroundMain(), fading); }
    static void PlayGameBackground(bool fading) { PlayBackground(GetBackgroundGame(), fading); }
    static void PlayMergeBackground(bool fading) { PlayBackground(GetBackgroundMerge(), fading); }
    static void StopBackground();

    static void PlayEffect(SoundEffect effect, bool loop = false, bool ignoreEffectTime = false);
    static void PlayEffect(SoundEffect effect, bool loop, bool ignoreEffectTime, float volume);
    /// The delay is in game time.
    static void DelayPlayEffect(SoundEffect effect, float delay, bool loop = false, bool ignoreEffectTime = false,
                                float volume = 1);
    /// The pitch rises with each match of a cascade, counted from 1.
    static void PlayMatchSoundEffect(int matchIndex);

private:
    static void PlayBackground(SoundBackground background, bool fading);
};

}  // namespace Game
