/*
 * Makes the merge game known to the rest of the program in one call at startup. The component
 * types are registered by group, then the item info and the two shop sections, and last comes a
 * main task for the merge scene. Nothing here opens a view or touches the board: the conditions
 * and the task are stored as functions and run when others call them. The one piece of work begun
 * at once is reading the items' table ahead, and that depends on a saved board.
 */
#include "merge/RegisterMerge.h"

#include "app/data/FileConfig.h"
#include "app/views/EventSystemHelper.h"
#include "economy/shop/ShopView.h"
#include "engine/ports/Ports.h"
#include "engine/scene/ComponentRegistry.h"
#include "home/tasks/MainTaskFactory.h"
#include "merge/board/BoardSlotPage.h"
#include "merge/board/Drag3D.h"
#include "merge/codex/GalleryChessItem.h"
#include "merge/codex/GalleryChessList.h"
#include "merge/codex/MergeGalleryButton.h"
#include "merge/codex/MergeGalleryView.h"
#include "merge/config/ChessConf.h"
#include "merge/energy/BuyEnergyView.h"
#include "merge/energy/EnergyAssistButton.h"
#include "merge/energy/EnergyAssistView.h"
#include "merge/guides/MergeGuides.h"
#include "merge/info/RegisterItemInfo.h"
#include "merge/orderbar/FinishOrderView.h"
#include "merge/orderbar/OrderLayer.h"
#include "merge/orderbar/OrderRequireItem.h"
#include "merge/scene/MergeBottomLayer.h"
#include "merge/scene/MergeExpLayer.h"
#include "merge/scene/MergeGamePage.h"
#include "merge/scene/MergeScene.h"
#include "merge/scene/MergeTipRootLayer.h"
#include "merge/scene/WareHouseButton.h"
#include "merge/shop/MergeDailySpecials.h"
#include "merge/shop/MergeSellItems.h"
#include "merge/shop/MergeShopAdsItem.h"
#include "merge/shop/MergeShopItem.h"
#include "merge/state/MergeData.h"
#include "merge/storehouse/MergeStorehouseView.h"
#include "merge/storehouse/ProductStoreItem.h"
#include "merge/storehouse/StoreBuildPropItem.h"
#include "merge/storehouse/StoreItem.h"
#include "merge/storehouse/WareHouseHelpView.h"
#include "merge/view/ChessWebpImage.h"
#include "merge/view/ChessWebpRenderer.h"
#include "merge/view/FingerTip.h"
#include "merge/view/ItemDialogs.h"

namespace Game {
namespace {

/// The last of the merge scene's opening popups hands over to its guides.
void RunMergeInitTask(const Action<>& complete) {
    // Touch is given back before the guides are checked, and complete comes last, so whatever
    // waits for this task goes on only after that check has returned. It needs a current
    // MergeScene, which must exist by the time the task runs, not when it is registered.
    EventSystemHelper::SetTouchEnable(true);
    MergeScene::Current()->Guides()->OnInitCheckMergeGuide();
    complete();
}

void RegisterShopSections() {
    // An offer that is to stand above them takes a lower order.
    constexpr int kOrder = 10;
    // The section names given below are the names of two of these components, so renaming a class
    // means changing its string as well.
    RegisterComponents<MergeDailySpecials, MergeSellItems, MergeShopItem, MergeShopAdsItem>();
    ShopView::MergeSections().Add(kOrder, {"MergeDailySpecials", [] { return true; }});
    // The condition is asked through a function, so MergeData is not needed while registering and
    // the answer follows the player's progress: the section stays away until the beginning orders
    // are finished.
    ShopView::MergeSections().Add(kOrder,
                                  {"MergeSellItems", [] { return MergeData::Current().IsFinishAllBeginOrder(); }});
}

}  // namespace

void RegisterMerge() {
    RegisterComponents<ChessWebpImage, ChessWebpRenderer, FingerTip>();
    RegisterComponents<BoardSlotPage, BoardSlot, Drag3D>();
    RegisterComponents<MergeScene, MergeGamePage, MergeExpLayer, MergeBottomLayer, MergeTipRootLayer,
                       WareHouseButton>();
    RegisterComponents<MergeScissorsView, MergeUpgradeItemView, MergeThreeChoiceBoxView, PokeBubbleView,
                       BatteryOpenView>();
    RegisterComponents<OrderLayer, OrderRequireItem, FinishOrderView>();
    RegisterComponents<MergeStorehouseView, StoreItem, ProductStoreItem, StoreBuildPropItem, WareHouseHelpView>();
    RegisterComponents<MergeGalleryView, GalleryChessList, GalleryChessItem, MergeGalleryButton>();
    RegisterComponents<BuyEnergyView, EnergyAssistView, EnergyAssistButton, EnergyAssistFingerTip>();
    RegisterItemInfo();
    RegisterShopSections();
    // Each item of a played board is made from its row of the items' table as the records are read, a frame after the
    // title's: the table is read beside that frame, so that the records need not read it first.
    if (Engine::Ports::Files().Exists(FileConfig::MergeDataFile()) ||
        Engine::Ports::Files().Exists(FileConfig::MergeDataBackupFile())) {
        // Either file is enough, since a board can also come back from the backup alone. With
        // neither there is no played board to rebuild, and the table is left to be read when it is
        // first needed.
        ConfigManager::ReadAhead<ChessConf>();
    }
    MainTaskFactory::Register({.TaskType = EMainTaskType::MergeInitTask,
                               .IsEnable = [] { return true; },
                               .Run = RunMergeInitTask,
                               .IsForce = true});
}

}  // namespace Game
