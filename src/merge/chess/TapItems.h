#pragma once

#include "economy/wallet/PropID.h"
#include "merge/chess/ChessBase.h"

namespace Game {

class FuncChessData;

/// Spends one energy to raise an item a level.
void HandleTapLevelUp(ChessBase& chess);

/// Climbs its chain by taps instead of merges.
class TapLevelUpChessItem final : public ChessBase {
public:
    bool IsMerge() const override { return false; }
    void UpdateChessItem() override;
    void ClickEvent() override { HandleTapLevelUp(*this); }

private:
    bool HasMaxLevelMark() const override { return IsMaxLevel(); }

    Overlay _ligthBg{"Merge_Generative"};
    Overlay _energyEff{"Merge_Energy"};
};

/// Coins, bricks, energy and finished materials, which a tap puts in the bag.
class CollectItem final : public ChessBase {
public:
    void UpdateChessItem() override;
    void ClickEvent() override;

private:
    void FlyToCounter(PropID prop, int amount) const;

    Overlay _ligthBg{"Merge_Generative"};
};

/// Is traded for one random item.
class PrizeTicketChessItem final : public ChessBase {
public:
    bool IsMerge() const override { return false; }
    void InitChess() override;
    void ClickEvent() override;
};

/// The boxes that follow the orders, and the tools, which are dragged rather than tapped.
class FuncChessItem final : public ChessBase {
public:
    bool IsMerge() const override { return false; }
    void InitChess() override;
    void ClickEvent() override;

private:
    FuncChessData& Box() const;
    void ItemBoxClick() const;
    void ThreeChoiceBoxClick();
    void OnSelectResult(int chessId) const;
};

}  // namespace Game
