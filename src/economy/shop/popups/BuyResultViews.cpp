#include "economy/shop/popups/BuyResultViews.h"

#include "economy/presentation/props/PropFactory.h"

namespace Game {

void BuySuccessView::ShowRewards(const PropClassify& goods) {
    if (goods.OnlyCoin()) {
        OnlyShowCoinRewards();
    } else if (goods.OnlyLife()) {
        OnlyShowLifeRewards();
    }
    // In the order that the goods fly in.
    std::vector<Prop> arrived;
    for (const Prop& total : {Prop{PropID::Gold, goods.CoinsCount}, Prop{PropID::InfiniteLife, goods.UnlimitedLifeTime},
                              Prop{PropID::MergeEnergy, goods.MergeEnergy}}) {
        if (total.Num > 0) {
            arrived.push_back(total);
        }
    }
    arrived.insert(arrived.end(), goods.Props.begin(), goods.Props.end());
    const Ref<GameObject> row = Child("Container/Goods");
    // A pack larger than the row shows what fits; the flight that follows brings it all.
    arrived.resize(std::min(arrived.size(), static_cast<size_t>(row->ChildCount())));
    PropFactory::ShowTipGiftList(row, arrived);
}

}  // namespace Game
