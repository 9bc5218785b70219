#pragma once

#include "app/views/BaseView.h"

namespace Game {

/// Sells 3-, 4- and 5-star packs for the stars of duplicate cards. A purchase opens its pack, pays the groups it
/// finished and, when it finished the album, closes the album behind it and starts the next round.
class CardStarShopView final : public BaseView {
public:
    static constexpr int kOffers = 3;

    /// Raised when a purchase has finished the album, just before the shop closes.
    Event<> OnCloseCardMainView;

    static int GetBuyCardPackPrice(int index);
    static int GetBuyCardPackId(int index);
    void BuyCardPack(int index);
    void PopCardGroupFinishView(std::vector<int> cardGroupList, Action<> onFinishCallBack);

protected:
    void StartInit() override;
    void ReinvokeInOnEnable() override;
    bool IsNeedRecycle() const override { return true; }

private:
    void InitPrice() const;
    void InitBuyButtonState() const;
    void InitCurStarNum() const;
    void OnHelpBtnClick() const;
    void ClickGrayButton() const;
    void FinishAlbum(Action<> onFinishCallBack);

    std::array<Ref<GameObject>, kOffers> _buyButtonTFs;
    std::array<Ref<GameObject>, kOffers> _grayButtonTFs;
};

}  // namespace Game
