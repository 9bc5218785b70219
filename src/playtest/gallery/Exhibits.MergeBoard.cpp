/*
 * Stages the merge game for the gallery: item info popups, storehouse, tool dialogs, energy
 * popups, the board itself and its shop. The Add functions append named exhibits to one list;
 * their callbacks run later, each with a Driver. Two settings serve as backdrop, a quiet board
 * with a single item and a full one with an item on each of its first 31 cells. The callbacks
 * share the player's state through MergeData, so what a board or view should show is written there
 * before it is entered or filled.
 */
#include "app/time/TimeUtil.h"
#include "app/util/Cache.h"
#include "economy/offers/energy/EnergyGiftData.h"
#include "merge/config/ChessConf.h"
#include "merge/energy/BuyEnergyView.h"
#include "merge/energy/EnergyAssistView.h"
#include "merge/info/ItemInfo.h"
#include "merge/info/ItemInfoView.h"
#include "merge/items/ChessFactory.h"
#include "merge/items/ProduceItemData.h"
#include "merge/state/MergeData.h"
#include "merge/storehouse/MergeStorehouseView.h"
#include "merge/view/ItemDialogs.h"
#include "playtest/gallery/Exhibit.h"
#include "playtest/merge/MergePlayer.h"

namespace Playtest {
using namespace Game;
namespace {

/// The player has made the first half of every chain, and seen one more.
void DiscoverItems() {
    for (const auto& [type, chain] : ChessConf::Get().GetChessTypeIdDic()) {
        // The bound is inclusive, which adds the one item that is seen but not made. A chain of 10
        // gets levels 0 to 4 as Created and level 5 as Appear; a chain of 1 gets only Appear. Each
        // chain needs at least one item, since level 0 is read regardless.
        for (size_t level = 0; level <= chain.size() / 2; ++level) {
            const bool isMade = level < chain.size() / 2;
            MergeData::Current().SaveChessInfo(chain[level]->ChessId,
                                               isMade ? ChessStatus::Created : ChessStatus::Appear);
        }
    }
}

/// Enters a board with one item on it, as the popups that open over it are seen.
void EnterQuietBoard(Driver& driver) {
    // Clearing comes first so that nothing left on the board stands beside the one item. The item
    // is put into the data before Enter, so the board comes up with it.
    MergePlayer::ClearBoard();
    MergePlayer::Put(0, 300302);
    MergePlayer(driver).Enter();
}

/// A popup of the board, staged over it.
template <class View>
Exhibit OverBoard(AlertType type, auto fill) {
    // The exhibit is named after its popup type, so a second one of the same type needs another
    // name. The type and the filler are captured by value, because the callback outlives this
    // call. The popup opens only once the board is up, and its pointer is dereferenced, so the
    // type must be one that opens as a View.
    return {EnumName(type), [type, fill](Driver& driver) {
                EnterQuietBoard(driver);
                fill(*AlertManager::Instance().PopView<View>(type));
            }};
}

void AddInfoViews(Exhibits& exhibits) {
    using enum AlertType;
    // Pairs a popup type with the item it shows. An item may come twice, as 306801 and 308105 do,
    // but a type should not, since it becomes the exhibit's name.
    constexpr std::pair<AlertType, int> kShownItems[] = {
        {ChessInfoView, 200105},
        {ChessInfoView1, 300304},
        {ChessInfoView2, 101402},
        {ChessInfoView3, 308105},
        {TapLevelUpChessInfoView, 307203},
        {MergeScissorsInfoView, 100501},
        {MergeStoneInfoView, 100601},
        {MergeBatteryInfoView, 102101},
        {PrizeTicketInfoView, 102201},
        {MergeItemBoxInfoView, 101601},
        {MergeThreeChoiceBoxInfoView, 101801},
        {MergeToiletriesInfoView, 201001},
        {MergeIceCreamInfoView, 201502},
        {MergeRequireInfoView, 306801},
        {MergeRequireInfoView_FinishingGear, 306801},
        {MergeRequireInfoView_Bee, 308105},
        {MergeRequireInfoView_ElectricTool, 310603},
        {MergeRequireInfoView_Camera, 312803},
        {MergeAutoRequireInfoView, 307302},
        {MergeMultiRequireInfoView, 311701},
    };
    for (const auto& [type, chessId] : kShownItems) {
        exhibits.push_back(OverBoard<ItemInfoView>(type, [chessId](ItemInfoView& view) {
            // What is discovered and what is on sale are set before Init, so that the view is
            // filled with both already in MergeData.
            DiscoverItems();
            MergeData::Current().ShopSellItemList = {300303, 300305};
            view.Init(chessId);
        }));
    }
}

/// Each view leads on to the one of the item's source, and they stack.
void AddNestedInfoViews(Exhibits& exhibits) {
    constexpr int kPretzel = 300304;
    // This one opens through ItemInfo::Open instead of OverBoard, because the second view has to
    // be reached by a tap inside the first.
    exhibits.push_back({"ChessInfoView_Nested", [](Driver& driver) {
                            DiscoverItems();
                            EnterQuietBoard(driver);
                            ItemInfo::Open(kPretzel);
                            driver.UntilView("ChessInfoView");
                            driver.Tap("SourceList/Tip");
                            // Two counts the first view and the one opened from it. Waiting for
                            // the number keeps the exhibit from ending while only the first is up.
                            driver.Until("the source's view", [] { return Cache::Instance().ChessInfoViewNum == 2; });
                        }});
}

void ShowStorehouse(Driver& driver, int mergeLevel) {
    // The level and the six items are in place before the view is opened, so its Init works on a
    // stocked storehouse. The two callers differ in the level, 8 or 31.
    MergePlayer::SetLevel(mergeLevel);
    for (const int chessId : {200109, 200409, 300305, 300107, 100501, 200205}) {
        MergeData::Current().AddToStore(ChessFactory::CreateData(chessId));
    }
    EnterQuietBoard(driver);
    AlertManager::Instance().PopView<MergeStorehouseView>(AlertType::MergeStorehouseView)->Init();
}

void AddPanels(Exhibits& exhibits) {
    exhibits.push_back({"MergeStorehouseView", [](Driver& driver) { ShowStorehouse(driver, 8); }});
    exhibits.push_back({"MergeStorehouseView_Producers", [](Driver& driver) {
                            ShowStorehouse(driver, 31);
                            driver.UntilView("MergeStorehouseView");
                            driver.Tap("UnfoldBtn");
                        }});
    exhibits.push_back({"MergeGalleryView", [](Driver&) {
                            DiscoverItems();
                            // This has to follow DiscoverItems. In the other order, its pass over
                            // the chains would write Created or Appear for any of these four items
                            // it covers, after they had been marked Finish.
                            for (const int claimed : {300101, 300102, 300103, 300201}) {
                                MergeData::Current().SaveChessInfo(claimed, ChessStatus::Finish);
                            }
                            AlertManager::Instance().PopView(AlertType::MergeGalleryView);
                        }});
}

void AddDialogs(Exhibits& exhibits) {
    for (const AlertType type :
         {AlertType::MergeBatteryOpenView, AlertType::WareHouseHelpView, AlertType::MaterialHelpView}) {
        // These popups need no data, so the filler is empty and BaseView is enough as their type.
        exhibits.push_back(OverBoard<BaseView>(type, [](BaseView&) {}));
        // Until the line that asks for a tap has come.
        exhibits.back().SettleSeconds = 3;
    }
    constexpr int kCroissant = 300305;
    // A generic lambda, so that one filler fits both ToolConfirmView and PokeBubbleView. The
    // constant needs no capture because it is constexpr.
    const auto showItem = [](auto& view) { view.Init(kCroissant); };
    exhibits.push_back(OverBoard<ToolConfirmView>(AlertType::MergeScissorsView, showItem));
    exhibits.push_back(OverBoard<ToolConfirmView>(AlertType::MergeUpgradeItemView, showItem));
    exhibits.push_back(OverBoard<PokeBubbleView>(AlertType::MergePokeBubbleView, showItem));
    exhibits.push_back(OverBoard<MergeThreeChoiceBoxView>(
        AlertType::MergeThreeChoiceBoxView, [](auto& view) { view.Init(101701, {kCroissant, 300106, 300704}); }));
}

void AddEnergyViews(Exhibits& exhibits) {
    for (const AlertType type :
         {AlertType::BuyEnergyView, AlertType::BuyEnergyViewNoAds, AlertType::BuyEnergyViewMaxLevel}) {
        exhibits.push_back(Popup<BuyEnergyView>(type, [](auto& view) { view.Init(TAPayScene::PLMainEnergyStore); }));
    }
    Exhibit onBoard = OverBoard<BuyEnergyView>(AlertType::BuyEnergyView,
                                               [](auto& view) { view.Init(TAPayScene::MerGameEnergyStore); });
    // OverBoard names the exhibit after its type, which would be plain BuyEnergyView, the type the
    // loop above has staged off the board. The suffix makes it BuyEnergyView_Board.
    onBoard.Name += "_Board";
    exhibits.push_back(std::move(onBoard));
    exhibits.push_back({"MergeEnergyGiftView", [](Driver&) {
                            EnergyGiftData::Current().PopEnergyGiftView();
                            AlertManager::Instance().PopView(AlertType::MergeEnergyGiftView);
                        }});
}

// The cells of the board that `EnterBoard` sets out.
constexpr int kResting = 0;
constexpr int kChest = 3;
constexpr int kHungry = 9;
constexpr int kChoosy = 13;
constexpr int kBubble = 27;
constexpr int kWare = 28;

/// An item of every category, and one in each state.
MergePlayer EnterBoard(Driver& driver) {
    // An item's index here is its cell, so the cell constants above depend on this order: cell 3
    // holds 101402, cell 9 holds 308105, cell 13 holds 311701, cell 27 holds 300107 and cell 28
    // holds 300305. An entry added or removed in the middle shifts those after it, and the
    // constants must move with them.
    constexpr int kItems[] = {200105, 200109, 200304, 101402, 100401, 201002, 101501,  //
                              101701, 303801, 308105, 102101, 307201, 307302, 311701,  //
                              102201, 312801, 102302, 100501, 100601, 100305, 100905,  //
                              300101, 300102, 300103, 300104, 300105, 300106, 300107,  //
                              300305, 300306, 300307};
    // The last two entries, 300306 and 300307, are given up to the locked and the hidden state.
    constexpr int kLocked = 29;
    constexpr int kHidden = 30;
    constexpr int kBubbleSeconds = 60;
    MergePlayer::ClearBoard();
    MergePlayer::OpenShop();
    for (int cell = 0; cell < std::ssize(kItems); ++cell) {
        MergePlayer::Put(cell, kItems[cell]);
    }
    MergeData& merge = MergeData::Current();
    // The cooldown belongs to ProduceItemData, so the item at index 0 has to be of that kind.
    merge.GetChessData(kResting)->As<ProduceItemData>()->TaskProductEnterCD();
    merge.GetChessData(kLocked)->Status = ChessItemStatus::Lock;
    merge.GetChessData(kHidden)->Status = ChessItemStatus::Hide;
    merge.GetChessData(kBubble)->Status = ChessItemStatus::Bubble;
    // The deadline counts from this moment, so entering the board and the wait below already use
    // up part of the bubble's time.
    merge.GetChessData(kBubble)->BubbleDeadLine = TimeUtil::Now() + kBubbleSeconds;
    MergePlayer player(driver);
    // Entered only after the items and their states are set, so the board comes up showing them.
    // The wait then gives it a moment before the caller's first tap.
    player.Enter();
    driver.Wait(1);
    return player;
}

void AddBoards(Exhibits& exhibits) {
    constexpr std::pair<const char*, int> kSelections[] = {
        {"Resting", kResting}, {"Chest", kChest}, {"Hungry", kHungry}, {"Choosy", kChoosy}, {"Bubble", kBubble}};
    for (const auto& [name, cell] : kSelections) {
        // The name and the tapped cell go together: MergeBoard_Chest taps cell 3. The cell is
        // captured by value because the loop is over when the callback runs.
        exhibits.push_back(
            {fmt::format("MergeBoard_{}", name), [cell](Driver& driver) { EnterBoard(driver).TapCell(cell); }});
    }
    exhibits.push_back({"MergeBoard_Sold", [](Driver& driver) {
                            // The ware is tapped before the sell button, so that it is the
                            // selected item when the button is pressed.
                            EnterBoard(driver).TapCell(kWare);
                            driver.Tap("MergeBottomLayer/SellBtn");
                        }});
}

/// The boost is brought in on the board, first with the way it works and then with the button that switches it.
void AddBoostViews(Exhibits& exhibits) {
    exhibits.push_back(
        {"MergeEnergyAssistView", [](Driver& driver) {
             EnterBoard(driver);
             AlertManager::Instance().PopView<EnergyAssistView>(AlertType::MergeEnergyAssistView)->ShowStartBtn();
         }});
    exhibits.push_back({"MergeEnergyAssistView_Switch", [](Driver& driver) {
                            // Set before the board is entered, so that Double is already in force
                            // when the board and then the popup come up.
                            MergeData::Current().EnergyAssistType = EnergyAssistType::Double;
                            EnterBoard(driver);
                            AlertManager::Instance()
                                .PopView<EnergyAssistView>(AlertType::MergeEnergyAssistView)
                                ->ShowChangeAssistTypeBtn();
                        }});
}

void OpenMergeShop(Driver& driver) {
    EnterBoard(driver);
    driver.Tap("MergeTopNode/Shop");
}

void AddShop(Exhibits& exhibits) {
    exhibits.push_back({"MergeShop", OpenMergeShop});
    exhibits.push_back({"MergeShop_EnergyGift", [](Driver& driver) {
                            // The gift is brought up before the board is entered, so the shop
                            // opens with it already under way; plain MergeShop skips this step.
                            EnergyGiftData::Current().PopEnergyGiftView();
                            OpenMergeShop(driver);
                        }});
}

}  // namespace

// The exhibits stand in the list in the order of these calls.
void AddMergeBoardExhibits(Exhibits& exhibits) {
    AddInfoViews(exhibits);
    AddNestedInfoViews(exhibits);
    AddPanels(exhibits);
    AddDialogs(exhibits);
    AddEnergyViews(exhibits);
    AddBoards(exhibits);
    AddBoostViews(exhibits);
    AddShop(exhibits);
}

}  // namespace Playtest
