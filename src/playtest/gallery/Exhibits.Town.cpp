#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/TimeUtil.h"
#include "app/util/GameConstant.h"
#include "economy/wallet/BagData.h"
#include "engine/input/Screen.h"
#include "home/guides/GuideData.h"
#include "home/screen/MainView.h"
#include "merge/config/MergeExpConf.h"
#include "merge/items/ChessFactory.h"
#include "merge/orderbar/FinishOrderView.h"
#include "merge/orders/OrderFactory.h"
#include "merge/state/MergeData.h"
#include "merge/town/story/MergePlotView.h"
#include "merge/town/tasks/MergeLevelUpView.h"
#include "playtest/events/EventPlugins.h"
#include "playtest/gallery/Exhibit.h"
#include "playtest/merge/MergePlayer.h"
#include "playtest/merge/TownPlayer.h"

namespace Playtest {
using namespace Game;
namespace {

constexpr int kTasksPerBuilding = 6;

/// A town that is open up to `newest`, whose last few buildings stand at every stage.
TownPlayer EnterTown(Driver& driver, int newest) {
    TownPlayer::Reach(newest);
    for (int id = 1; id < newest; ++id) {
        TownPlayer::Build(id, std::min(newest - id, kTasksPerBuilding));
    }
    TownPlayer player(driver);
    player.Enter();
    return player;
}

void AddMaps(Exhibits& exhibits) {
    constexpr int kBeforeTheTown = 6;
    exhibits.push_back({"Town_Locked", [](Driver&) { MainView::Instance()->OnMoveToPage(GameConstant::TownViewIndex); },
                        kBeforeTheTown});
    for (const int newest : {1, 7, 15, 31, 58}) {
        exhibits.push_back({fmt::format("Town_{}", newest), [newest](Driver& driver) { EnterTown(driver, newest); }});
    }
    // The map dragged down a little, so that the lock label of the third row comes down to the Level button.
    exhibits.push_back({"Town_1_Dragged", [](Driver& driver) {
                            EnterTown(driver, 1);
                            const Vec2 screen(Screen::Size());
                            driver.Drag({screen.x * 0.5f, screen.y * 0.55f}, {screen.x * 0.5f, screen.y * 0.52f});
                        }});
    // A seasoned player's town, under the columns of the events that run for them, the home pass's medal among them.
    constexpr int kSeasoned = 150;
    exhibits.push_back({.Name = "Town_1_Seasoned",
                        .Open = [](Driver& driver) { EnterTown(driver, 1); },
                        .Level = kSeasoned,
                        .Prepare = [] { EventPlugins::SettleAll(); }});
    // Each size of the map, as far out as a pinch goes.
    constexpr float kClosed = 150;
    constexpr float kOpen = 900;
    for (const int newest : {15, 31, 58}) {
        exhibits.push_back({fmt::format("Town_{}_Out", newest),
                            [newest](Driver& driver) { EnterTown(driver, newest).Pinch(kOpen, kClosed); }});
    }
}

void AddBuildingViews(Exhibits& exhibits) {
    constexpr int kNewest = 30;
    constexpr std::pair<const char*, int> kViews[] = {
        {"Town_Unlock", kNewest}, {"Town_Task", kNewest - 4}, {"Town_Finished", 1}};
    for (const auto& [name, buildId] : kViews) {
        exhibits.push_back({name, [buildId](Driver& driver) { EnterTown(driver, kNewest).Visit(buildId); }});
    }
}

/// A new player's first repair, led by the guide: the tap on the house, and then its view with the arrow at the
/// repair button.
void ShowUnlockGuide(Driver& driver) {
    constexpr int kFirstHouse = 1;
    constexpr int kBricks = 5;
    TownPlayer::Reach(kFirstHouse);
    MergeData::Current().MergeLevel = 1;
    DataManager::CurrentUser().GetGuideData().MergeGuideID = GuideID::UnlockBuild;
    DataManager::GetBagData().Add(PropID::BuildGold, kBricks);
    DataManager::SaveUserData();
    TownPlayer player(driver);
    player.Enter();
    driver.Until("the guide's first step", [] { return static_cast<bool>(Driver::Find("MergeGuideLayer")); });
    driver.Wait(1);
    player.TapOn(kFirstHouse);
    driver.UntilView("MergeTaskUnlockView");
}

void AddPopups(Exhibits& exhibits) {
    exhibits.push_back({"Town_UnlockGuide", ShowUnlockGuide, 24, 2});
    exhibits.push_back(Popup<MergePlotView>(AlertType::MergePlotView, [](MergePlotView& view) {
        TownPlayer::Build(2, 2);
        view.InitFinishPlot(2);
    }));
    exhibits.push_back(Popup<MergeLevelUpView>(AlertType::MergeLevelUpView, [](MergeLevelUpView& view) {
        constexpr int kLeft = 11;
        const MergeExpConf& levels = MergeExpConf::Get();
        view.Init(kLeft + 1, levels.GetRewards(kLeft), levels.GetEnergy(kLeft), levels.GetGold(kLeft));
    }));
    // Serving from the storehouse is asked on the board.
    exhibits.push_back(
        {"FinishOrderView", [](Driver& driver) {
             MergePlayer::ClearBoard();
             MergePlayer(driver).Enter();
             AlertManager::Instance().PopView<FinishOrderView>(AlertType::FinishOrderView)->Init({300305, 300104});
         }});
}

/// A limit order, and an order whose items are on the board, in the storehouse and in the shop.
void ShowOrderBar(Driver& driver) {
    constexpr int kSecondsLeft = 9000;
    MergePlayer::ClearBoard();
    MergePlayer::OpenShop();
    MergePlayer::Put(0, 300305);
    MergeData& merge = MergeData::Current();
    merge.AddToStore(ChessFactory::CreateData(300104));
    merge.InitBuildTaskData();
    merge.InitShopSellData();
    merge.SaveRewardsToTopListA({100401, 100701});
    const auto limit =
        std::make_shared<OrderData>(OrderType::Limit, std::vector{300108, 300308}, std::vector{1001, 650});
    limit->LimitRewards = {101801, 1};
    limit->LimitEndTime = TimeUtil::Now() + kSecondsLeft;
    merge.OrderList = {limit, std::make_shared<OrderData>(OrderType::Normal, std::vector{300305, 300104, 300106},
                                                          std::vector{1001, 45, 100701, 2})};
    MergePlayer(driver).Enter();
}

/// The kinds that buy back what the player has too much of, and a daily order.
void ShowSpecialOrders(Driver& driver) {
    constexpr int kTopCroissant = 300310;
    MergePlayer::ClearBoard();
    MergePlayer::Put(0, kTopCroissant);
    MergePlayer::Put(1, 300107);
    MergeData& merge = MergeData::Current();
    merge.InitBuildTaskData();
    merge.OrderList = {OrderFactory::CreateRecycleOrder(kTopCroissant, 1),
                       OrderFactory::CreateExpiredOrder({300107, 300205}),
                       std::make_shared<OrderData>(OrderType::Daily, std::vector{300102}, std::vector{1001, 8})};
    MergePlayer(driver).Enter();
}

}  // namespace

void AddTownExhibits(Exhibits& exhibits) {
    AddMaps(exhibits);
    AddBuildingViews(exhibits);
    AddPopups(exhibits);
    exhibits.push_back({"OrderBar", ShowOrderBar});
    exhibits.push_back({"OrderBar_Special", ShowSpecialOrders});
}

}  // namespace Playtest
