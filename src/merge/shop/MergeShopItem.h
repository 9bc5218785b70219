#pragma once

#include "engine/tween/Tween.h"
#include "framework/Prelude.h"

namespace Game {

/// A daily special is never out of stock; a sell row stands for a slot of the sell list.
enum class MergeShopItemStatus { None = 0, Daily = 1, Sell = 2 };

/// An item that the merge shop sells for coins.
class MergeShopItem final : public Component {
public:
    void Init(int chessId, int index, MergeShopItemStatus status);
    /// Flips over to what its slot holds now.
    void SplashSellItem();
    void ShowHelpBtn() const { Child("HelpBtn")->SetActive(true); }
    void HideHelpBtn() const { Child("HelpBtn")->SetActive(false); }
    /// The one energy pack that costs nothing.
    void OnFreeBuyEnergy();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsEnergyPack() const;
    int Price() const;
    void Refresh();
    void SplashBuyNum() const;
    void OnClickBuybtn();
    void OnClickHelpBtn() const;
    void BuyDailySpecial() const;

    int _chessId = -1;
    int _index = -1;
    MergeShopItemStatus _status = MergeShopItemStatus::None;
    Tween _flip;
};

}  // namespace Game
