/*
 * Hands the item popups and the widgets they use to the engine's component registry, all within
 * one call.
 */
#include "merge/info/RegisterItemInfo.h"

#include "engine/scene/ComponentRegistry.h"
#include "merge/info/ChessInfoItem.h"
#include "merge/info/ChessInfoSellTip.h"
#include "merge/info/ChessInfoView.h"
#include "merge/info/SpecialInfoViews.h"
#include "merge/info/TapLevelUpChessInfoView.h"
#include "merge/info/ToolInfoViews.h"

namespace Game {

void RegisterItemInfo() {
    RegisterComponents<ChessInfoView, TapLevelUpChessInfoView, ChessInfoItem, ChessInfoSellTip>();
    RegisterComponents<RequirementInfoView, ToiletriesInfoView, IceCreamInfoView, AutoRequireInfoView,
                       MultiRequireInfoView>();
    // Unlike the tool views registered beside it, MaterialHelpView derives from HelpView, so code
    // that handles an ItemInfoView can't take it.
    RegisterComponents<ScissorsInfoView, StoneInfoView, BatteryInfoView, PrizeTicketInfoView, ItemBoxInfoView,
                       ThreeChoiceBoxInfoView, MaterialHelpView>();
}

}  // namespace Game
