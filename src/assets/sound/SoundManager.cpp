/*
 * Passes requests for music and effects on to SoundEngine. Effects first go through a guard,
 * shared by the whole program, that drops one repeated too soon; music does not.
 */
#include "assets/sound/SoundManager.h"

#include "assets/sound/SoundEngine.h"
#include "framework/time/ZDDate.h"

namespace Game {
namespace {

struct RepeatGuard {
    /// When each effect was last let through, in Unix seconds.
    std::map<SoundEffect, double> _soundEffectTime;

    bool Admits(SoundEffect effect, bool always) {
        constexpr double kShortestGap = 0.08;
        const double now = ZDDate::Timestamp();
        // An effect seen for the first time gets 0, which lies far enough back to let it through.
        double& last = _soundEffectTime[effect];
        // A clock that was set back never blocks.
        if (!always && now >= last && now - last < kShortestGap) {
            return false;
        }
        // A refused request leaves the time alone: of requests at 0, 0.05 and 0.1 s, the first and
        // third sound.
        last = now;
        return true;
    }
};

}  // namespace

void SoundManager::PlayBackground(SoundBackground background, bool fading) {
    if (fading) {
        SoundEngine::Instance().FadeToBackground(background, 1);
    } else {
        SoundEngine::Instance().PlayBackground(background, true, 1);
    }
}

void SoundManager::StopBackground() {
    SoundEngine::Instance().StopBackground();
}

void SoundManager::PlayEffect(SoundEffect effect, bool loop, bool ignoreEffectTime) {
    PlayEffect(effect, loop, ignoreEffectTime, SoundEffectVolume(effect));
}

void SoundManager::PlayEffect(SoundEffect effect, bool loop, bool ignoreEffectTime, float volume) {
    if (Global<RepeatGuard>().Admits(effect, ignoreEffectTime)) {
        SoundEngine::Instance().PlayEffect(effect, loop, volume);
    }
}

void SoundManager::DelayPlayEffect(SoundEffect effect, float delay, bool loop, bool ignoreEffectTime, float volume) {
    // Captured by value, since it runs after this call has returned. The repeat guard is asked
    // then, not now.
    const auto play = [=] { PlayEffect(effect, loop, ignoreEffectTime, volume); };
    SoundEngine::Instance().PerformCallback(SelfContained(play), delay, false);
}

void SoundManager::PlayMatchSoundEffect(int matchIndex) {
    constexpr int kHighest = 6;
    if (matchIndex != 0) {
        // 3 gives Match_3, 9 is held at Match_6, and a negative index also gives Match_6; 0 plays
        // nothing.
        const int pitch = matchIndex < 0 ? kHighest : std::min(matchIndex, kHighest);
        PlayEffect(static_cast<SoundEffect>(ToInt(SoundEffect::Match_1) + pitch - 1));
    }
}

}  // namespace Game
