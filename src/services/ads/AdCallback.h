/*
 * Passes advertising events from whoever raises them to the listeners registered for them. Plain
 * events share one map keyed by type, while a completed video has its own event because its
 * listeners receive the reward.
 */
#pragma once

#include <map>

#include "framework/runtime/ZDEvent.h"
#include "services/ads/AdTypes.h"

namespace Game {

enum class AdListenerType {
    InterstitialDidCache,
    InterstitialDidShow,
    InterstitialDidDismiss,
    VideoDidCache,
    VideoCacheFailed,
    VideoDidShow,
    VideoDidDismiss,
    VideoShowFailed,
    UMPConsentDidCache,
    UMPConsentDidObtain,
    UMPConsentUpdateAlertDidCache,
    ATTConsentDidObtain
};

/// The listeners through which the game hears about advertisements.
class AdCallback {
public:
    void AddListener(AdListenerType type, Action<> action) { _eventListeners[type].AddListener(std::move(action)); }
    void RemoveListener(AdListenerType type, const Action<>& action) { _eventListeners[type].RemoveListener(action); }
    void AddListenerVideoCompleted(Action<AdRewardItem*> action) {
        _videoCompletedEvent.AddListener(std::move(action));
    }
    void RemoveListener(const Action<AdRewardItem*>& action) { _videoCompletedEvent.RemoveListener(action); }

    // Indexing the map creates an empty event for a type that has no listeners yet, so no check is
    // needed first.
    void Raise(AdListenerType type) { _eventListeners[type].Run(); }
    // The pointer refers to this call's own copy of the item; a listener that needs the reward
    // later must copy it.
    void VideoCompleted(AdRewardItem item) const { _videoCompletedEvent.Run(&item); }

private:
    std::map<AdListenerType, ZDEvent<>> _eventListeners;
    ZDEvent<AdRewardItem*> _videoCompletedEvent;
};

}  // namespace Game
