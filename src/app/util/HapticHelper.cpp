/*
 * Plays single pulses or timed patterns, with `LoopVibrate` building a pattern for `QueueVibrate`,
 * whose pulses end in `Vibrate`. The player's setting is read at each pulse, so switching it off
 * silences a pattern already running.
 */
#include "app/util/HapticHelper.h"

#include "app/data/AppSettings.h"
#include "app/data/DataManager.h"
#include "app/util/GameConstant.h"
#include "engine/tween/Tween.h"

namespace Game {

void HapticHelper::Vibrate(ZDHapticStyle style) {
    if (DataManager::SharedAppSettings().IsHapticOccurredOn()) {
        ZDHapticFeedback::HapticOccurred(style);
    }
}

void HapticHelper::QueueVibrate(std::span<const int> pattern) {
    if (pattern.empty()) {
        return;
    }
    const Tween sequence = Tween::Sequence();
    for (const int frames : pattern) {
        // Waits add up: {30, 3, 3} pulses at frames 30, 33 and 36.
        sequence.AppendInterval(static_cast<float>(frames) * GameConstant::FrameTime).AppendCallback([] { Vibrate(); });
    }
}

void HapticHelper::LoopVibrate(int frames) {
    constexpr int kFramesApart = 3;
    if (frames > 0) {
        // 30 frames give 11 pulses.
        QueueVibrate(std::vector(frames / kFramesApart + 1, kFramesApart));
    }
}

}  // namespace Game
