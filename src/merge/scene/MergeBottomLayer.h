#pragma once

#include "framework/widgets/ZDNode.h"
#include "merge/items/ChessBaseData.h"

namespace Game {

class ProduceItemData;
class WareHouseButton;

/// The bar under the board. It names the selected item, says what it is for, and offers what can be done with it.
/// It changes nothing itself, but asks the scene to.
class MergeBottomLayer final : public ZDNode {
public:
    // With the selected cell.
    Event<int> OnClickDeleteButton;
    Event<int> OnClickSellButton;
    Event<int> OnSaveStoreChess;
    Event<int> OnShowChessInfoView;
    Event<int> OnShowChessInfoViewByChessId;
    Event<> OnClickWithDrawButton;
    Event<> OnOpenStoreView;

    void Init();
    void ShowWhitchInfoItem(int slotId);
    void JudgeSplashCurBottomInfo(int slotId);
    void SplashCurBottomInfo();
    void ShowDefaultInfoItem() { ShowNotice("Checkerboard.Unchecked"); }
    void SaveChessToStore();

    Ref<GameObject> ReturnHomeTF() const { return Child("ReturnHome"); }
    Ref<GameObject> WareHouseTF() const { return Child("WareHouse"); }
    Ref<WareHouseButton> GetWareHouseButton() const;

private:
    void OnClick(std::string_view path, Action<> action);
    void ShowOnly(std::string_view panel);
    /// Shows a panel with the item's name and a description, which also ends the chance to undo.
    GameObject& Show(std::string_view panel, const ChessBaseData& item, std::string_view description);
    GameObject& ShowTitled(std::string_view panel, const ChessBaseData& item);
    void ShowNotice(std::string_view key);
    void ShowItem(const ChessBaseData& item);
    void ShowBubbleInfoItem(const ChessBaseData& item);
    void ShowFuncChessInfoItem(const ChessBaseData& item);
    void ShowProducer(const ProduceItemData& item);
    void ShowRequireInfoItem(const ChessBaseData& item, std::vector<int> wanted, bool isFed);
    void ShowRewardInfoItem(const ChessBaseData& item);
    void ShowSellOrDelete(const ChessBaseData& item);
    void ShowSellItem(const ChessBaseData& item);
    void ShowWithDrawItem();

    void OnClickWareHouseBtn() const { OnOpenStoreView.Run(); }
    void ShowCurChessInfoView() const { OnShowChessInfoView.Run(_curSlotId); }
    void DeleteCurChess() { RemoveCurChess(OnClickDeleteButton); }
    void SellCurChess() { RemoveCurChess(OnClickSellButton); }
    void RemoveCurChess(const Event<int>& request);
    void WithDrawCurChess();
    void BuyBubbleChess();
    void ShowRequireChessInfoView(size_t index) const;

    int _curSlotId = -1;
    std::vector<int> _requireChessIds;
};

}  // namespace Game
