#pragma once

#include "economy/shop/panels/ProductPanel.h"
#include "economy/wallet/Reward.h"

namespace Game {

/// One of the goods of a bundle.
class BundleRewardNode final : public ZDNode {
public:
    /// Unlimited lives are counted in minutes.
    void Reload(RewardType rewardType, int rewardCount);
};

/// The panel of a package, with its name and perhaps a recommendation.
class BundleProductPanel final : public ProductPanel {
public:
    /// Empty for what is not a package.
    static std::string GetBundleNameLocalizedKey(IAPProductID id);

    void Init() override;
    /// Also hides the reward nodes, for the owner to fill.
    void Reload(IAPProductID productID) override;
    void RunShowAction(float delay) override;
    void RunDismissAction(float delay) override;

private:
    Ref<ZDLocalizedText> _bundleName;
    Ref<ZDImage> _recommend;
    Ref<ZDLocalizedText> _recommendLabel;
    Ref<GameObject> _productRewardContent;
};

}  // namespace Game
