#pragma once

#include "services/ads/views/WatchAdsBaseView.h"

namespace Game {

class GameData;

/// Shows what a won level has earned, offers to multiply its coins for a video, and on closing pays it all out.
class GameSuccessView final : public WatchAdsBaseView {
public:
    /// The earnings are in the bag, and have landed on their counters.
    Event<> OnDidDismiss;

    /// Moves the play record's earnings into the bag, and saves.
    static void CreditEarnings();

    void Init(std::shared_ptr<GameData> gameData);

    void PlayPopupAnimation() override;
    void OnCloseClicked() override;

protected:
    void StartInit() override;
    void OnShowCompleted() override;
    bool IsNeedEscClick() const override { return false; }

    void VideoButtonAction() override;
    bool ClaimVideoAdReward(VideoAdUserData userObject) override;
    void OnVideoClosed() override;
    void UpdateVideoButton(bool autoCacheVideo) override;

private:
    void ShowDoubleCoinsAdsBtn();
    void ShowEarnings();
    void TopNodeInit();
    Routine WaitAnimationFinish();
    Routine WaitCoinBoxAniFinish();
    void ShowCoinDouble();
    void FlyReward();
    Routine LeaveWhenLanded();
    void Leave();

    Ref<GameObject> Item(std::string_view name) const;
    Ref<GameObject> Centrepiece(std::string_view name) const;
    /// Where an earning flies from: its item, which shrinks away, or `otherwise`.
    Vec3 TakeOff(std::string_view item, const Ref<GameObject>& otherwise) const;

    std::shared_ptr<GameData> _gameData;
    Ref<GameObject> _adsBtnObj;
    int _multiple = 1;
    int _flights = 0;
    bool _isShowCoinBox = false;
};

}  // namespace Game
