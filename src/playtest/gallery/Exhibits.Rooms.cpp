/*
 * Stages the home rooms: the build views, plots, house cards, gift popups and a picture of each
 * room in each skin. Some exhibits only tap their way through the home screen, while others first
 * write a room's progress, save it and restart the game so that the scene is built from the saved
 * state. The room pictures are generated by loops over the configured rooms, and the rest are
 * listed by hand.
 */
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "economy/wallet/BagData.h"
#include "home/rooms/cards/BuildingPanel.h"
#include "home/rooms/cards/RoomPanel.h"
#include "home/rooms/data/RoomData.h"
#include "home/rooms/data/RoomListConfig.h"
#include "home/rooms/popups/BuildGiftView.h"
#include "home/rooms/popups/VideoBuildingView.h"
#include "home/scene/HomePage.h"
#include "home/screen/LifePanel.h"
#include "home/story/PlotView.h"
#include "playtest/Progress.h"
#include "playtest/gallery/Exhibit.h"

namespace Playtest {
using namespace Game;
namespace {

/// Taps these, a moment apart.
Exhibit Taps(std::string name, std::vector<std::string> paths) {
    return {std::move(name), [paths = std::move(paths)](Driver& driver) {
                // The stars are added before the first tap, so the views that open already find
                // them in the bag.
                DataManager::GetBagData().Add(PropID::Star, 3);
                for (const std::string& path : paths) {
                    driver.Tap(path);
                    // Each path may lie inside a view that the tap before it opened, as Task1 does
                    // after BuildBtn, so the order counts and the pause gives that view time to
                    // come up.
                    driver.Wait(2);
                }
            }};
}

/// A plot of the first room, some taps in.
Exhibit Plot(std::string name, int plotId, int taps) {
    return {std::move(name), [=](Driver& driver) {
                HomePage::Instance()->SetUIMoveOut();
                // The plot runs as a routine of the home page, so this call returns at once and
                // the loop below can tap while it plays.
                HomePage::Instance()->StartRoutine(PlotView::Play(StoryBuildingType::Main, 1, plotId));
                // Each tap comes after a pause, so that the line before it has time to appear.
                // With `taps` at 0 the plot is left at its opening.
                for (int tap = 0; tap < taps; ++tap) {
                    driver.Wait(3);
                    driver.Tap("PlotView/Tap");
                }
            }};
}

/// Shows a room untouched, or built to its end in one skin (`skin` 0 for untouched), and waits for the home screen.
void Furnish(Driver& driver, StoryBuildingType house, int roomId, int skin) {
    Progress::EnterRoom(house, roomId, skin == 0 ? 0 : 99);
    RoomData& room = DataManager::GetCurRoom();
    for (const int taskId : room.Tasks().Keys()) {
        // Skipping ahead finishes the first rescue, so this undoes that for its picture before.
        if (skin == 0) {
            // Of tasks 1, 2 and 3, the first becomes Unlocked and the other two Locking, which is
            // how an untouched room looks.
            room.GetTaskData(taskId)->Status = taskId == 1 ? TaskStatus::Unlocked : TaskStatus::Locking;
        } else if (SlotData* slot = room.GetSlotData(taskId)) {
            // Tasks without a slot have no skin to choose and are passed over.
            slot->SelectedSkinID = skin;
        }
    }
    room.IsShowHelpOpen = true;
    // Both flags are true for a built room and false for an untouched one.
    room.IsFinishLastPlot = room.IsFinishClear = skin > 0;
    room.DidClaimReward = false;
    // The changes are saved before the restart, because the scene that comes up is loaded afresh.
    // The wait for the room scene has to come after it.
    room.Save();
    driver.Restart();
    driver.UntilScene(SceneType::Room);
    driver.Wait(3);
}

/// A room on its own, with the home screen moved away.
Exhibit Room(StoryBuildingType house, int roomId, int skin) {
    const bool isHelp = house == StoryBuildingType::Help;
    // The number is padded to two digits. Main room 3 in skin 2 is Room03Skin2, and rescue 1 is
    // Rescue01Before or Rescue01After, as a rescue has only the one finished look.
    std::string name = fmt::format("{}{:02}{}", isHelp ? "Rescue" : "Room", roomId,
                                   skin == 0 ? "Before"
                                   : isHelp  ? "After"
                                             : fmt::format("Skin{}", skin));
    // There are many of them, and the home page lays them out as it does the first room.
    return {.Name = std::move(name),
            .Open =
                [=](Driver& driver) {
                    Furnish(driver, house, roomId, skin);
                    // This has to follow Furnish, whose restart builds the home screen anew.
                    HomePage::Instance()->SetUIMoveOut();
                },
            .IsOnEveryScreen = false};
}

/// Taps these in the finished first room, after `then`.
Exhibit TapsInFinishedRoom(std::string name, std::vector<std::string> paths, std::function<void()> then = [] {}) {
    return {std::move(name), [paths = std::move(paths), then = std::move(then)](Driver& driver) {
                Furnish(driver, StoryBuildingType::Main, 1, 2);
                // Furnish leaves the reward unclaimed, so it is claimed here, and the second
                // restart below brings the room up in that state.
                DataManager::GetCurRoom().DidClaimReward = true;
                DataManager::GetCurRoom().Save();
                // The next room is open already, so that nothing offers it.
                DataManager::CurrentUser().UpdateCurMainRoomId(2);
                // The room and the user are saved separately, and both saves must be done before
                // the restart.
                DataManager::SaveUserData();
                driver.Restart();
                driver.UntilScene(SceneType::Room);
                driver.Wait(2);
                // Runs once the room is up and before the first tap. By default it does nothing;
                // ShowBuildView passes no paths and does all its work here.
                then();
                for (const std::string& path : paths) {
                    driver.Tap(path);
                    driver.Wait(2);
                }
            }};
}

/// The kitchen has to be tidied before anything is built in it. `isTidying` taps the broom, as far as the stars'
/// flight.
void EnterClutteredRoom(Driver& driver, bool isTidying) {
    Progress::EnterRoom(StoryBuildingType::Main, 2, 0);
    DataManager::GetBagData().Add(PropID::Star, 3);
    driver.Restart();
    driver.UntilScene(SceneType::Room);
    driver.Tap("BuildBtn");
    // Without tidying, the exhibit ends at the build view with the broom still to be tapped.
    if (isTidying) {
        driver.Wait(1);
        driver.Tap("ClearButton");
        // The wait ends as soon as the room's data no longer asks for clearing. BuildViewClearing
        // then settles for only 0.4 seconds, so that its picture is taken while the stars are
        // still flying.
        driver.Until("the clutter to go", [] { return !DataManager::GetCurRoom().NeedsClearing(); });
    }
}

void LayOutCards(Driver&) {
    HomePage::Instance()->SetUIMoveOut();
    // Places a prefab over everything else and returns it, so that each caller can fetch the
    // component it needs and fill it.
    const auto put = [](const char* key, Vec2 place) {
        const Ref<GameObject> card = Instantiate(key, AlertManager::Instance().TopTransform());
        card->SetLocalPosition(place);
        return card;
    };
    put("Common/UI/LifePanel", {})->Get<LifePanel>()->ShowInAlert();
    put("Common/Item/RoomPanel", {-250, 420})->Get<RoomPanel>()->Reload(DataManager::GetMainCurRoom());
    put("Common/Item/RoomPanel", {250, 420})
        ->Get<RoomPanel>()
        ->Reload(DataManager::GetRoomData(StoryBuildingType::Main, 1, 2));
    const Ref<RoomComingSoonPanel> toCome =
        put("Common/Item/RoomComingSoonPanel", {0, -170})->Get<RoomComingSoonPanel>();
    toCome->Init();
    toCome->RunShowAction(0);
    // Three cards in a row, 340 apart. Only the first is reloaded with true, so it differs from
    // the others.
    for (const auto& [id, x] : {std::pair{1, -340}, {2, 0}, {5, 340}}) {
        put("Common/Item/BuildingPanel", Vec2(x, -660))->Get<BuildingPanel>()->Reload(id, id == 1);
    }
}

}  // namespace

void AddRoomExhibits(Exhibits& exhibits) {
    // Both fillers read the current room when the popup opens, not when the list is built. The
    // second needs that room to have a task 8, as the pointer is dereferenced.
    const auto fillGift = [](BuildGiftView& view) { view.SetRewardsList(DataManager::GetCurRoom().ListRow().Rewards); };
    const auto fillSkin = [](VideoBuildingView& view) { view.SetTaskData(*DataManager::GetCurRoom().GetTaskData(8)); };
    // The elements of a braced list are const, so insert copies each exhibit; what a callback
    // captures therefore has to be copyable.
    exhibits.insert(exhibits.end(),
                    {Taps("BuildView", {"BuildBtn"}),
                     Taps("BuildViewSkins", {"BuildBtn", "Task1"}),
                     TapsInFinishedRoom("BuildViewRebuild", {"RebuildBtn"}),
                     TapsInFinishedRoom("BuildViewRebuildSkins", {"RebuildBtn", "Marker1"}),
                     Taps("BuildViewRewards", {"BuildBtn", "BuildView/TopNode/GameObject"}),
                     Taps("HelpBuildView", {"BottomBtn2", "HelpBuildBtn"}),
                     Taps("HelpBuildViewRewards", {"BottomBtn2", "HelpBuildBtn", "HelpBuildView/TopNode/GameObject"}),
                     {"BuildViewClear", [](Driver& driver) { EnterClutteredRoom(driver, false); }},
                     {.Name = "BuildViewClearing",
                      .Open = [](Driver& driver) { EnterClutteredRoom(driver, true); },
                      .SettleSeconds = 0.4f},
                     TapsInFinishedRoom("ShowBuildView", {},
                                        [] {
                                            HomePage::Instance()->SetUIMoveOut();
                                            AlertManager::Instance().PopView(AlertType::ShowBuildView);
                                        }),
                     {"HouseCards", LayOutCards},
                     Taps("AreasRooms", {"BottomBtn1"}),
                     Taps("AreasRescues", {"BottomBtn1", "HelpGrayBtn"}),
                     Taps("AreasMemoirs", {"BottomBtn1", "StoryGaryBtn"}),
                     Plot("PlotView", 1, 2),
                     Plot("PlotLetter", 1, 0),
                     Plot("PlotPhone", 3, 0),
                     Plot("PlotThought", 4, 3),
                     Popup<BuildGiftView>(AlertType::BuildGiftView, fillGift),
                     Popup<BuildGiftView>(AlertType::HelpBuildGiftView, fillGift),
                     Popup<VideoBuildingView>(AlertType::VideoBuilding, fillSkin)});
    for (const StoryBuildingType house : {StoryBuildingType::Main, StoryBuildingType::Help}) {
        // Skin 0 is the untouched room, so a main room gives four exhibits, 0 to 3, and a rescue
        // gives two, 0 and 1.
        const int skins = house == StoryBuildingType::Main ? 3 : 1;
        // Room ids start at 1, so the last one equals the count. With 5 main rooms this would add
        // 20 exhibits.
        for (int roomId = 1; roomId <= RoomListConfig::Of(house).Count(); ++roomId) {
            for (int skin = 0; skin <= skins; ++skin) {
                exhibits.push_back(Room(house, roomId, skin));
            }
        }
    }
}

}  // namespace Playtest
