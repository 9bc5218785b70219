/*
 * Shows one building material's picture and bag count, and opens its chain from the help button.
 */
#include "merge/storehouse/StoreBuildPropItem.h"

#include "app/data/DataManager.h"
#include "economy/wallet/BagData.h"
#include "engine/ui/Text.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "merge/info/ItemInfo.h"
#include "merge/state/MergeHelper.h"
#include "merge/view/ChessWebpImage.h"

namespace Game {

void StoreBuildPropItem::Init(PropID propId) {
    const int chessId = MergeHelper::GetBuildPropChessId(propId);
    Get<ChessWebpImage>()->SetChessId(chessId);
    // Read once, so the number does not follow the bag while the storehouse stays open.
    Child<Text>("Num/Text")->SetText(fmt::format("x{0}", DataManager::GetBagData().GetPropCount(propId)));
    Child<ZDButton>("HelpBtn")->OnClickedEvent += Bind(this, [chessId] { ItemInfo::OpenChain(chessId); });
}

}  // namespace Game
