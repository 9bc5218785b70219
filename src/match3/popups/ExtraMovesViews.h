#pragma once

#include "match3/model/Vocabulary.h"
#include "services/ads/views/WatchAdsBaseView.h"

namespace Game {

class GameData;

/// A series of three videos, of which the first is already watched. Each makes the continue bigger, and every way of
/// closing claims what has been reached.
class ExtraMovesViews final : public WatchAdsBaseView {
public:
    Event<int, const std::vector<PlayOnBoosterType>&> OnPlayOnDidWatchAd;

    void Init(std::shared_ptr<GameData> gameData) { _gameData = std::move(gameData); }
    void OnCloseClicked() override;

protected:
    void StartInit() override;
    void OnShowCompleted() override;
    bool IsOutSideClose() const override { return false; }

    void VideoButtonAction() override;
    bool ClaimVideoAdReward(VideoAdUserData userObject) override;
    void UpdateVideoButton(bool autoCacheVideo) override;

private:
    void JudgeShow();
    /// Ticks off the video just watched, and lights up what the next one brings.
    Routine ShowAnimation();
    Ref<GameObject> Part(std::string_view name) const;

    std::shared_ptr<GameData> _gameData;
    int _watchCount = 1;
    RoutineHandle _animation;
};

}  // namespace Game
