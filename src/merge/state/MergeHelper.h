#pragma once

#include <array>
#include <string>
#include <vector>

#include "economy/wallet/PropID.h"
#include "merge/config/MergeEnums.h"
#include "merge/state/EnergyAssistType.h"

namespace Game {

class ChessBaseData;

/// The merge game's rules that need no state of their own: what is open, the board's shape, and what items may do.
class MergeHelper {
public:
    static constexpr int BoardSlotRow = 9;
    static constexpr int BoardSlotCol = 7;
    static constexpr int kSlotCount = BoardSlotRow * BoardSlotCol;
    /// The cells that are free and locked on a new board. All others are hidden.
    static constexpr std::array InitNomalChess{38, 45};
    static constexpr int InitLockChess = 31;

    static constexpr int MaxInBoardBubbleNum = 6;
    /// So many bubbles may appear in a window of `BubbleProduceCD` seconds.
    static constexpr int MaxBubbleProduceNum = 10;
    static constexpr int BubbleProduceCD = 180;
    /// The seconds that a bubble lasts.
    static constexpr int BubbleDeadLine = 60;
    static constexpr int BatteryRewardNum = 50;
    static constexpr int ThreeChoiceBoxLuxuryPower = 55;
    static constexpr int MergeHighEnergyAssistGuideNeedEnergy = 300;

    /// What the merge views hand to each other within one run.
    struct RunFlags {
        // A guide that began on the board goes on inside the popup that is opening.
        bool MergeStoreGuideInAlert = false;
        bool MergeMaterialGuideInAlert = false;
        bool MergeWareHouseProductGuideInAlert = false;
        bool MergeEnergyAssistGuideInAlert = false;
        bool MergeGalleryGuideInAlert = false;
        bool IsShowBatteryReward = false;
    };

    static RunFlags& Flags() { return Global<RunFlags>(); }

    // What is open.
    static bool IsOpenDailyOrder() { return true; }
    static bool IsOpenHalfBuyEnergy() { return true; }
    static bool IsOpenMergeChessNew() { return true; }
    static bool IsOpenMergeMushroom() { return true; }
    /// The match-3 level that opens the merge game.
    static int GetUnLockLevel();
    static bool IsOpenMergeGame();
    /// The codex opens at its level, once its guide has been seen.
    static bool IsMergeGalleryLevel();
    static bool IsOpenMergeGallery();
    static bool IsOpenMergeShop();
    static bool IsOpenMergeStoreHouse();
    static bool IsMergeStoreGuideLevel();
    static int GetBubbleOpenLevel();
    static bool IsOldMergePlayerNoFuncGuide();
    static bool IsOpenMergeEnergyAssist();
    static bool IsOpenMergeHighEnergyAssist();
    static bool CouldShowMergeShopGuide();
    static bool CouldShowMergeWareHouseProductGuide();

    // The board. Row 0 is the top one.
    static constexpr int SlotAt(int row, int col) { return row * BoardSlotCol + col; }
    static bool IsInBounds(int row, int col) {
        return row >= 0 && row < BoardSlotRow && col >= 0 && col < BoardSlotCol;
    }
    /// As (row, column).
    static Vec2i GetMergeCellPosBySlot(int slotId) { return {slotId / BoardSlotCol, slotId % BoardSlotCol}; }
    /// The cells above, below, left and right.
    static std::vector<int> GetSurroundingIds(int id);
    static bool IsInBoardLeft(int slotId) { return IsInColumn(slotId, 0); }
    static bool IsInBoardRight(int slotId) { return IsInColumn(slotId, BoardSlotCol - 1); }
    /// Where a floating text about a cell goes, clear of the screen's edges.
    static Vec3 GetTipPos(Vec3 pos, int slotId);

    // Pictures and names.
    static const std::string& GetChessName(int id);
    /// The key of an item's name among the item names.
    static std::string GetNameKey(int id);
    static std::string GetSpritePathById(int id) { return SpritePath(id, ""); }
    static std::string GetSpritePathByPhase(int id, int phase) { return SpritePath(id, std::to_string(phase)); }
    static std::string GetSpritePathByFinishRequire(int id, bool isFed) { return SpritePath(id, isFed ? "1" : ""); }
    static std::string GetSpritePathByOpenJBox(int id) { return SpritePath(id, "_1"); }

    // Items. An id of 0 means that there is no such item.
    static bool IsMaxLevelChess(const ChessBaseData* data);
    static bool IsMaxLevelChess(int chessId);
    static int GetLessOneLevelChess(int chessId);
    static int GetScissorsResultChessId(int chessId) { return GetLessOneLevelChess(chessId); }
    static int GetUpgradeResultChessId(int chessId) { return IsMaxLevelChess(chessId) ? 0 : chessId + 1; }
    static bool CouldDealWithScissors(const ChessBaseData& data);
    static bool CouldDealWithStone(const ChessBaseData& data);
    static bool IsAllowToWareHouse(const ChessBaseData* data);
    /// Whether the item climbs its chain by taps rather than merges.
    static bool IsTapChess(const ChessBaseData& data);
    static bool IsProductChess(int chessId);
    /// Whether the chain's producers work without energy.
    static bool IsFreeBox(EChessType type);
    static bool IsThreeChoiceBox(EChessType type);
    static bool IsBuildMaterial(EChessType type) { return type >= EChessType::Wood && type <= EChessType::Hammer; }
    static bool IsMaxLevelMaterialChess(int chessId);
    static bool IsMaxLevelBuildObj(const ChessBaseData* data);
    static bool IsHairyChessId(int chessId);
    static int GetProduceBuildGoldByPower(int chessId);

    // The energy assist.
    static int LevelsSkippedBy(EnergyAssistType assist);
    static int EnergyCostOf(EnergyAssistType assist) { return 1 << LevelsSkippedBy(assist); }
    static bool IsEnergyAssistProduct(int chessId);
    /// The products that a producer skips under the current assist.
    static std::vector<int> GetEnergyAssistProduct(int chessId);

    // Items that stand for props.
    /// Puts the merge items among (prop id, count) pairs into the board's reward box, each once for each of its count,
    /// and answers the pairs that are no merge items. Saves nothing.
    static std::vector<int> QueueMergeItems(const std::vector<int>& pairs);
    static int GetCardPackChessId(PropID propId);
    static int GetCardPackChessId(int cardPackId);
    static int GetCardPackId(int chessId);
    static bool IsCardPackChessId(int chessId);
    static int GetBuildPropChessId(PropID propId);
    static PropID GetBuildPropType(EChessType type);
    static int GetCollectPropChessId(PropID propId);
    /// The stock of a slot of the merge shop.
    static int GetChessNumInMergeShop(int index);

    // The codex.
    static bool IsMainProductInGallery(EChessType chessType);
    static bool IsBuildObjInGallery(EChessType chessType);
    static bool IsRewardInGallery(EChessType chessType);
    // The rewards of the event boards' chains.
    static std::vector<int> GetGalleryChessRewardsList(EChessType chessType);
    static std::vector<int> GetGalleryFinalReward(EChessType mainChessType);

    // Which orders a feature looks at.
    static bool IsAirDropOrderType(OrderType type);
    static bool IsShopChessOrderType(OrderType type);
    static bool IsItemBoxChessOrderType(OrderType type) {
        return IsShopChessOrderType(type) && type != OrderType::Limit;
    }
    static bool IsThreeChoiceBoxChessOrderType(OrderType type);

    /// The values that are in just one of two lists.
    static std::vector<int> FindDifferences(const std::vector<int>& array1, const std::vector<int>& array2);

private:
    static bool IsInColumn(int slotId, int col) {
        return slotId >= 0 && slotId < kSlotCount && slotId % BoardSlotCol == col;
    }
    static std::string SpritePath(int id, std::string_view suffix);
};

}  // namespace Game
