#pragma once

#include <map>

#include "economy/shop/SellingView.h"
#include "economy/shop/ShopType.h"
#include "economy/shop/rows/ShopRow.h"
#include "engine/core/Ordered.h"

namespace Game {

class TopBar;

/// The store front: a list of packages and coins, short at first and chosen by what the player has spent, and a
/// second list for the merge game.
class ShopView final : public SellingView {
public:
    /// A row of no product: the template "ShopItems/<Name>", which has a ShopRow, shown while it is due.
    struct Section {
        std::string Name;
        std::function<bool()> IsDue;
        /// Whether the short list shows it too; always while it is due when not given.
        std::function<bool()> IsFeatured;
    };
    using MergeSection = Section;
    struct HeadRowList : Ordered<Section> {};

    static constexpr int kFreeCoins = 50;

    /// The sections of the merge list.
    static Ordered<MergeSection>& MergeSections() { return Global<Ordered<MergeSection>>(); }
    /// The rows above the offers of the coin list (the coin coupon's).
    static Ordered<Section>& HeadRows() { return Global<HeadRowList>(); }
    /// Whether coins are on offer for a video now.
    static bool IsActiveFreeGold();

    void Init(const PayOrigin& origin) override;
    /// Chooses the tab and slides its rows in.
    void ShowShopListMove(ShopType shopType);
    /// Free coins are to jump into this bar of the popup that opened the shop.
    void SetFromAlert(const Ref<TopBar>& topBar) { _fromTopbar = topBar; }
    /// For a row's watch button.
    void WatchVideo(VideoAdType placement);

    void ReinvokeInOnEnable() override;

private:
    void StartInit() override;
    void OnDisable() override;
    void OnRecycle() override;
    bool IsNeedRecycle() const override { return true; }
    bool IsOutSideClose() const override { return false; }
    bool IsCameraMoveOut() const override { return true; }
    float GetPlayPopupTime() const override { return _shopType == ShopType::Merge ? 0.5f : 1; }
    void RequestPricesCompleted() override;

    // ShopView.Lists.cpp
    void ShowTab(ShopType shopType);
    void ShowPlShopList() { ShowTab(ShopType::Parlow); }
    void ShowMergeShopList();
    /// Shows the sections that are due, each after the last shown, and hides the rest.
    static void ShowSections(const Ordered<Section>& sections, const Ref<GameObject>& list,
                             const std::function<Ref<GameObject>(const std::string&)>& make, bool isExpanded = true);
    void UpdateShopDisplay();
    void ShowHeadRows();
    bool HasHeadRow() const;
    void OnMoreOffersClicked();
    Ref<GameObject> ProductRow(IAPProductID id);
    Ref<GameObject> NewRow(std::string_view name, const Ref<GameObject>& list, const ShopCfgItem* item = nullptr);
    void SlideIn(ShopType shopType);

    void VideoButtonAction() override { WatchVideo(VideoAdType::FreeCoins); }
    bool ClaimVideoAdReward(VideoAdUserData userObject) override;
    void ClaimFreeCoins();
    void UpdateVideoButton(bool autoCacheVideo) override;
    void EnableMenuForVideoAd() override;

    ShopType _shopType = ShopType::Parlow;
    bool _isExpanded = false;
    Ref<TopBar> _fromTopbar;
    Ref<GameObject> _plContent;
    Ref<GameObject> _mergeContent;
    Ref<GameObject> _removeAbsItem;
    Ref<GameObject> _freeGoldItem;
    Ref<GameObject> _moreOfferItem;
    std::map<IAPProductID, Ref<GameObject>> _productRows;
    Tween _slideIn;
};

}  // namespace Game
