#include "app/data/DataManager.h"
#include "economy/wallet/BagData.h"
#include "home/rooms/data/RoomData.h"
#include "home/rooms/popups/BuildGiftView.h"
#include "home/rooms/popups/VideoBuildingView.h"
#include "home/scene/HomePage.h"
#include "home/story/PlotView.h"
#include "playtest/gallery/Exhibit.h"

namespace Playtest {
using namespace Game;
namespace {

/// Taps these, a moment apart.
Exhibit Taps(std::string name, std::vector<std::string> paths) {
    return {std::move(name), [paths](Driver& driver) {
                DataManager::GetBagData().Add(PropID::Star, 3);
                for (const std::string& path : paths) {
                    driver.Tap(path);
                    driver.Wait(2);
                }
            }};
}

/// A plot of the first room, some taps in.
Exhibit Plot(std::string name, int plotId, int taps) {
    return {std::move(name), [=](Driver& driver) {
                HomePage::Instance()->SetUIMoveOut();
                HomePage::Instance()->StartRoutine(PlotView::Play(StoryBuildingType::Main, 1, plotId));
                for (int tap = 0; tap < taps; ++tap) {
                    driver.Wait(3);
                    driver.Tap("PlotView/Tap");
                }
            }};
}

}  // namespace

void AddRoomExhibits(Exhibits& exhibits) {
    const auto fillGift = [](BuildGiftView& view) { view.SetRewardsList(DataManager::GetCurRoom().ListRow().Rewards); };
    const auto fillSkin = [](VideoBuildingView& view) { view.SetTaskData(*DataManager::GetCurRoom().GetTaskData(8)); };
    exhibits.insert(exhibits.end(), {Taps("BuildView", {"BuildBtn"}),
                                     Taps("BuildViewSkins", {"BuildBtn", "Task1"}),
                                     Taps("BuildViewRebuild", {"BuildBtn", "BuildView/RebuildBtn"}),
                                     Taps("BuildViewRewards", {"BuildBtn", "BuildView/TopNode/GameObject"}),
                                     Taps("HelpBuildView", {"BottomBtn2", "HelpBuildBtn"}),
                                     {"ShowBuildView",
                                      [](Driver&) {
                                          HomePage::Instance()->SetUIMoveOut();
                                          AlertManager::Instance().PopView(AlertType::ShowBuildView);
                                      }},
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
}

}  // namespace Playtest
