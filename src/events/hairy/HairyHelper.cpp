/*
 * Answers the hairy event's rules from the merge level, fixed item ids and the reward table,
 * giving rewards as flat id and count lists.
 */
#include "events/hairy/HairyHelper.h"

#include "app/config/ConfigManager.h"
#include "events/album/CardPackData.h"
#include "events/hairy/HairyRewardConf.h"
#include "merge/state/MergeData.h"

namespace Game {

bool HairyHelper::IsConfigOpen() {
    return MergeData::Current().MergeLevel >= HairyOpenLevel;
}

bool HairyHelper::IsHairyChessId(int chessId) {
    // Holds only while the four ids stay consecutive.
    return chessId >= CHESS_PIECE_LEVEL_1 && chessId <= CHESS_PIECE_LEVEL_4;
}

std::vector<int> HairyHelper::GetOrderReward(int power) {
    // The highest threshold is tested first: a power of 300 misses 480 and pays the level 2 piece.
    if (power >= 480) {
        return {CHESS_PIECE_LEVEL_3, 1};
    }
    if (power >= 240) {
        return {CHESS_PIECE_LEVEL_2, 1};
    }
    if (power >= 90) {
        return {CHESS_PIECE_LEVEL_1, 1};
    }
    return {};
}

std::vector<int> HairyHelper::GetHairyReward(int level) {
    const HairyRewardConf& table = ConfigManager::GetConfig<HairyRewardConf>();
    std::vector<int> list = table.GetRewards(level).value_or(std::vector<int>{});
    if (const std::optional<std::vector<int>> cards = table.GetCardReward(level);
        cards && !cards->empty() && CardPackData::Current().IsOpen) {
        // Both lists must hold whole id and count pairs, or the card ids would land in count
        // places.
        list.insert(list.end(), cards->begin(), cards->end());
    }
    return list;
}

}  // namespace Game
