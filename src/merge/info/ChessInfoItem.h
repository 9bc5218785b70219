#pragma once

#include "framework/Prelude.h"
#include "merge/config/MergeEnums.h"

namespace Game {

class ChessInfoSellTip;

/// One item in an information view, shown as far as the player has discovered it.
class ChessInfoItem final : public Component {
public:
    /// With the item's id, when its tip button is tapped.
    Event<int> OnShowChessInfoView;

    void Init(int chessId, ChessStatus status);
    /// How many the player holds, on the board and in the storehouse.
    void InitChessNum() const;
    /// Blue is for the levels of a chain, and green for products and producers.
    void ShowBuleBg() const;
    void ShowGreenBg() const;
    void ShowToImg() const { Child("To")->SetActive(true); }
    /// Frames the item that the view is about.
    void ShowSelect();
    void ShowTip();
    /// Offers the item for as long as the merge shop has it in stock.
    void ResetSellTip();

private:
    void InitItemShow() const;
    void ShowBackground(std::string_view key) const;
    void ShowButton(std::string_view path, Action<> onClick) const;

    int _chessId = -1;
    ChessStatus _status = ChessStatus::Lock;
    Ref<ChessInfoSellTip> _sellTip;
};

}  // namespace Game
