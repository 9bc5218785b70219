#pragma once

#include <optional>

#include "economy/wallet/PropID.h"
#include "match3/scene/LevelHooks.h"
#include "services/ads/views/WatchAdsBaseView.h"

namespace Game {

class BoosterView;
class GameData;
class GuideMainView;

/// Stands before a level: its number and goals, three boosters to take along, and the play button. It hands the level
/// to its opener with the choice added, and neither loads a scene nor charges anything.
class LevelView : public WatchAdsBaseView {
public:
    // The view has gone by the time any of these is raised.
    Event<std::shared_ptr<GameData>> OnGameDidPlay;
    Event<PropID, int> OnBuyPropClick;
    Event<> OnNotEnoughLife;

    /// The look that a level's start view has.
    static AlertType TypeFor(const GameData& gameData);
    static bool HasLife();

    void Init(std::shared_ptr<GameData> gameData);

    void ReinvokeInOnEnable() override;
    void PlayPopupAnimation() override;
    void PlayDismissAnimaton() override;
    bool OnKeyBackClicked() override;

protected:
    void StartInit() override;
    void OnShowCompleted() override;
    void OnRecycle() override;
    bool IsNeedRecycle() const override { return true; }
    bool IsOutSideClose() const override { return !_guideView && !_isVideoPlay; }

    void VideoButtonAction() override;
    bool ClaimVideoAdReward(VideoAdUserData userObject) override;
    void UpdateVideoButton(bool autoCacheVideo) override;

    /// Teaches the boosters, on the level that unlocks them.
    virtual void JudgePropGuide();

private:
    void OnPlayClicked();
    void DidPlay();
    void OnBuyProp(PropID booster);
    /// Goes at once, and only then raises the event, whose listener may open this very view again.
    template <class... Args>
    void LeaveWith(Event<Args...> event, std::type_identity_t<Args>... args);

    void ShowAdPreview();
    void ShowWinSteak();
    /// The note under the card moves into it while an event's panel takes its place.
    void PlaceNote();
    void SetBreathing(bool breathing);
    void StartBreathing();

    GuideMainView& Guide();
    /// The guide's shade darkens the screen by itself; the popup's own mask steps aside under it.
    void ShadeUnderGuide(bool guideShaded);
    void RemoveGuideView();
    /// Points at an event's panel the first time it shows, before the view takes a tap.
    void ShowPanelGuide();
    void PointAtPanel();
    void ShowPropUnlockAni();
    void ShowMagicBoxGuide();
    void FinishMagicBoxGuide();
    void OnClickHelpWinStreak();

    std::shared_ptr<GameData> _gameData;
    std::array<Ref<BoosterView>, 3> _boosters;
    LevelHooks::ShownPanels _eventPanels;
    /// Where the template puts the note, under the card.
    std::optional<Vec3> _noteAt;
    Ref<GuideMainView> _guideView;
    /// A video was asked for in this opening.
    bool _isVideoPlay = false;
    /// The event's panel that has the guide of this opening, if one has.
    Ref<GameObject> _guidedPanel;
    bool _isPanelGuided = false;
};

}  // namespace Game
