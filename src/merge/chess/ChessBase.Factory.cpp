/*
 * Picks the component class for an item from its category in the configuration and adds it to the
 * item's object, so that callers can handle every kind through ChessBase.
 */
#include "merge/chess/ChessBase.h"

#include "merge/chess/AccumulateProductItem.h"
#include "merge/chess/AutoProduceItem.h"
#include "merge/chess/BatteryChessItem.h"
#include "merge/chess/RequirementProduceItem.h"
#include "merge/chess/TapItems.h"
#include "merge/config/ChessConf.h"

namespace Game {

Ref<ChessBase> ChessBase::CreateChessItem(const Ref<GameObject>& obj, int chessId) {
    // Id 0 adds no component and gives back an empty reference, which the caller has to allow for.
    if (chessId == 0) {
        return {};
    }
    // The class is settled here once: RaiseLevel gives the same component a new id without coming
    // back to this switch.
    switch (ChessConf::Get().GetChessCategories(chessId)) {
        using enum ECategories;
        case CollectChess: return obj->Add<CollectItem>();
        case ProduceChess: return obj->Add<ProduceItem>();
        case AutoProduceChess: return obj->Add<AutoProduceItem>();
        case TaskProduceChess: return obj->Add<TaskProductItem>();
        case ConsumProduceChess: return obj->Add<ConsumeProductItem>();
        case AccumulateProduceChess: return obj->Add<AccumulateProductItem>();
        case FuncChess: return obj->Add<FuncChessItem>();
        case TapConsumeProduceChess: return obj->Add<TapConsumeProductItem>();
        case RequirementProduceChess: return obj->Add<RequirementProduceItem>();
        case BatteryChess: return obj->Add<BatteryChessItem>();
        case TapLevelUpChess: return obj->Add<TapLevelUpChessItem>();
        case RequirementAutoProduceChess: return obj->Add<RequirementAutoProduceItem>();
        case PrizeTicketChess: return obj->Add<PrizeTicketChessItem>();
        case MultiRequirementProduceChess: return obj->Add<MultiRequirementProduceItem>();
        case TapRequirementProduceChess: return obj->Add<TapRequirementProduceItem>();
        case SpecialEventChess: return obj->Add<SpecialEventChessItem>();
        // A category with no case of its own ends here and gets the shared behaviour, with no
        // error to show that its case is absent.
        default: return obj->Add<Game::ChessBase>();
    }
}

}  // namespace Game
