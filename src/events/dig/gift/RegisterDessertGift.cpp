#include "events/dig/gift/RegisterDessertGift.h"

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "economy/purchases/OfferRegistry.h"
#include "economy/shop/BuyFlows.h"
#include "economy/wallet/PropID.h"
#include "engine/scene/ComponentRegistry.h"
#include "events/dig/MergeDessertData.h"
#include "events/dig/gift/DessertGiftData.h"
#include "events/dig/gift/DessertGiftViews.h"
#include "framework/runtime/ZDEventCenter.h"
#include "merge/state/MergeHelper.h"

namespace Game {
namespace {

/// Featured after the offers of the shop: the gift is sold only in the dig's view.
constexpr int kOfferOrder = 60;

MergeDessertData& Dig() {
    return MergeDessertData::Current();
}

/// What a tier without its row of the table sells: energy, a normal item box and shovels.
std::vector<int> FallbackPack() {
    constexpr int kEnergy = 70;
    constexpr int kShovels = 4;
    return {ToInt(PropID::MergeEnergy),         kEnergy, ToInt(PropID::Merge_NormalThreeChoiceBox), 1,
            ToInt(PropID::Merge_DessertShovel), kShovels};
}

/// The dig's gift: it pays no coins, puts its merge items into the board's reward box, and unlocks the free pack.
class DessertGiftIAPProduct final : public IAPProduct {
public:
    using IAPProduct::IAPProduct;

    int CoinsCount() const override { return 0; }

    /// The box of the gift's tier, or the fallback box should the table have none.
    std::vector<int> Rewards() const override {
        std::vector<int> pack = Dig().GetDessertGiftPayRewards();
        return pack.empty() ? FallbackPack() : pack;
    }

    /// The chain has put the goods into the bag; the merge items are the board's.
    void OnCliamReward() override {
        MergeHelper::QueueMergeItems(Rewards());
        DataManager::SaveMergeData();
        Dig().BuyDessertGift();
        ZDEventCenter::Instance().PostEvent(DataConstant::MergeDessertUpdateShovel);
    }
};

}  // namespace

void RegisterDessertGift() {
    RegisterComponents<DessertGiftView, DessertGiftButton, UIPropTipView_DessertGift>();
    OfferRegistry::Instance().Add(
        kOfferOrder, {.Products = kDessertGiftProducts,
                      .NewProduct = [](const ShopCfgItem& row) { return std::make_shared<DessertGiftIAPProduct>(row); },
                      // Once the paid pack is in, its free pack waits in the popup.
                      .FollowUp =
                          [](IAPProductID, const Action<>& done) {
                              if (Dig().HaveRemainFreeRewards()) {
                                  BuyFlows::OpenOffer(AlertType::DessertGiftView, TAPayScene::MergeDessert, done);
                              } else {
                                  done();
                              }
                          }});
}

}  // namespace Game
