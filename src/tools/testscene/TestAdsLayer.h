#pragma once

#include "engine/ui/Text.h"
#include "framework/widgets/ZDNode.h"

namespace Game {
struct AdRewardItem;
}

namespace Game::Tests {

/// Checks the advertisement pipeline by hand: whether a rewarded video and an interstitial are cached, loading them
/// or playing them, and confirming the reward of a completed video. It grants nothing.
class TestAdsLayer final : public ZDNode {
public:
    void AddAdListener();
    void RemoveAdListener();
    void UpdateVideoStatus();
    void UpdateInterstitialStatus();
    void OnVideoDidCache() { UpdateVideoStatus(); }
    void OnVideoShowFailed() { UpdateVideoStatus(); }
    void OnVideoDidDismiss() { UpdateVideoStatus(); }
    void OnVideoCompleted(AdRewardItem* item);
    void OnInterstitialDidCache() { UpdateInterstitialStatus(); }
    void OnInterstitialDidDismiss() { UpdateInterstitialStatus(); }
    void OnVideoClicked();
    void OnInterstitialClicked();
    void OnShowIronSouceTestSuite() {}
    void OnGDPRTestButtonPressed() {}

    bool IsListening() const { return _isAdListenInited; }

private:
    void Start() override;
    void OnEnable() override { AddAdListener(); }
    void OnDisable() override { RemoveAdListener(); }

    Ref<GameObject> _gdprButton;
    Ref<GameObject> _ironSourceButton;
    Ref<GameObject> _videoButton;
    Ref<Text> _videoText;
    Ref<GameObject> _interstitialButton;
    Ref<Text> _interstitialText;
    bool _isAdListenInited = false;
};

}  // namespace Game::Tests
