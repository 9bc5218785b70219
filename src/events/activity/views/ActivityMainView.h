#pragma once

#include <array>

#include "app/views/BaseView.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollRect.h"
#include "events/activity/ActivityTheme.h"

namespace Game {

class ActivityBoardSlotPage;
class ChessWebpImage;
class ClockController;
class MergeGuideLayer;
class RedPoint;
class SailingMapFrameItem;
class SailingMapItem;

/// The popup in which an activity board is played: the board, the main chain's strip above it, the item that waits
/// to be placed, the clock, and the buttons of the help, the gallery and the mini pack. The two themes share it and
/// differ in their paths and popups.
class ActivityMainView : public BaseView {
public:
    /// Set by an ended event's task: the close button then asks it what follows instead of closing.
    Event<> OnRemainAction;

    void InitRewardList();
    void SplashRewardList();
    void ShowClickRewardChessTip();
    void HidenClickRewardChessTip() const;
    void OnScreenSizeChanged();
    void SmoothScrollTo(float targetPosition, float duration);
    void ShowMapItem(int mapId);
    void HideMapItem(int mapId);
    void ShowHideMapItemEff(int mapId);
    void FlyToMainChessProgress(int slotId, int chessId);
    const Ref<ActivityBoardSlotPage>& BoardSlotPage() const { return _activityBoardSlotPage; }

    void ReinvokeInOnEnable() override;
    void OnCloseClicked() override;
    bool OnKeyBackClicked() override;

    static float GetScrollPos(int level);

protected:
    explicit ActivityMainView(const ActivityTheme& theme) : _theme(theme), _paths(theme.MainViewPaths) {}

    ActivityMergeData& ActivityMergeData() const { return _theme.Record(); }

    void StartInit() override;
    bool IsNeedRecycle() const override { return false; }
    bool IsCameraMoveOut() const override { return true; }
    void OnShowCompleted() override;
    void OnDismissCompleted() override;
    void OnRecycle() override { OnRemainAction.Clear(); }
    void OnDisable() override;
    void OnDestroy() override;

private:
    void InitMap(bool isSplash);
    bool SetMapItemShown(int mapId, bool shown);
    template <class View = BaseView>
    Ref<View> PopOver(AlertType type, std::function<void()> back);
    void RefreshFrame(int mapId) const;
    void InitMainChessProgress();
    void UpdateProgress(int level, float duration);
    void SetProgress(float fraction) const;
    void SetGrey(int index, bool grey) const;
    void UpdataTimeTxt() const;
    void GetChessReward();
    /// True when the first waiting find has gone to the board.
    bool PlaceFirstFind();
    void OpenMergeGame();
    void OnClickHelp();
    void OnClickGallery();
    void OnClickPack();
    void OpenHelp();
    void CheckGuide(GuideID guideID);
    void DelayPopHelpView();
    void CheckAndPopSailingPackView();
    void JudgeShowPack() const;
    void SplashPackRedPoint() const;
    void JudgeShowGallery() const;
    void SplashGalleryRedPoint() const;
    bool IsGuideRunning() const;
    bool GalleryIgnored() const;
    void OpenGallery();
    int MaxLevel() const;

    const ActivityTheme& _theme;
    const ActivityTheme::Paths& _paths;
    Ref<ActivityBoardSlotPage> _activityBoardSlotPage;
    Ref<GameObject> _dragParent;
    Ref<GameObject> _rewardTarget;
    Ref<GameObject> _rewardChessTF;
    Ref<GameObject> _openBtn;
    Ref<ChessWebpImage> _rewardChessIcon;
    Ref<RedPoint> _redPoint;
    bool _isGetReward = false;
    Ref<GameObject> _timeTxtTF;
    Ref<GameObject> _finishedTF;
    Ref<Text> _timeText;
    Ref<ClockController> _clockController;
    std::vector<Ref<GameObject>> _mapItems;
    std::vector<Ref<SailingMapFrameItem>> _sailingMapFrameItems;
    /// The main chain's strip: its progress bar and a picture for each level.
    Ref<GameObject> _mainChessItemRoot;
    Ref<GameObject> _progressHandle;
    std::array<Ref<ChessWebpImage>, 12> _mainChessIcons;
    Ref<ScrollRect> _scrollRect;
    Ref<MergeGuideLayer> _mergeGuideLayer;
    Ref<GameObject> _figerTipGo;
    Tween _delayHideRewardListCoroutine;
    Tween _delayShowHelpView;
};

/// The Sailing theme's board, with its treasure map over the hidden cells.
class MergeSailingView final : public ActivityMainView {
public:
    MergeSailingView();
};

/// The Mushroom theme's board.
class MushroomView final : public ActivityMainView {
public:
    MushroomView();
};

}  // namespace Game
