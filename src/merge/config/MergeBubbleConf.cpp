/*
 * Finds the row for an item's power, then rolls or calculates the bubble's outcome from it.
 * Without a row there is no bubble, no ad and no item, and the price uses a default discount.
 */
#include "merge/config/MergeBubbleConf.h"

#include <cmath>

#include "app/util/RandomHelper.h"

namespace Game {

bool MergeBubbleConf::IsProduceBubble(int power) const {
    const MergeBubbleItem* row = GetMergeBubbleItem(power);
    return row && Random::Rules().Range(0, 1000) < row->Bubble;
}

int MergeBubbleConf::GetBubblePokeChess(int power) const {
    const MergeBubbleItem* row = GetMergeBubbleItem(power);
    return row ? row->Poke : -1;
}

int MergeBubbleConf::GetBubbleBrokenChess(int power) const {
    const MergeBubbleItem* row = GetMergeBubbleItem(power);
    if (!row) {
        return -1;
    }
    // A negative result would become a huge size_t here, so the one bound check below catches it
    // as well as an index past the end.
    const size_t index = RandomHelper::RandomByArray(row->BrokenWeight);
    return index < row->Broken.size() ? row->Broken[index] : -1;
}

bool MergeBubbleConf::IsAdsGet(int power) const {
    const MergeBubbleItem* row = GetMergeBubbleItem(power);
    return row && row->IsAdsGet == 1;
}

int MergeBubbleConf::GetBubblePrice(int power, int price) const {
    constexpr int kDefaultDiscount = 90;
    const MergeBubbleItem* row = GetMergeBubbleItem(power);
    const auto discount = static_cast<float>(row ? row->Discount : kDefaultDiscount);
    // Rounds up: 90 percent of 55 is 49.5 and costs 50. A price below 1 costs 1.
    return price < 1 ? 1 : static_cast<int>(std::ceil(discount * static_cast<float>(price) / 100));
}

}  // namespace Game
