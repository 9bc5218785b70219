#pragma once

#include "services/ads/views/WatchAdsBaseView.h"

namespace Game {

struct TaskData;

/// Sells the premium skin of a task, for coins or for a video.
class VideoBuildingView final : public WatchAdsBaseView {
public:
    Event<> OnBuyBuildAction;
    Event<> OnOpenShopAction;

    void SetTaskData(const TaskData& task);
    void PlayPopupAnimation() override;
    void PlayDismissAnimaton() override;

protected:
    void StartInit() override;
    bool IsNeedRecycle() const override { return true; }
    void OnRecycle() override;
    void VideoButtonAction() override;
    bool ClaimVideoAdReward(VideoAdUserData userObject) override;
    void UpdateVideoButton(bool autoCacheVideo) override;

private:
    void OnBuyClicked();
    void OnClickGoldBar();
    Routine GrantAfterVideo();

    int _price = 0;
};

}  // namespace Game
