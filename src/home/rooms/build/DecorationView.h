#pragma once

#include "app/views/BaseView.h"
#include "app/views/EventSystemHelper.h"
#include "engine/tween/Tween.h"
#include "home/rooms/data/RoomData.h"

namespace Game {

class BuildItem;
class GuideMainView;
class TopBar;

/// What the build views of both houses share: the task items over the room, paying for them, clearing the clutter,
/// the plot and the flying star after a build, and the way to the completion gift.
class DecorationView : public BaseView {
public:
    enum class Edge { Top = 1, Bottom = -1 };

    bool IsButtonEnable() const override { return BaseView::IsButtonEnable() && !_isBusy && _slides == 0; }
    void ReinvokeInOnEnable() override;
    void PlayPopupAnimation() override;
    void PlayDismissAnimaton() override;
    void OnCloseClicked() override;
    bool OnKeyBackClicked() override;

    /// Slides a panel in from beyond an edge of the screen, or out again.
    static Tween Slide(const Ref<GameObject>& panel, Edge edge, bool in);
    /// Hides all of a view but its "HideUI" button, which stays unseen to bring the rest back.
    static void OnHideUIClicked(GameObject& view);

    /// Lays the room's completion rewards out as a tip's list under `root`.
    void ShowFinishRewards(const Ref<GameObject>& root);
    /// How many rewards the room's completion gift holds.
    int GetFinishRewardsCount() const;
    Vec3 GetRewardTipPos() const { return {}; }
    void OnHelpBuildClicked() {}
    void BuildOk() {}

protected:
    /// How long a new object is left to be looked at.
    static constexpr float kAdmireSeconds = 1;

    /// The room that this view decorates.
    virtual RoomData& CurrentRoom() const = 0;
    /// The payment for a task has landed. The view is busy until `FinishBuild`.
    virtual void OnTaskPaid(int taskId) = 0;

    void StartInit() override;
    bool IsNeedRecycle() const override { return true; }
    void OnDismissCompleted() override;
    void Update() override;

    /// `done` runs once the panel is in place.
    void MovePanel(std::string_view path, Edge edge, bool in, Action<> done = {});
    void ShowNormal();
    void HideNormal();
    /// Records the skin, takes what is owed, and saves.
    void CompleteTask(int taskId, int skinId);
    void PlaceOverTask(GameObject& marker, int taskId) const;
    /// Brings a confirmed skin into the room, with its sparks.
    Routine PlayArrival(int taskId, int skinId) const;
    /// Plays the task's plot, shows what has opened, and advances the bar.
    Routine FinishBuild(int taskId);
    GuideMainView& GuideOverlay();
    void RemoveGuideView();

    RoomData* _roomData = nullptr;
    std::vector<Ref<BuildItem>> _taskItems;
    bool _isBusy = false;
    bool _isNormalShown = false;

private:
    int Funds() const;
    void InitTaskItems();
    Ref<BuildItem> TakeItem();
    void OnBuildClicked(const Ref<BuildItem>& item);
    void OfferToEarn();
    Routine Pay(Ref<BuildItem> item);
    void TakePayment();
    void ClearClutter();
    Routine PlayPlot(int plot);
    Routine FlyStarToPro();
    /// Plays the room's last plot if it is still owed, then opens the completion gift and goes. All touch stays
    /// locked meanwhile, but for the plot.
    Routine FinishRoom(float delay, TouchHold hold);

    Ref<TopBar> _bar;
    Ref<BuildItem> _clearItem;
    /// Hidden items, to be used again.
    std::vector<Ref<BuildItem>> _itemStack;
    Ref<GuideMainView> _guideView;
    /// The counter is lowered at once, but the bag only when the result is saved.
    int _owed = 0;
    int _slides = 0;
    int _shownProgress = 0;
    /// The room whose rewards the tip's list was last laid out for.
    int _tipAreaId = 0;
    float _shineTimer = 0;
    Vec3 _curbuildItemPos{};
};

}  // namespace Game
