#pragma once

#include "app/views/BaseView.h"
#include "engine/ui/controls/ScrollRect.h"
#include "home/guides/MergeGuideCfg.h"

namespace Game {

class ProductStoreItem;
class StoreItem;

/// The storehouse: the slots for items kept off the board, the top producers' own places, and the building materials.
/// Its opener puts on the board what is taken out.
class MergeStorehouseView final : public BaseView {
public:
    /// With the slot's number.
    Event<int> OnTakOutChessFromStore;
    /// With the place's index.
    Event<int> OnTakOutChessFromProductStore;
    /// A slot costs more coins than the player has. The view closes itself.
    Event<> OnOpenShopAction;

    void Init();
    void OnCloseClicked() override;
    bool OnKeyBackClicked() override;

private:
    void StartInit() override;
    void OnShowCompleted() override;
    bool IsOutSideClose() const override { return true; }

    Ref<GameObject> InList(std::string_view path) const { return _scrollRect->Content->Child(path); }
    void InitSlots();
    void InitProductStores(std::string_view section, size_t count);
    void OfferNextSlot() const;
    void TakeOutOfProductStore(int index);
    void OpenCoinShop();

    void SetUnfolded(bool isUnfolded);
    void PlaceFoldButtons() const;
    void OnScrolled();

    void StartGuide(MergeGuideCfgPtr config, bool holdsList);
    void FinishGuideStep(GuideID id) const;
    Ref<GameObject> GetGuideButton(GuideButtonID id) const;

    Ref<ScrollRect> _scrollRect;
    std::vector<Ref<StoreItem>> _storeItems;
    /// Those of the folded section, and then those of the unfolded one.
    std::vector<Ref<ProductStoreItem>> _productStoreItems;
};

}  // namespace Game
