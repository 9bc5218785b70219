/*
 * Ties a music hall to the home screen by adding callbacks to shared registries: start places, hot
 * buttons, game-back steps, main tasks, level views, room factories, events and deep links.
 * Nothing here takes effect until the registration function at the end has run. After that,
 * control arrives through the callbacks, and most of them ask the treasure data whether the player
 * is inside the hall and whether the treasure is open or past its end. A won round passes from the
 * success view to the key's flight into the chest, then to the task that counts keys or opens it.
 * Whoever changes the inside flag has to save the user data and have the home view judge the
 * treasure again.
 */
#include "events/musichall/MusicHallHome.h"

#include "app/config/ConfigManager.h"
#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/TimeUtil.h"
#include "app/time/UtcTimeUtil.h"
#include "app/util/Cache.h"
#include "app/util/GameConstant.h"
#include "app/views/AlertManager.h"
#include "app/views/EventSystemHelper.h"
#include "app/views/PrefabFile.h"
#include "app/widgets/ClockController.h"
#include "assets/AddressableRes.h"
#include "assets/ResManager.h"
#include "assets/sound/SoundManager.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/PlayData.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "events/musichall/MusicHallViews.h"
#include "events/musichall/MusicTreasureData.h"
#include "events/musichall/TreasureChestButtons.h"
#include "events/musichall/TreasureRewardsConfig.h"
#include "framework/language/ZDLanguageManager.h"
#include "framework/language/ZDLocalizedString.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "home/hotbuttons/HotButtonController.h"
#include "home/scene/HomePage.h"
#include "home/scene/RoomParams.h"
#include "home/screen/HomeHooks.h"
#include "home/screen/HomeView.h"
#include "home/story/StoryData.h"
#include "home/tasks/ControllerManager.h"
#include "home/tasks/DeepLinks.h"
#include "home/tasks/EventPopups.h"
#include "home/tasks/MainTaskFactory.h"
#include "match3/model/LevelConstant.h"
#include "match3/model/board/GameData.h"
#include "match3/scene/LevelHooks.h"

namespace Game {

using namespace Stagecraft;

namespace {

// The place of these entries in each registry they join. The bar inside the hall takes the next
// number, 241, because both start places go into the same list.
constexpr int kOrder = 240;
constexpr const char* kTexts = "TreasureText/TreasureText.xml";

// Fetched anew on each use, so the callbacks registered below keep no reference to the treasure
// data between calls.
MusicTreasureData& Treasure() {
    return MusicTreasureData::Current();
}

// A missing node or button is skipped without a word. The handler joins those already on the
// button, so wiring the same object twice would run the click twice.
void OnClick(GameObject& root, std::string_view path, Action<> click) {
    if (const Ref<ZDButton> button = root.Find<ZDButton>(path)) {
        button->OnClickedEvent.Add(std::move(click));
    }
}

void PopTreasureFinishView() {
    AlertManager::Instance().PopView(AlertType::TreasureFinishView);
}

/// The finish popup once the time is over, else `action`.
void UnlessTimeEnded(const Action<>& action) {
    // Both halves count: an end time in the past means nothing while the treasure is not open, and
    // `action` runs then. The test is made at the moment of the click, not when the button was set
    // up.
    if (Treasure().IsOpenTreasure && Treasure().IsTreasureTimeEnd()) {
        PopTreasureFinishView();
    } else {
        action();
    }
}

/// The whole interface of the home page slides away before the doors, and comes back once they have gone.
void ShowEnterMusicAreaView(Action<> then) {
    const Ref<HomePage> page = HomePage::Instance();
    // With no home page there is nothing to slide away and no doors are shown; `then` still runs,
    // so whoever waits on it can go on.
    if (!page) {
        if (then) {
            then();
        }
        return;
    }
    page->MoveOut(SelfContained([then = std::move(then)] {
        // Runs the follow-up first and brings the interface back after it. The home page is looked
        // up again instead of being captured, since it may have gone while the doors were up.
        const Action<> back = SelfContained([then] {
            if (then) {
                then();
            }
            if (const Ref<HomePage> home = HomePage::Instance()) {
                home->MoveIn();
            }
        });
        const Ref<BaseView> view = AlertManager::Instance().PopView(AlertType::EnterMusicAreaView);
        // Without a popup no dismissal will come, so the way back is taken at once; otherwise the
        // interface would stay off the screen.
        if (!view) {
            back();
            return;
        }
        view->OnAlertDidDismiss.Add(SelfContained([back](BaseView*) { back(); }));
    }));
}

void OnClickTreasureOpenBtn() {
    // The empty action means that nothing follows the doors, which is why `then` is tested before
    // each call in ShowEnterMusicAreaView.
    UnlessTimeEnded([] { ShowEnterMusicAreaView({}); });
}

void OnClickTreasureHelp() {
    AlertManager::Instance().PopView(AlertType::MusicHelpView);
}

// Asks for the player's saved room of the main house through the same event that OnEnterRoom
// listens to. Callers that have already lowered the inside flag pass that listener untouched.
void EnterMainHouse() {
    ZDEventCenter::Instance().PostEvent(DataConstant::RoomEvent_Enter,
                                        std::any(RoomParams{EnterRoomSource::RoomListToHome, StoryBuildingType::Main,
                                                            DataManager::CurrentUser().GetStoryData().RoomID}),
                                        0);
}

// The half of leaving that both ways out share: the flag goes down and is saved before the chest
// is hidden. Moving to another room and refreshing the home view are left to the caller.
void StepOutside() {
    Treasure().IsInTreasureRoom = false;
    DataManager::SaveUserData();
    MusicGiftGroup::Hide();
}

// The flag has to be down before the room event is posted: the room factory then picks the house
// instead of the hall, and OnEnterRoom does not step outside a second time.
void LeaveMusicHall() {
    StepOutside();
    EnterMainHouse();
    if (const Ref<HomeView> home = HomeView::Instance()) {
        home->JudgeTreasureOpen();
    }
}

/// A room of the house chosen from the areas list while the player is inside the hall takes the player out of it.
void OnEnterRoom(const std::any& param) {
    // The pointer form of any_cast gives null for a payload of another type, so such an event is
    // ignored instead of throwing.
    const auto* room = std::any_cast<RoomParams>(&param);
    if (room && room->Source == EnterRoomSource::RoomListToHome && room->BuildingType == StoryBuildingType::Main &&
        Treasure().IsInTreasureRoom) {
        StepOutside();
        if (const Ref<HomeView> home = HomeView::Instance()) {
            home->JudgeTreasureOpen();
        }
    }
}

// The two places test the same inside flag in opposite senses, so at most one of them is due at a
// time.
void RegisterStartPlaces() {
    HomeHooks& hooks = HomeHooks::Instance();
    // Outside: the way in, for a player past the last level while the season runs or the treasure is open.
    hooks.StartPlaces.Add(kOrder, {.IsShown =
                                       [] {
                                           // An open treasure keeps the way in even when the
                                           // season has gone; without one, a running season is
                                           // needed. Either way the player must be outside and
                                           // past all levels.
                                           return !Treasure().IsInTreasureRoom &&
                                                  DataManager::CurrentUser().IsPassedAllLevels() &&
                                                  (Treasure().IsOpenTreasure || TreasureHelper::HasSeason());
                                       },
                                   .TemplateKey = "Musichall/MusicAreaButton",
                                   .Init =
                                       [](GameObject& place) {
                                           MusicGiftGroup::JudgeShowMusicGiftBtn();
                                           // Until the treasure opens, its end follows the
                                           // season's end and is written again each time the
                                           // button is laid. Once it is open, the end it already
                                           // has must stand.
                                           if (!Treasure().IsOpenTreasure) {
                                               Treasure().EndTime = TreasureHelper::SeasonEnd();
                                               DataManager::SaveUserData();
                                           }
                                           OnClick(place, ".", &OnClickTreasureOpenBtn);
                                       }});
    // Inside: the round, the way out and the time, with the chest on its stand.
    hooks.StartPlaces.Add(kOrder + 1,
                          {.IsShown = [] { return Treasure().IsInTreasureRoom; },
                           .TemplateKey = "Musichall/MusicBtnRoot",
                           .Init =
                               [](GameObject& place) {
                                   place.SetName("MusicBtnRoot");
                                   // The way home stands where the house's decorating buttons do.
                                   for (const char* decorate : {"../BuildBtn", "../HelpBuildBtn", "../RebuildBtn"}) {
                                       // The leading ".." climbs to the parent, so these buttons
                                       // are neighbours of the bar and not part of its template.
                                       Show(place, decorate, false);
                                   }
                                   // The time is tested again at each click: if it runs out while
                                   // the bar is showing, this button and the one for leaving bring
                                   // the finish popup instead of their own action.
                                   OnClick(place, "PlayBtn",
                                           [] { UnlessTimeEnded([] { HomeView::Instance()->OnStartGameByEvent(); }); });
                                   OnClick(place, "ReturnBtn", [] { UnlessTimeEnded(&LeaveMusicHall); });
                                   OnClick(place, "Time", &OnClickTreasureHelp);
                                   place.Get<MusicBtnRoot>()->SetTimeActive(Cache::IsHome());
                                   MusicGiftGroup::JudgeShowMusicGiftBtn();
                               }});
}

/// The left column's chest, on the other pages of a player in the music hall.
void RegisterChestButton() {
    // The click opens nothing here, so it reports itself closed at once.
    HotButtonController::Registry().Add(kOrder, {.Type = HomeButtonType::MusicGift,
                                                 .Side = HotButton::Column::Left,
                                                 .IsEnable = &MusicGiftGroup::IsButtonDue,
                                                 .AddressableKey = [] { return std::string("Musichall/MusicGiftBtn"); },
                                                 .OnClick = [](const Action<>& closed) { closed(); },
                                                 .FinishEvent = DataConstant::FinishMusicInTreasure});
}

/// Back from a won round, the key it earned flies to the chest.
void ShowTreasureReward(const Action<>& done) {
    // Moves the keys a round earned from the play record to the bag, then plays their flight.
    // Touch is off for the 0.7 seconds of the pause and on again before anything else is decided.
    // Each way out must call `done`, since the step is registered as awaited.
    constexpr float kPauseSeconds = 0.7f;
    Log::Info("MainTaskTreasureGameBack Run!!!");
    EventSystemHelper::SetTouchEnable(false, 30);
    Tween::After(kPauseSeconds, SelfContained([done] {
                     EventSystemHelper::SetTouchEnable(true, 30);
                     UserData& user = DataManager::CurrentUser();
                     // A round that earned no key has nothing to move or to show.
                     if (!user.GetPlayData().HasTreasurePlayReward()) {
                         done();
                         return;
                     }
                     // Copied before the record is cleared, because the flight below still needs
                     // the number.
                     const int keys = user.GetPlayData().PlayKeyCount;
                     // The key lands in the bag and leaves the play record in one frame.
                     user.GetBagData().Add(PropID::TreasureKey, keys);
                     user.GetPlayData().ClearTreasureRewards();
                     // Saved before the animation starts: the keys are then in the bag and gone
                     // from the record, so a game closed during the flight neither loses them nor
                     // grants them again.
                     DataManager::SaveUserData();
                     const Ref<TreasureChestButton> chest = MusicGiftGroup::Shown();
                     // Without a chest on screen there is no target for the flight. The keys are
                     // already in the bag, so just the show is skipped.
                     if (!chest) {
                         done();
                         return;
                     }
                     // The key pops up beside the chest, on its right, and jumps in.
                     constexpr Vec3 kKeyStart{2.5f, 0, 0};
                     const Ref<GameObject> target = chest->KeyTarget();
                     RewardsEffect::Instance().SetRoot(EffectMgr::GetTopTransform());
                     RewardsEffect::Instance().PlayGetKey(target->Position() + kKeyStart, target, keys, done);
                 }));
}

void RegisterGameBack() {
    HomeHooks::Instance().GameBacks.Add(kOrder, {.IsDue = [] { return Treasure().IsInTreasureRoom; },
                                                 .Play =
                                                     [](const Action<>& done) {
                                                         // All the ways out of ShowTreasureReward are handed
                                                         // this one callback: no reward, no chest, and the
                                                         // end of the flight. Touch is switched on here again
                                                         // before the next step may run.
                                                         ShowTreasureReward(EventPopups::Once(SelfContained([done] {
                                                             EventSystemHelper::SetTouchEnable(true, 30);
                                                             Log::Info("MainTaskTreasureGameBack OnDismiss!!!");
                                                             done();
                                                         })));
                                                     },
                                                 .IsAwaited = true});
}

// Runs the finish popup as a task of the queue and calls `complete` when it is over.
void FinishShown(Action<> complete) {
    Log::Info("MainTaskTreasureFinish Run!!!");
    EventSystemHelper::SetTouchEnable(true, 30);
    const auto done = EventPopups::Once(SelfContained([complete = std::move(complete)] {
        Log::Info("MainTaskTreasureFinish OnDismiss!!!");
        complete();
    }));
    const Ref<TreasureFinishView> view =
        AlertManager::Instance().PopView<TreasureFinishView>(AlertType::TreasureFinishView);
    // A popup that did not appear can't report its end, so the task finishes here and the queue is
    // not held up.
    if (!view) {
        done();
        return;
    }
    // The view can report through its own callback or through its dismissal. Both carry the same
    // wrapped `done`, because the task must not be completed twice.
    view->MainTaskCallBack = done;
    view->OnAlertDidDismiss.Add(SelfContained(done));
}

/// Sets up a player inside the music hall, for the tests and the gallery.
void StageInside() {
    // Lifts the player to one past the last level, which the way in asks for. Taking the larger
    // value leaves a player who is already further on where they are.
    UserData& user = DataManager::CurrentUser();
    user.UnlockedLevelID = std::max(user.UnlockedLevelID, LevelConstant::MaxLevelCount + 1);
    TreasureHelper::InitEndTime();
    Treasure().OpenMusicTreasure();
    Treasure().IsInTreasureRoom = true;
    DataManager::SaveUserData();
}

void RegisterTasks() {
    // Whether the task counts new keys in or opens a chest whose keys are in: decided as the queue is built, before
    // the round's key has arrived.
    const auto showProgress = std::make_shared<bool>(true);
    // IsEnable writes this flag and Run reads it later. Both lambdas hold the same pointer; a
    // plain bool captured by value would leave Run with its own unchanged copy.
    MainTaskFactory::Register(
        {.TaskType = EMainTaskType::TreasureGift,
         .IsEnable =
             [showProgress] {
                 if (!Treasure().IsInTreasureRoom) {
                     return false;
                 }
                 // A progress of 100 opens the chest, while 99 still goes on to the count below.
                 // The full chest is tested first, so it is due even when the last round earned no
                 // key, and it wins when one did.
                 if (Treasure().GetKeyProgress() > 99) {
                     *showProgress = false;
                     return true;
                 }
                 *showProgress = true;
                 // With the chest not yet full, the task is due just when the play record holds a
                 // reward to count in.
                 return DataManager::CurrentUser().GetPlayData().HasTreasurePlayReward();
             },
         .Run =
             [showProgress](Action<> complete) {
                 Log::Info("MainTaskTreasureGift Run!!!");
                 const Action<> done = EventPopups::Once(SelfContained([complete = std::move(complete)] {
                     EventSystemHelper::SetTouchEnable(true, 30);
                     Log::Info("MainTaskTreasureGift OnDismiss!!!");
                     complete();
                 }));
                 // Goes by the choice made in IsEnable. Testing the progress again here could give
                 // another answer, as the round's key may have reached the bag since.
                 if (*showProgress) {
                     MusicGiftGroup::MainTaskTreasureGiftShowPro(done);
                 } else {
                     MusicGiftGroup::MainTaskTreasureGiftPopGift(done);
                 }
             },
         .IsMustShow = true,
         .Stage =
             [](TaskStage) {
                 StageInside();
                 // Adds the full number the chest asks for on top of what the bag holds, so the
                 // staged player has enough keys for it whatever was there before.
                 DataManager::CurrentUser().GetBagData().Add(PropID::TreasureKey, Treasure().ReturnTreasureKeyNeed());
                 DataManager::SaveUserData();
                 if (const Ref<HomeView> home = HomeView::Instance()) {
                     home->JudgeTreasureOpen();
                 }
             }});
    // Due under the same condition that makes UnlessTimeEnded show the popup on a click, so the
    // finish also comes up without one.
    MainTaskFactory::Register({.TaskType = EMainTaskType::TreasureFinish,
                               .IsEnable = [] { return Treasure().IsOpenTreasure && Treasure().IsTreasureTimeEnd(); },
                               .Run = FinishShown,
                               .Stage =
                                   [](TaskStage) {
                                       // The order matters: StageInside sets up the end time and
                                       // opens the treasure, and the lines after it put an end in
                                       // its place that has just passed. With the clock at 1000
                                       // the end becomes 999, and the unlimited flag is lowered so
                                       // that an end applies at all.
                                       StageInside();
                                       Treasure().IsInfinityTime = false;
                                       Treasure().EndTime = UtcTimeUtil::Now() - 1;
                                       DataManager::SaveUserData();
                                   }});
}

/// A won round shows the key it earned, in place of a level's success view.
void RegisterLevelStep() {
    // Both conditions are needed: a main level keeps its usual success view even while the player
    // is inside the hall.
    LevelHooks::Instance().SuccessViews.Add(
        kOrder, {.IsDue = [](GameData& level) { return !level.IsMainLevel() && Treasure().IsInTreasureRoom; },
                 .Show =
                     [](GameData& level, const Action<>& done) {
                         const Ref<TreasureSuccessView> view =
                             AlertManager::Instance().PopView<TreasureSuccessView>(AlertType::TreasureSuccess);
                         if (!view) {
                             done();
                             return;
                         }
                         // The view gets a bare pointer, so the level must outlive the popup. It
                         // is set after PopView returns, which means the view can't rely on it
                         // while it is being created.
                         view->gameData = &level;
                         view->OnAlertDidDismiss.Add(SelfContained(done));
                     }});
}

/// On the help and town pages the chest goes with the treasure; the house page is laid anew.
void OnTreasureFinish() {
    const int page = DataManager::CurrentUser().HomePageIndex;
    if (page == GameConstant::TownViewIndex || page == GameConstant::HelpViewIndex) {
        MusicGiftGroup::Hide();
    }
}

// Closes the treasure for both finish events; `wasInside` tells which of them came. The data is
// finished first, so that the chest's reset and the home view's judgement work from the new state.
void OnFinished(bool wasInside) {
    Treasure().FinishTreasure();
    MusicGiftGroup::ResetTreasureGift();
    if (wasInside) {
        OnTreasureFinish();
        // The help and town pages stay where they are; the house page is laid anew when the player goes back to it.
        if (DataManager::CurrentUser().HomePageIndex == GameConstant::HomeViewIndex) {
            // Posting the room event has the home scene ask for its room again, now that the
            // treasure is finished.
            EnterMainHouse();
        }
    }
    if (const Ref<HomeView> home = HomeView::Instance()) {
        home->JudgeTreasureOpen();
    }
}

void RegisterRoom() {
    auto& places = IResources::Factories();
    // Wraps the factory already registered for the main house: the old one is copied into the
    // lambda before the new one replaces it. The house must therefore be registered earlier; one
    // registered later would overwrite this and the hall would not be chosen. With no earlier
    // factory the result outside the hall is null.
    places[StoryBuildingType::Main] = [house = places[StoryBuildingType::Main]]() -> std::shared_ptr<IResources> {
        if (Treasure().IsInTreasureRoom) {
            return std::make_shared<MusicHouseResource>();
        }
        return house ? house() : nullptr;
    };
    ZDEventCenter& bus = ZDEventCenter::Instance();
    // The two events differ just in where the player was when the treasure ended: inside the hall,
    // or in a room of the house.
    bus.AddListener(DataConstant::FinishMusicInTreasure, Action<>([] { OnFinished(true); }));
    bus.AddListener(DataConstant::FinishMusicInRoom, Action<>([] { OnFinished(false); }));
    bus.AddListener(DataConstant::RoomEvent_Enter, Action<const std::any&>(&OnEnterRoom));
    // A link to the treasure brings its doors, while the player is outside and the treasure may open.
    DeepLinks::Events()["treasure"] = [](Action<> then) {
        // When the doors can't be shown, the link still runs `then`, so what follows it is not
        // left waiting.
        if (!Treasure().IsInTreasureRoom && TreasureHelper::JudgeOpenTreasure()) {
            ShowEnterMusicAreaView(std::move(then));
        } else {
            then();
        }
    };
}

}  // namespace

// Builds the hall once and keeps it hidden until Show gives it a parent. If the template can't be
// built, the root stays null and the next call tries again. The coroutine awaits nothing.
Routine MusicHouseResource::LoadRoomAsync() {
    if (!_root) {
        _root = Instantiate("MusicHall/MusicBoxObj");
        if (_root) {
            _root->SetActive(false);
        }
    }
    co_return;
}

// Needs LoadRoomAsync to have built the root, and does nothing otherwise.
void MusicHouseResource::Show(const Ref<GameObject>& parent) {
    if (!_root) {
        return;
    }
    _root->SetName("Root");
    _root->SetParent(parent);
    _root->SetActive(true);
    if (const Ref<TreasureMgr> stand = _root->Get<TreasureMgr>()) {
        // The box is chosen by the award level before it is switched on, so the stand does not
        // first appear with an earlier one.
        stand->ShowTreasureBox(Treasure().GiftAwardLevel);
        stand->SetActiveBox(true);
    }
}

// Dropping the reference makes a second call harmless and lets LoadRoomAsync build the hall
// afresh.
void MusicHouseResource::Destory() {
    if (_root) {
        _root->Destroy();
    }
    _root = nullptr;
}

// Null when another place is active, when the hall has no root yet, or when the root carries no
// stand, so callers must test the result.
Ref<TreasureMgr> MusicHouseResource::Stand() {
    const MusicHouseResource* hall = Current();
    return hall && hall->Root() ? hall->Root()->Get<TreasureMgr>() : nullptr;
}

void MusicBtnRoot::Init() {
    // The clock beside the time ticks the countdown, and sets its hands back once it has ended.
    _clock = Find<ClockController>("Time");
    if (_clock) {
        _clock->OnReload = _clock->OnSecTickCallback = Bind(this, &MusicBtnRoot::UpdataTimeTxt);
    }
}

void MusicBtnRoot::OnEnable() {
    // The exchange returns the old value: false on the first enabling, which runs Init, and true
    // on later ones. The bar is switched off and on as pages change, and the clock must be bound
    // just once.
    if (!std::exchange(_isInited, true)) {
        Init();
    }
    UpdataTimeTxt();
    JudageShowBtn();
}

// The chest hangs under the home view's middle node and not under this bar, so it would stay on
// the screen if it were not destroyed here.
void MusicBtnRoot::OnDestroy() {
    if (_gift) {
        _gift->Destroy();
    }
}

void MusicBtnRoot::SetTimeActive(bool value) {
    Node().SetActive(value);
    // A treasure without an end shows no time, even on the house page.
    Show(Node(), "Time", value && !Treasure().IsInfinityTime);
    // The chest is built the first time the bar is shown and kept from then on; hiding the bar
    // leaves it alone, and showing the bar again builds no second one. If the home view is not
    // there yet, the next call tries again.
    if (!value || _gift) {
        return;
    }
    if (const Ref<HomeView> home = HomeView::Instance()) {
        _gift = Instantiate("Musichall/TreasureGift", home->Child("MiddleNode"));
        if (_gift) {
            _gift->SetName("Gift");
        }
    }
}

// Called on enabling and by the clock. When the treasure reports that its time has ended, the
// label changes to the finished text and the clock is reset; before that, the time left is
// written.
void MusicBtnRoot::UpdataTimeTxt() {
    MusicTreasureData& treasure = Treasure();
    if (treasure.MarkFinishedOnTimeEnd()) {
        JudageShowBtn();
        if (_clock) {
            _clock->ResetClock();
        }
        return;
    }
    Write(Node(), "Time/Text", TimeUtil::SecStringFormat_Activity(treasure.ShownLeft(UtcTimeUtil::Now())));
}

void MusicBtnRoot::JudageShowBtn() {
    // Read once, so that the countdown and the finished text can't both show or both be missing.
    const bool ended = Treasure().IsTreasureTimeEnd();
    Show(Node(), "Time/Text", !ended);
    Show(Node(), "Time/FinishTxt", ended);
    // The way home calls while the house has a room to start.
    Show(Node(), "ReturnBtn/RedPointTip", ControllerManager::HasMatchNewRoom());
}

// The text is also written on enabling, since a language change is not heard while the button is
// disabled. The listener added here is taken off again in OnDisable, and the two must stay a pair.
void TreasureLevelBtn::OnEnable() {
    ZDEventCenter::Instance().AddListener(DataConstant::CustomEvent_UpdatedLanguage,
                                          Bind(this, &TreasureLevelBtn::Reload));
    Reload();
}

void TreasureLevelBtn::OnDisable() {
    ZDEventCenter::Instance().RemoveListener(DataConstant::CustomEvent_UpdatedLanguage,
                                             Bind(this, &TreasureLevelBtn::Reload));
}

void TreasureLevelBtn::Reload() {
    constexpr int kManyRounds = 99;
    const int round = Treasure().GiftLevel;
    // The pattern comes from the language texts at run time, so the compiler can't check it; fmt
    // throws if a translation holds a placeholder that does not fit one number.
    Write(Node(), "Text", fmt::format(fmt::runtime(ZDLocalizedString::Localized("TreasureText.Round", kTexts)), round));
    if (round > kManyRounds) {
        const ZDLanguageType language = ZDLanguageManager::CurrentGameLanguage();
        // Round 99 keeps the template's size; round 100, with its third digit, gets 70 in
        // Japanese, 65 in Russian and 75 in other languages.
        SetFontSize(Node(), "Text",
                    language == ZDLanguageType::Japanese  ? 70
                    : language == ZDLanguageType::Russian ? 65
                                                          : 75);
    }
}

// To be called once, after the main house has registered its factory, because RegisterRoom wraps
// that factory and adds listeners on each call.
void RegisterMusicHallHome() {
    RegisterComponents<EnterMusicAreaView, HelpMusicView, TreasureSuccessView, TreasureFinishView, OpenMusicGift,
                       MusicGift, TreasureBox, TreasureMgr, MusicBtnRoot, TreasureLevelBtn, MusicTreasureItem,
                       TreasureGift, MusicGiftButton>();
    HomeHooks::Instance().AreaEntries.Add(kOrder, {.TemplateKey = "Musichall/MusicTreasureItem"});
    // After the home screen's own popups and the lucky spin's.
    constexpr int kPrefetchOrder = 40;
    ResManager::Instance().OnListPrefetch.Add(kPrefetchOrder, [](ResManager::Prefetch& prefetch) {
        // Prepares the doors and the music box ahead of time for a treasure that is open or may
        // open; other players are spared the loading.
        if (Treasure().IsOpenTreasure || TreasureHelper::JudgeOpenTreasure()) {
            prefetch.Instances.push_back(PrefabFile::GetAlertPrefabFile(AlertType::EnterMusicAreaView));
            // The music box's house is built from its template when the player goes in.
            ResManager::Instance().MusicHouseAssets.PrefabGroup.TryPrepare(AddressableRes::MusicBox);
        }
    });
    RegisterStartPlaces();
    RegisterChestButton();
    RegisterGameBack();
    RegisterTasks();
    RegisterLevelStep();
    RegisterRoom();
}

}  // namespace Game
