/*
 * Fills a package's panel with its name, icon and recommendation, and draws the single rewards in
 * it. Reload leaves all reward nodes hidden; the owner then shows the ones it needs and calls
 * BundleRewardNode::Reload on them. The show and dismiss actions add the captions' edges to the
 * base panel's animation.
 */
#include "economy/shop/panels/BundleProductPanel.h"

namespace Game {

namespace {

std::string_view RecommendationKey(IAPProductID id) {
    switch (id) {
        case IAPProductID::Package_3: return "CoinsStore.popular";
        case IAPProductID::Package_6: return "CoinsStore.bestValue";
        // The empty key is what tells Reload to hide the recommendation.
        default: return {};
    }
}

}  // namespace

void BundleRewardNode::Reload(RewardType rewardType, int rewardCount) {
    constexpr int kMinutesPerHour = 60;
    constexpr float kAfterOneDigit = 109;
    constexpr float kAfterTwoDigits = 133;
    const bool isTimed = rewardType == RewardType::UnlimitedLives;
    // Lives show whole hours without a prefix, so 120 minutes read "2"; other rewards read like
    // "x3".
    const std::string count = isTimed ? std::to_string(rewardCount / kMinutesPerHour) : fmt::format("x{}", rewardCount);
    Child<ZDImage>("Icon")->SetAtlasName(fmt::format("CoinShopAlert-Reward-{}", ToInt(rewardType)));
    Child<ZDUILabel>("Count")->SetText(count);
    const Ref<ZDImage> hour = Child<ZDImage>("Hour");
    hour->SetActive(isTimed);
    // The hour mark stands after the digits: "2" puts it at 109, "24" at 133.
    hour->SetAnchoredPositionX(count.size() == 1 ? kAfterOneDigit : kAfterTwoDigits);
}

std::string BundleProductPanel::GetBundleNameLocalizedKey(IAPProductID id) {
    // Counted from 1, so the first package gets "CoinsStore.specialOffer_1". Ids outside the range
    // drop the number.
    const int number = ToInt(id) - ToInt(kPackageProducts.First) + 1;
    return kPackageProducts.Contains(id) ? fmt::format("CoinsStore.specialOffer_{}", number) : "";
}

void BundleProductPanel::Init() {
    ProductPanel::Init();
    _bundleName = Child<ZDLocalizedText>("BundleName/Label");
    _recommend = Child<ZDImage>("Recommend");
    _recommendLabel = Child<ZDLocalizedText>("Recommend/Label");
    _productRewardContent = Child("ProductRewards");
}

void BundleProductPanel::Reload(IAPProductID productID) {
    ProductPanel::Reload(productID);
    // Without a product the name, icon and reward nodes stay as they were.
    if (!_product) {
        return;
    }
    _bundleName->SetLocalized(GetBundleNameLocalizedKey(productID), LocalizedFileTag::CoinStore);
    _icon->SetAtlasName(fmt::format("CoinShopAlert-BundleIcon-{}", ToInt(productID)));
    _recommend->SetActive(!RecommendationKey(productID).empty());
    // The label is a child of the recommendation, so an empty key is never seen.
    _recommendLabel->SetLocalized(RecommendationKey(productID), LocalizedFileTag::CoinStore);
    for (const Ref<BundleRewardNode>& reward : _productRewardContent->GetAllInChildren<BundleRewardNode>(Search::All)) {
        reward->SetActive(false);
    }
}

void BundleProductPanel::RunShowAction(float delay) {
    ProductPanel::RunShowAction(delay);
    CaptionEdge::FadeIn(_bundleName, delay);
    CaptionEdge::FadeIn(_recommendLabel, delay);
}

void BundleProductPanel::RunDismissAction(float delay) {
    ProductPanel::RunDismissAction(delay);
    CaptionEdge::FadeOut(_bundleName, delay);
    CaptionEdge::FadeOut(_recommendLabel, delay);
}

}  // namespace Game
