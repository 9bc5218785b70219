/*
 * Turns an item id into a record of the class that fits the item's category in the table. Callers
 * get it as a ChessPtr to the base and reach the derived class through ChessBaseData::As.
 */
#include "merge/items/ChessFactory.h"

#include "merge/config/ChessConf.h"
#include "merge/items/BatteryChessData.h"
#include "merge/items/FuncChessData.h"
#include "merge/items/PrizeTicketChessData.h"
#include "merge/items/RequirementProduceData.h"

namespace Game {

ChessPtr ChessFactory::CreateData(int chessId) {
    // Checked before the table is asked, since 0 is no item and has no category to look up.
    if (chessId == 0) {
        return nullptr;
    }
    switch (ChessConf::Get().GetChessCategories(chessId)) {
        using enum ECategories;
        // This class adds no data of its own; its type alone lets As tell the item apart.
        case CollectChess: return std::make_shared<CollectItemData>(chessId);
        case ProduceChess: return std::make_shared<ProduceItemData>(chessId);
        case AutoProduceChess: return std::make_shared<AutoProduceData>(chessId);
        case TaskProduceChess: return std::make_shared<TaskProductData>(chessId);
        case ConsumProduceChess: return std::make_shared<ConsumeProductData>(chessId);
        case AccumulateProduceChess: return std::make_shared<AccumulateProductItemData>(chessId);
        // Tools, item boxes and three-choice boxes share this class and are told apart by Type. A
        // new box has empty lists, as the constructor doesn't draw its contents.
        case FuncChess: return std::make_shared<FuncChessData>(chessId);
        case TapConsumeProduceChess: return std::make_shared<TapConsumeProductData>(chessId);
        case RequirementProduceChess: return std::make_shared<RequirementProduceData>(chessId);
        case BatteryChess: return std::make_shared<BatteryChessData>(chessId);
        case TapLevelUpChess: return std::make_shared<TapLevelUpChessData>(chessId);
        case RequirementAutoProduceChess: return std::make_shared<RequirementAutoProduceData>(chessId);
        // The record holds no prize: the prize is drawn by a static method of the class.
        case PrizeTicketChess: return std::make_shared<PrizeTicketChessData>(chessId);
        case MultiRequirementProduceChess: return std::make_shared<MultiRequirementProduceData>(chessId);
        case TapRequirementProduceChess: return std::make_shared<TapRequirementProduceData>(chessId);
        case SpecialEventChess: return std::make_shared<SpecialEventChessData>(chessId);
        // A category without a case of its own still gets a usable plain record, so a null result
        // means id 0. As for any derived class then gives null.
        default: return std::make_shared<ChessBaseData>(chessId);
    }
}

}  // namespace Game
