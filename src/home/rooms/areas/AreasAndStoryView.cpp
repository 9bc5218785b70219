/*
 * Switches the page between its three lists and runs the replay of the main house's story. The
 * replay buttons and the memoirs lead to ChangeScene, which lets one Transition run at a time.
 * Transition swaps the background and the bottom bar behind the loading screen, then either
 * returns to the page or starts ShowWhitchPlot. _curReplayRoomId is the room being replayed, with
 * 0 for none, and the buttons count from it. The area and story tabs stay shut until the main
 * house is unlocked.
 */
#include "home/rooms/areas/AreasAndStoryView.h"

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/startup/InAppEventManager.h"
#include "app/util/Cache.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Image.h"
#include "framework/language/ZDLocalizedString.h"
#include "framework/widgets/buttons/ButtonManager.h"
#include "home/rooms/areas/StoryView.h"
#include "home/rooms/data/RoomPictures.h"
#include "home/screen/MainView.h"
#include "home/story/PlotLoading.h"
#include "home/story/PlotOpenView.h"
#include "home/story/PlotView.h"

namespace Game {

namespace {

using Tab = AreasAndStoryView::Tab;

// Each tab has two buttons, one for when it is chosen and one for when it is not. Only the second
// gets a listener, as a chosen tab has nothing to switch to.
constexpr struct {
    Tab Kind;
    const char* List;
    const char* Selected;
    const char* Unselected;
} kTabs[] = {
    {Tab::Help, "HelpScrollView", "Title/HelpBtn", "Title/HelpGrayBtn"},
    {Tab::Area, "AreaScrollView", "Title/AreaBtn", "Title/AreaGaryBtn"},
    {Tab::Story, "StoryScrollView", "Title/StoryBtn", "Title/StoryGaryBtn"},
};

/// How far each replay button moves through the rooms.
constexpr std::pair<const char*, int> kReplayButtons[] = {
    {"ButtonRoot/LastPlot", -1}, {"ButtonRoot/Replay", 0}, {"ButtonRoot/NextPlot", 1}};

constexpr int kPlotsOfARoom = 4;

// The memoirs are new from the time the current room is past 1 until their tab is first opened.
bool IsStoryNew() {
    const UserData& user = DataManager::CurrentUser();
    return !user.IsStoryGuide && user.CurMainRoomId > 1;
}

}  // namespace

void AreasAndStoryView::Awake() {
    // The listeners may keep a reference to their row, because kTabs lasts as long as the program.
    for (const auto& tab : kTabs) {
        ButtonManager::AddListener(Child<ZDButton>(tab.Unselected), Bind(this, [this, &tab] { ShowTab(tab.Kind); }));
    }
    for (const auto& [path, step] : kReplayButtons) {
        // The sum is done at the click, so it follows the room being replayed at that time: from
        // room 3 the buttons lead to 2, 3 and 4.
        ButtonManager::AddListener(Child<ZDButton>(path),
                                   Bind(this, [this, step] { ChangeScene(_curReplayRoomId + step); }));
    }
    ButtonManager::AddListener(Child<ZDButton>("SkipBonusMoves"), Bind(this, [this] {
                                   // During a change ChangeScene ignores the click, so the button
                                   // does not play its push either.
                                   if (!_isShowing) {
                                       Child<Animation>("SkipBonusMoves/Hint")->Play("Ani_Continue_Push");
                                   }
                                   ChangeScene(0);
                               }));
}

void AreasAndStoryView::OnEnable() {
    const InAppEventManager& links = InAppEventManager::Instance();
    // A link to a room of the house wins, then a link to a rescue. With neither, the page that the
    // player is on decides. A locked house gives way to the rescues in each case, without the
    // message that ShowTab would show.
    const bool wantsHouse = links.GetEventRoomID() != 0 || (links.GetEventHelpRoomID() == 0 && Cache::IsHome());
    ShowTab(wantsHouse && Cache::IsUnlockMainPL() ? Tab::Area : Tab::Help);
}

void AreasAndStoryView::ShowTab(Tab tab) {
    if (tab != Tab::Help && !Cache::IsUnlockMainPL()) {
        EffectMgr::CreateFadeTxt(ZDLocalizedString::Localized("Help.HomeUnlock", "HelpText/HelpText.xml"));
        return;
    }
    for (const auto& each : kTabs) {
        Child(each.List)->SetActive(each.Kind == tab);
        Child(each.Selected)->SetActive(each.Kind == tab);
        Child(each.Unselected)->SetActive(each.Kind != tab);
    }
    // The flag is set before the red point is judged below, or the point would stay lit on the tab
    // that has just been opened.
    if (tab == Tab::Story && IsStoryNew()) {
        DataManager::CurrentUser().IsStoryGuide = true;
        DataManager::SaveUserData();
    }
    JudgeShowStoryGuideRedpoint();
}

void AreasAndStoryView::JudgeShowStoryGuideRedpoint() const {
    Child("Title/StoryGaryBtn/RedPointTip")->SetActive(IsStoryNew());
}

void AreasAndStoryView::ClickMemoirItem(int roomId, Vec2 position) {
    Cache::Instance().InPlotReplay = true;
    ChangeScene(roomId, position);
}

void AreasAndStoryView::ChangeScene(int roomId, Vec2 from) {
    if (!_isShowing) {
        StartRoutine(Transition(roomId, from));
    }
}

// One change takes 4/3 + 1 + 2/3 = 3 seconds, and _isShowing turns others away for all of it. Room
// 0 stands for the way back to the page.
Routine AreasAndStoryView::Transition(int roomId, Vec2 from) {
    constexpr float kCoverSeconds = 4.f / 3;
    constexpr float kHoldSeconds = 1;
    constexpr float kLiftSeconds = 2.f / 3;
    const bool isLeaving = roomId == 0;
    _isShowing = true;
    const Ref<PlotLoading> loading = PlotLoading::PlotLoadingShow(from);
    co_await Seconds(kCoverSeconds);

    // Everything is swapped after the wait for the cover, so that the player does not see it
    // change. The buttons are hidden here and come back when the plots are over.
    _curReplayRoomId = roomId;
    ShowReplayButtons(false);
    Child("AreaBg")->SetActive(!isLeaving);
    if (isLeaving) {
        MainView::Instance()->ShowBottom();
    } else {
        Child<Image>("AreaBg")->SetSprite(RoomPictures::Finished(roomId));
        MainView::Instance()->HideBottom();
    }
    co_await Seconds(kHoldSeconds);

    // The plots start from the closing callback and not from this routine, which only waits on to
    // release _isShowing.
    loading->PlotLoadingClose(Bind(this,
                                   [this, roomId, isLeaving] {
                                       Cache::Instance().InPlotReplay = !isLeaving;
                                       if (!isLeaving) {
                                           StartRoutine(ShowWhitchPlot(roomId));
                                       }
                                   }),
                              roomId == 1);
    co_await Seconds(kLiftSeconds);
    _isShowing = false;
}

// Skipping the film or any plot skips the rest of the room.
Routine AreasAndStoryView::ShowWhitchPlot(int roomId) {
    // The flag lives in this routine's frame, which stays alive while each Play is awaited, so the
    // plots can safely write to it through the pointer. Once it is set, the loop starts no further
    // plot.
    bool wasSkipped = false;
    if (roomId == 1) {
        co_await PlotOpenView::Play(&wasSkipped);
    }
    constexpr float kBetweenPlotsSeconds = 0.2f;
    for (int plotId = 1; plotId <= kPlotsOfARoom && !wasSkipped; ++plotId) {
        if (plotId > 1) {
            co_await Seconds(kBetweenPlotsSeconds);
        }
        co_await PlotView::Play(StoryBuildingType::Main, roomId, plotId, &wasSkipped);
    }
    // Reached after a skip too, so the player can replay, move on or leave either way.
    ShowReplayButtons(true);
}

void AreasAndStoryView::ShowReplayButtons(bool show) const {
    for (const auto& [path, step] : kReplayButtons) {
        // A button shows only if it leads to a finished room. In room 1 the step back gives 0,
        // which is turned down before MemoirItem is asked, and the step on shows once room 2 is
        // finished.
        const int roomId = _curReplayRoomId + step;
        Child(path)->SetActive(show && roomId >= 1 && MemoirItem::IsRoomFinished(roomId));
    }
    Child("SkipBonusMoves")->SetActive(show);
}

}  // namespace Game
