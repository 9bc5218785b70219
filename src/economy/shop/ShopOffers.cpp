/*
 * Builds the product lists that the shop shows: a short one fitted to the player's highest payment
 * and the room on the screen, and a full one. Both put running offers first, then packages, then
 * coins, with ChooseBySpending ranking the last two by price. Nothing is kept between calls.
 */
#include "economy/shop/ShopOffers.h"

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "economy/purchases/OfferRegistry.h"
#include "economy/purchases/PayData.h"
#include "engine/input/Screen.h"

namespace Game {

namespace {

// An offer counts as running when it has a ShopProduct function and the id from it has a config
// row. The registry's order is kept.
std::vector<IAPProductID> RunningOffers() {
    std::vector<IAPProductID> products;
    for (const Offer& offer : OfferRegistry::Instance()) {
        if (const ShopCfgItem* row =
                offer.ShopProduct ? ShopConfig::Get().GetItemConfig(offer.ShopProduct()) : nullptr) {
            products.push_back(row->ID);
        }
    }
    return products;
}

void Append(std::vector<IAPProductID>& list, const std::vector<IAPProductID>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

bool IsScreenShort() {
    constexpr int kDesignWidth = 1080;
    constexpr int kDesignHeight = 1920;
    // Cross-multiplied to avoid a division: 1536 x 2048 gives 2211840 < 2949120 and is short,
    // while 1080 x 1920 itself is not.
    return Screen::Height() * kDesignWidth < kDesignHeight * Screen::Width();
}

}  // namespace

const ShopCfgItem* ShopOffers::GetHighestPrioritySpecialPackage() {
    const std::vector<IAPProductID> running = RunningOffers();
    return running.empty() ? nullptr : ShopConfig::Get().GetItemConfig(running.front());
}

std::vector<IAPProductID> ShopOffers::ChooseBySpending(ProductRange products, float highestSpending, int count) {
    std::vector<IAPProductID> chosen;
    for (int i = 0; i < products.Count; ++i) {
        if (ShopConfig::Get().GetItemConfig(products[i])) {
            chosen.push_back(products[i]);
        }
    }
    // False sorts before true, so prices from highestSpending up lead, nearest first. With 5 and
    // prices of 1.99, 4.99, 9.99 and 19.99 the order is 9.99, 19.99, 4.99, 1.99.
    std::ranges::stable_sort(chosen, {}, [highestSpending](IAPProductID id) {
        const float price = ShopConfig::Get().GetItemConfig(id)->PriceUSD;
        return std::pair(price < highestSpending, std::abs(price - highestSpending));
    });
    chosen.resize(std::min<size_t>(chosen.size(), count));
    return chosen;
}

std::vector<IAPProductID> ShopOffers::Featured(bool hasFreeCoinsRow, bool hasHeadRow) {
    const float highestSpending = DataManager::CurrentUser().GetPayData().GetMaxPaid();
    std::vector<IAPProductID> featured;
    if (const ShopCfgItem* special = GetHighestPrioritySpecialPackage()) {
        featured.push_back(special->ID);
    }
    if (hasFreeCoinsRow && hasHeadRow) {
        // Both rows above the offers take room: one offer or package, and two piles of coins.
        if (featured.empty()) {
            Append(featured, ChooseBySpending(kPackageProducts, highestSpending, 1));
        }
        Append(featured, ChooseBySpending(kCoinProducts, highestSpending, 2));
        return featured;
    }
    // A running offer takes the place of one of the two packages.
    Append(featured, ChooseBySpending(kPackageProducts, highestSpending, featured.empty() ? 2 : 1));
    Append(featured, ChooseBySpending(kCoinProducts, highestSpending, hasFreeCoinsRow || IsScreenShort() ? 1 : 2));
    return featured;
}

std::vector<IAPProductID> ShopOffers::All() {
    std::vector<IAPProductID> all = RunningOffers();
    // No price is below a spending of 0, so this ranks from the cheapest up.
    Append(all, ChooseBySpending(kPackageProducts, 0, kPackageProducts.Count));
    Append(all, ChooseBySpending(kCoinProducts, 0, kCoinProducts.Count));
    return all;
}

}  // namespace Game
