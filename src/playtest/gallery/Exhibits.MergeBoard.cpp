#include "merge/config/ChessConf.h"
#include "merge/info/ItemInfoView.h"
#include "merge/state/MergeData.h"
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
            MergeData::Current().SaveChessInfo(chain[level]->ChessId, isMade ? ChessStatus::Created : ChessStatus::Appear);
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

}  // namespace

void AddMergeBoardExhibits(Exhibits& exhibits) {
    AddInfoViews(exhibits);
}

}  // namespace Playtest
