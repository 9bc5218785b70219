/*
 * Adds skin choice and restyling to the decoration view of the main house. A paid task goes from
 * Normal to BuildSelecting, and confirming a skin completes it and returns to Normal; restyling
 * goes through the marker list to RebuildSelecting and back to the list. _status records which
 * route is in progress, and the close button and the steps after a confirmed skin both depend on
 * it. The routines set _isBusy while panels change places. The tutorial steps hook into the same
 * flow.
 */
#include "home/rooms/build/BuildView.h"

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/util/Cache.h"
#include "home/guides/GuideID.h"
#include "home/guides/GuideMainData.h"
#include "home/guides/GuideMainView.h"
#include "home/rooms/build/BuildItem.h"
#include "home/rooms/build/SkinSelect.h"
#include "home/rooms/scene/RoomResources.h"

namespace Game {

namespace {

constexpr std::string_view kSkinRoot = "Container/SkinRoot";
constexpr std::string_view kRebuildClose = "Container/Close";
constexpr Vec2 kArrowOffset{0, 250};
constexpr float kPauseSeconds = 0.2f;

}  // namespace

RoomData& BuildView::CurrentRoom() const {
    return DataManager::GetMainCurRoom();
}

void BuildView::StartInit() {
    DecorationView::StartInit();
    BindButton("Container/BuildRoot/RebuildBtn", Bind(this, [this] {
                   // The status test keeps a second tap from opening the list again while it is
                   // already up.
                   if (IsButtonEnable() && _status != Status::RebuildList) {
                       constexpr float kAfterNormalSeconds = 0.3f;
                       HideNormal();
                       StartRoutine(ShowAfter(kAfterNormalSeconds, Status::RebuildList));
                   }
               }));
    _skinSelect = Child<SkinSelect>(kSkinRoot);
    _skinSelect->SetOnQuit(Bind(this, [this] { StartRoutine(ShowAfter(kPauseSeconds, Status::RebuildList)); }));
}

// The panels that leave are out of the way before the next ones come up from the same edge.
Routine BuildView::ShowAfter(float seconds, Status status) {
    _isBusy = true;
    // The status changes before the wait, so anything that looks at it during the pause already
    // sees where the view is heading.
    _status = status;
    co_await Seconds(seconds);
    _isBusy = false;
    status == Status::RebuildList ? ShowRebuildList() : ShowNormal();
}

void BuildView::ReinvokeInOnEnable() {
    // The view can be shown again after it was closed from the marker list, so both the status and
    // the way it was entered start afresh.
    _status = Status::Normal;
    _isRebuildEnter = false;
    DecorationView::ReinvokeInOnEnable();
}

void BuildView::OnCloseClicked() {
    if (!IsButtonEnable()) {
        return;
    }
    if (_status == Status::RebuildSelecting) {
        // The chooser handles its own cancelling while a built task is restyled. While a newly
        // paid task waits for its skin, closing does nothing, because the charge is settled when
        // the skin is confirmed.
        _skinSelect->OnCancelClicked();
    } else if (_status != Status::BuildSelecting) {
        // Worked out before the status is reset, or it would come out true each time. From the
        // list, closing leaves the view if ShowRebuildView opened it; otherwise the normal panels
        // come back.
        const bool isLeaving = _isRebuildEnter || _status == Status::Normal;
        HideRebuildList();
        _status = Status::Normal;
        if (isLeaving) {
            PlayDismissAnimaton();
        } else {
            StartRoutine(ShowAfter(kPauseSeconds, Status::Normal));
        }
    }
}

void BuildView::ShowRebuildView() {
    _isRebuildEnter = true;
    ShowRebuildList();
    // The panels that the opening brought are gone before they have been seen.
    for (const char* panel : {"TopNode", "Container/BuildRoot"}) {
        Tween::KillOf(Child(panel), true);
    }
}

void BuildView::ShowRebuildList() {
    HideNormal();
    _status = Status::RebuildList;
    MovePanel(kRebuildClose, Edge::Bottom, true);
    for (const auto& [id, task] : _roomData->Tasks()) {
        const auto marker =
            Instantiate<ZDButton>(task.IsBuilt() ? "Common/Item/TaskActived" : "Common/Item/TaskLocked", _container);
        marker->Node().SetName(fmt::format("Marker{}", id));
        PlaceOverTask(marker->Node(), id);
        marker->OnClickedEvent.Add(Bind(this, [this, id] { OnReSelectSkin(id); }));
        marker->ShowAction();
        _markers.emplace_back(marker->Node());
    }
}

void BuildView::HideRebuildList() {
    // The close button is up in RebuildList alone, so callers have to call this before they change
    // the status.
    if (_status == Status::RebuildList) {
        MovePanel(kRebuildClose, Edge::Bottom, false);
    }
    // The list is emptied first, so a second call finds nothing to shrink; every marker destroys
    // itself at the end of its own tween.
    for (const Ref<GameObject>& marker : std::exchange(_markers, {})) {
        Tween::Scale(marker, 0, kPauseSeconds).OnComplete(Bind(marker, [marker] { marker->Destroy(); }));
    }
}

void BuildView::OnReSelectSkin(int taskId) {
    // Locked tasks have markers too, so a tap on one ends here.
    if (IsButtonEnable() && _status == Status::RebuildList && _roomData->GetTaskData(taskId)->IsBuilt()) {
        HideRebuildList();
        StartRoutine(ShowSelecting(taskId, Status::RebuildSelecting));
    }
}

void BuildView::OnTaskPaid(int taskId) {
    StartRoutine(ShowSelecting(taskId, Status::BuildSelecting));
}

Routine BuildView::ShowSelecting(int taskId, Status status) {
    _isBusy = true;
    _status = status;
    _selectingNodeId = taskId;
    // The room shows the task's current skin before the chooser comes up.
    RoomResources::Current()->SelectNodeSkin(taskId, _roomData->GetSlotData(taskId)->SelectedSkinID);
    co_await Seconds(kPauseSeconds);
    PlayShowSkinView();
    // The last argument tells the chooser whether this is a restyling or a first build.
    _skinSelect->SetTaskData(*_roomData, taskId, status == Status::RebuildSelecting);
    _isBusy = false;
    if (status == Status::BuildSelecting && IsBuildGuideDue()) {
        co_await ShowThreeChoiceGuide();
    }
}

void BuildView::PlayShowSkinView() {
    MovePanel(kSkinRoot, Edge::Bottom, true);
}

void BuildView::PlayHideSkinView(Action<> done) {
    MovePanel(kSkinRoot, Edge::Bottom, false, std::move(done));
}

void BuildView::OnConfirmSkin(int skinId) {
    // The id is taken and reset to -1 together, so no finished choice stays behind in the member.
    const int taskId = std::exchange(_selectingNodeId, -1);
    RemoveGuideView();
    // The result is stored before the sparks start, so it does not depend on the animation
    // reaching its end.
    CompleteTask(taskId, skinId);
    if (GuideMainData::HasGuide(GuideID::Buid)) {
        GuideMainData::NextGuide();
    }
    StartRoutine(PlayBuildSparks(taskId, skinId));
}

Routine BuildView::PlayBuildSparks(int taskId, int skinId) {
    _isBusy = true;
    co_await PlayArrival(taskId, skinId);
    co_await Seconds(kAdmireSeconds);
    // Restyling skips the story, the flying star and the progress bar, and goes back to the
    // markers.
    if (_status == Status::RebuildSelecting) {
        _isBusy = false;
        ShowRebuildList();
        co_return;
    }
    _status = Status::Normal;
    co_await FinishBuild(taskId);
    JudgeShowClick2BuildGuide();
}

bool BuildView::IsBuildGuideDue() {
    return GuideMainData::HasGuide(GuideID::Buid) &&
           (Cache::IsNewPlayerHaveHelp() || DataManager::CurrentUser().CurrentLevelID() == 1);
}

void BuildView::JudgeShowClick2BuildGuide() {
    if (GuideMainData::HasGuide(GuideID::Level)) {
        GuideMainData::NextGuide();
    }
}

void BuildView::OnShowCompleted() {
    DecorationView::OnShowCompleted();
    // A room that still needs clearing has no task bubbles, so there is nothing for the arrow to
    // point at.
    if (IsBuildGuideDue() && !_taskItems.empty()) {
        GuideOverlay().SetGuideExplainTxt("Guide.Room_1_2", Vec2(-7, 500));
        GuideOverlay().SetGuideBtnWithArrow(_taskItems.front()->Node(), kArrowOffset);
    }
    JudgeShowClick2BuildGuide();
}

Routine BuildView::ShowThreeChoiceGuide() {
    // The chooser may still be moving in, so the hint waits until the view takes taps.
    co_await Until([this] { return IsButtonEnable(); });
    GuideOverlay().SetGuideNoBlack("Guide.Room_1_3", {-7, 0});
    for (int skinId = 1; skinId <= RoomConstant::RoomSkinNum; ++skinId) {
        GuideOverlay().SetGuideBtnWithArrowLists(_skinSelect->SkinButton(skinId), {0, 200});
    }
    co_await AwaitGuideTap();
    co_await Seconds(kPauseSeconds);
    // The player may have confirmed a skin during the pause, so the guide and the OK button are
    // both checked again.
    if (const Ref<GameObject> ok = _skinSelect->Child("OK"); IsBuildGuideDue() && ok->IsActive()) {
        GuideOverlay().SetGuideBtnWithArrow(ok, kArrowOffset);
        GuideOverlay().SetBtnBreathEffect(ok);
        co_await AwaitGuideTap();
    }
}

Routine BuildView::AwaitGuideTap() {
    const Ref<GuideMainView> overlay = &GuideOverlay();
    overlay->SetTouchUpToNextStep(Bind(this, [this] { RemoveGuideView(); }));
    // Watching the overlay itself ends the wait however it was removed, by this tap or by another
    // call to RemoveGuideView.
    co_await Until([overlay] { return !overlay; });
}

}  // namespace Game
