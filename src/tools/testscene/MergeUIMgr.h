#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/controls/DropDown.h"
#include "merge/config/EChessType.h"

namespace Game::Tests {

/// The merge item GM panel: a developer picks an item type by group, and a level. Its add, energy, clear,
/// guide-reset and order hooks change nothing in this game.
class MergeUIMgr final : public Component {
public:
    /// The first panel made.
    static Ref<MergeUIMgr>& Instance() { return Global<Ref<MergeUIMgr>>(); }

    void InitChessGMPanle();
    int GetChessTypeGroupNum() const;
    /// Positions in the producer list; none for group 0, the reward items.
    std::optional<std::vector<int>> GetChessTypeGroupIndexList(int groupIndex) const;
    void ShowCurChessTypeGM(int groupIndex);
    void ReturnChessGmPanel();
    static std::string GetChessNameByType(EChessType chessType);
    void SetChessType(int value);
    void SetChessLevel(int value);

    EChessType ChosenType() const { return _chessType; }
    int ChosenLevel() const { return _level; }
    const std::vector<EChessType>& OfferedTypes() const { return _curChessTypeList; }

    void AddChess() {}
    void Add100Energy() {}
    void Add10000Energy() {}
    void ClearEnergy() {}
    void OpenCloseGm() {}
    void ClearChessMap() {}
    void ClearTopReward() {}
    void ResetWareHouseGuide() {}
    void ResetShopGuide() {}
    void ResetChessInfoGuide() {}
    void ResetBuildCoinGuide() {}
    void ResetBubbleGuide() {}
    void ResetBuildMaterialGuide() {}
    void ResetFirstFreeBuyBubble() {}
    void ResetEnergyAssist() {}
    void ResetHighEnergyAssist() {}
    void ResetMergeWareHouseProductGuide() {}
    void ResetShopSell() {}
    void ResetScissorsGuide() {}
    void ResetStoneGuide() {}
    void AddLimitOrder() {}
    void ResetLimitData() {}
    void AddDailyOrder() {}
    void ResetDailyOrder() {}
    void ResetExpiredOrder() {}

private:
    void Awake() override;

    EChessType _chessType = EChessType::None;
    std::vector<EChessType> _curChessTypeList;
    std::vector<EChessType> _rewardsList;
    std::vector<EChessType> _productList;
    int _level = 1;
    std::vector<std::string> _chessLevel;
    Ref<DropDown> _chessTypeDropDown;
    Ref<DropDown> _chessLevelDropDown;
};

}  // namespace Game::Tests
