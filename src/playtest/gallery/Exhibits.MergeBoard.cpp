#include "merge/config/ChessConf.h"
#include "merge/energy/BuyEnergyView.h"
#include "merge/energy/EnergyAssistView.h"
#include "merge/info/ItemInfoView.h"
#include "merge/items/ChessFactory.h"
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
        for (size_t level = 0; level <= chain.size() / 2; ++level) {
            const bool isMade = level < chain.size() / 2;
            MergeData::Current().SaveChessInfo(chain[level]->ChessId,
                                               isMade ? ChessStatus::Created : ChessStatus::Appear);
        }
    }
}

void AddInfoViews(Exhibits& exhibits) {
    using enum AlertType;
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
        exhibits.push_back(Popup<ItemInfoView>(type, [chessId](ItemInfoView& view) {
            DiscoverItems();
            MergePlayer::Put(0, 300302);
            MergeData::Current().ShopSellItemList = {300303, 300305};
            view.Init(chessId);
        }));
    }
}

void ShowStorehouse(int mergeLevel) {
    MergePlayer::SetLevel(mergeLevel);
    for (const int chessId : {200109, 200409, 300305, 300107, 100501, 200205}) {
        MergeData::Current().AddToStore(ChessFactory::CreateData(chessId));
    }
    AlertManager::Instance().PopView<MergeStorehouseView>(AlertType::MergeStorehouseView)->Init();
}

void AddPanels(Exhibits& exhibits) {
    exhibits.push_back({"MergeStorehouseView", [](Driver&) { ShowStorehouse(8); }});
    exhibits.push_back({"MergeStorehouseView_Producers", [](Driver& driver) {
                            ShowStorehouse(31);
                            driver.UntilView("MergeStorehouseView");
                            driver.Tap("UnfoldBtn");
                        }});
    exhibits.push_back({"MergeGalleryView", [](Driver&) {
                            DiscoverItems();
                            for (const int claimed : {300101, 300102, 300103, 300201}) {
                                MergeData::Current().SaveChessInfo(claimed, ChessStatus::Finish);
                            }
                            AlertManager::Instance().PopView(AlertType::MergeGalleryView);
                        }});
}

void AddDialogs(Exhibits& exhibits) {
    constexpr int kCroissant = 300305;
    const auto showItem = [](auto& view) { view.Init(kCroissant); };
    exhibits.push_back(Popup<ToolConfirmView>(AlertType::MergeScissorsView, showItem));
    exhibits.push_back(Popup<ToolConfirmView>(AlertType::MergeUpgradeItemView, showItem));
    exhibits.push_back(Popup<PokeBubbleView>(AlertType::MergePokeBubbleView, showItem));
    exhibits.push_back(Popup<MergeThreeChoiceBoxView>(
        AlertType::MergeThreeChoiceBoxView, [](auto& view) { view.Init(101701, {kCroissant, 300106, 300704}); }));
}

void AddEnergyViews(Exhibits& exhibits) {
    for (const AlertType type :
         {AlertType::BuyEnergyView, AlertType::BuyEnergyViewNoAds, AlertType::BuyEnergyViewMaxLevel}) {
        exhibits.push_back(Popup<BuyEnergyView>(type, [](auto& view) { view.Init(TAPayScene::PLMainEnergyStore); }));
    }
    exhibits.push_back(
        Popup<EnergyAssistView>(AlertType::MergeEnergyAssistView, [](auto& view) { view.ShowStartBtn(); }));
}

}  // namespace

void AddMergeBoardExhibits(Exhibits& exhibits) {
    AddInfoViews(exhibits);
    AddPanels(exhibits);
    AddDialogs(exhibits);
    AddEnergyViews(exhibits);
}

}  // namespace Playtest
