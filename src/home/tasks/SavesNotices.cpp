#include "home/tasks/SavesNotices.h"

#include <limits>

#include "app/data/DataBase.h"
#include "app/data/DataHooks.h"
#include "app/data/DataManager.h"
#include "app/scenes/LoadingScene.h"
#include "app/startup/AppLifeCycle.h"
#include "app/views/EventSystemHelper.h"
#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/ports/Ports.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "framework/runtime/ZDScheduler.h"
#include "framework/scenes/ZDSceneManager.h"
#include "home/scene/Popups.h"
#include "match3/scene/GameScene.h"
#include "match3/view/board/TilePageLayer.h"

namespace Game {
namespace {

using WriteFault = FileSystem::WriteFault;

struct NoticeState {
    /// The saves cannot be read: told, or to be told at the next moment that the player can answer.
    bool IsUnreadableTold = false;
    bool IsUnreadableDue = false;
    /// The disk holds the progress back, from the lasting fault on until it takes it again.
    bool IsHeld = false;
    /// The notices still to show.
    bool IsHeldDue = false;
    bool IsSavedDue = false;
    /// The player asked to leave while no scene could show the notice of saves held: a second ask before it shows
    /// leaves.
    bool IsAskedBeforeItShows = false;
    /// The notice of ours that is up, its type, and the level held still under it.
    Ref<BaseView> Up;
    AlertType UpType = AlertType::None;
    Ref<GameScene> HeldLevel;
    std::shared_ptr<Scheduler> Watch;
};

NoticeState& State() {
    return Global<NoticeState>();
}

/// A scene is on, no change of scene is under way, the player can answer a popup, no finger is on the screen (a drag
/// under way is not cut short), and no move of a level is on its way: a notice goes up now, over whatever else is
/// there.
bool CanTellNow() {
    const Ref<EventSystemHelper> input = EventSystemHelper::Instance();
    const SceneType scene = AppLifeCycle::Instance().CurScene;
    const Ref<GameObject>& popups = AlertManager::Instance().AlertTransform();
    // A popup layer put away (the intro's, while Theo is freed) shows nothing put on it.
    if (LoadingScene::IsLoadingActive() || !popups || !popups->IsActive() || Input::PointerHeld() || !input ||
        !input->IsEventSystemEnable() || scene == SceneType::None || scene == SceneType::Splash) {
        return false;
    }
    // A level is held still between two moves, as its own alerts hold it, and shown over in any other state.
    const Ref<GameScene> level = World::FindFirst<GameScene>();
    return !level || !level->IsTakingTouches() || (level->GetTilePageLayer() && level->GetTilePageLayer()->IsSettled());
}

/// Draws a notice over whatever else is on show, a guide's shade and pointer included, and lets it take the taps there.
void RaiseOverEverything(GameObject& notice) {
    // Over the guides', which sort their own parts a little over a hundred.
    constexpr int kOverAll = 1000;
    const Ref<Canvas> canvas = notice.Add<Canvas>();
    canvas->OverrideSorting = true;
    canvas->SetSortingLayerName(SortingLayer::kNames[std::size(SortingLayer::kNames) - 1]);
    canvas->SetSortingOrder(kOverAll);
    notice.Add<GraphicRaycaster>();
}

/// Holds a level still under the notice that is up, once it is between two moves: at once, or when it comes to take
/// touches later (a notice told as the level starts).
void HoldTheLevel() {
    NoticeState& state = State();
    const Ref<GameScene> level = World::FindFirst<GameScene>();
    if (!state.Up || state.Up->IsDismissing() || state.HeldLevel || !level || !level->IsTakingTouches() ||
        !level->GetTilePageLayer() || !level->GetTilePageLayer()->IsSettled()) {
        return;
    }
    level->HoldUnderPopup(true);
    state.HeldLevel = level;
}

void Tell(AlertType type) {
    NoticeState& state = State();
    state.IsAskedBeforeItShows &= type != AlertType::SavesHeldView;
    state.UpType = type;
    state.Up = PopThen(type, SelfContained([] {
                           NoticeState& state = State();
                           state.Up = nullptr;
                           state.UpType = AlertType::None;
                           if (const Ref<GameScene> level = std::exchange(state.HeldLevel, nullptr)) {
                               level->HoldUnderPopup(false);
                           }
                       }));
    if (state.Up) {
        RaiseOverEverything(state.Up->Node());
        HoldTheLevel();
    }
}

/// A notice that its scene took with it before the player closed it (the intro ends as it goes up, say) is told again
/// in the next scene.
void TellAgainWhatWasLost() {
    NoticeState& state = State();
    if (state.UpType == AlertType::None || state.Up) {
        return;
    }
    state.IsUnreadableDue |= state.UpType == AlertType::SavesUnreadableView;
    state.IsHeldDue |= state.UpType == AlertType::SavesHeldView && state.IsHeld;
    state.IsSavedDue |= state.UpType == AlertType::SavesSavedView && !state.IsHeld;
    state.UpType = AlertType::None;
    if (const Ref<GameScene> level = std::exchange(state.HeldLevel, nullptr)) {
        level->HoldUnderPopup(false);
    }
}

/// A notice that no longer says what is so goes, also one still on its way in, once it is in.
void CloseWhatIsUntrue() {
    const NoticeState& state = State();
    const bool isUntrue = (state.UpType == AlertType::SavesHeldView && !state.IsHeld) ||
                          (state.UpType == AlertType::SavesSavedView && state.IsHeld);
    if (isUntrue && state.Up && !state.Up->IsShowing() && !state.Up->IsDismissing()) {
        state.Up->OnCloseClicked();
    }
}

/// Follows the disk: a fault that has outlasted the tries is to be told, and its end once it was told.
void FollowTheDisk() {
    TellAgainWhatWasLost();
    NoticeState& state = State();
    FileSystem& files = Ports::Files();
    const WriteFault fault = files.LastingWriteFault();
    if (fault != WriteFault::None && !state.IsHeld) {
        Log::Info("The progress is held back from the disk, and the player is told");
        state.IsHeld = true;
        state.IsHeldDue = true;
        state.IsSavedDue = false;
    } else if (files.HeldWriteFault() == WriteFault::None && state.IsHeld && !files.IsFrozen()) {
        // A frozen disk takes nothing more in this run: its notice says so, and nothing is saved again.
        state.IsHeld = false;
        state.IsAskedBeforeItShows = false;
        // A notice still to show has nothing to tell any more; one shown is followed by the good news.
        state.IsSavedDue = !std::exchange(state.IsHeldDue, false);
    }
    // The good news gives way to the notice of a fault at once, and that notice to the good news.
    CloseWhatIsUntrue();
}

void Watch() {
    // A record first read while the folder was away is settled once the folder is back.
    if (DataBase::SettleUnread()) {
        DataManager::SaveEverythingAgain();
    }
    FollowTheDisk();
    NoticeState& state = State();
    HoldTheLevel();
    if (state.Up || !CanTellNow()) {
        return;
    }
    if (std::exchange(state.IsUnreadableDue, false)) {
        state.IsUnreadableTold = true;
        Tell(AlertType::SavesUnreadableView);
    } else if (std::exchange(state.IsHeldDue, false)) {
        Tell(AlertType::SavesHeldView);
    } else if (std::exchange(state.IsSavedDue, false)) {
        Tell(AlertType::SavesSavedView);
    }
}

void StartWatching() {
    NoticeState& state = State();
    if (state.Watch) {
        return;
    }
    constexpr float kCheckSeconds = 0.25f;
    // For the whole run: the scheduler takes no endless repeat.
    constexpr int kChecks = std::numeric_limits<int>::max();
    state.Watch = ZDScheduler::Instance().Schedule(SelfContained(Watch), kCheckSeconds, kChecks);
}

/// Saves held later in the run than the home screen's first queue are told at the next moment that the player can
/// answer, over whatever scene is on. Before that, the queue tells of them first of all.
void TellUnreadableLater() {
    NoticeState& state = State();
    if (!state.IsUnreadableTold && AppLifeCycle::Instance().EnterHomePageCount > 0) {
        state.IsUnreadableDue = true;
    }
}

}  // namespace

void SavesNotices::Register() {
    DataHooks::Instance().SavesHeld.Add(0, TellUnreadableLater);
    AppLifeCycle::Instance().OnDataReady.Add(0, StartWatching);
    Application::HoldsOnAtLeaving() = &SavesNotices::TellAtLeaving;
    // A data folder made again, or an empty one put in its place, gets everything that the game holds.
    FileSystem::WhenEmptied() = &DataManager::SaveEverythingAgain;
}

bool SavesNotices::IsUnreadableDue() {
    return (!DataBase::RefusedFile().empty() || !DataBase::KeptFile().empty()) && !State().IsUnreadableTold;
}

void SavesNotices::TellUnreadable(const Action<>& complete) {
    NoticeState& state = State();
    state.IsUnreadableTold = true;
    state.IsUnreadableDue = false;
    EventSystemHelper::SetTouchEnable(true);
    PopThen(AlertType::SavesUnreadableView, complete);
}

bool SavesNotices::TellAtLeaving() {
    NoticeState& state = State();
    // Leaving tries the saves once more, also while they are held back: a disk that has room again takes them now, and
    // the player goes with everything saved. A fault too new to have outlasted the tries holds the progress back all
    // the same: one that the disk refuses is told as a fault that lasts, not lost without a word.
    FileSystem& files = Ports::Files();
    // A data folder away is waited for no longer.
    if (files.LookAtFolder() == FileSystem::FolderPlace::Away) {
        files.MakeFolderAgain();
    }
    // What leaving saves is saved now, as a scene saves it when the game quits, so that a refusal of it is told before
    // the game goes; the splash saves nothing.
    const SceneType scene = AppLifeCycle::Instance().CurScene;
    if (DataManager::IsLoaded() && scene != SceneType::None && scene != SceneType::Splash) {
        ZDSceneManager::OnSuspend().Run();
    }
    static_cast<void>(files.Sync());
    FollowTheDisk();
    if (!state.IsHeld && files.HeldWriteFault() != WriteFault::None) {
        Log::Info("The progress is held back from the disk as the player leaves, and the player is told");
        state.IsHeld = true;
        state.IsSavedDue = false;
    }
    // Asked again while it is told: the player means it.
    const bool isHeldUp = state.Up && state.UpType == AlertType::SavesHeldView;
    if (!state.IsHeld || (isHeldUp && state.Up->Node().IsActive())) {
        return false;
    }
    const Ref<GameObject>& popups = AlertManager::Instance().AlertTransform();
    if (!popups || !popups->IsActive() || LoadingScene::IsLoadingActive() || isHeldUp) {
        // Told once the scene is in, or its popups are shown again, also where it was due already; a second ask before
        // then leaves.
        state.IsHeldDue = !isHeldUp;
        return !std::exchange(state.IsAskedBeforeItShows, true);
    }
    state.IsHeldDue = false;
    Tell(AlertType::SavesHeldView);
    return true;
}

}  // namespace Game
