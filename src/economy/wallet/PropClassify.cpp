/*
 * Sorts a grant into running totals for gold, unlimited life and merge energy, and a list that
 * keeps everything else entry by entry.
 */
#include "economy/wallet/PropClassify.h"

namespace Game {

PropClassify::PropClassify(const std::vector<int>& props, int quantity) {
    // An id left without a count is skipped. With quantity 3, {1, 50, 12, 2} gives 150 coins and
    // six of prop 12.
    for (size_t i = 0; i + 1 < props.size(); i += 2) {
        Add({static_cast<PropID>(props[i]), SaturatingMul(quantity, props[i + 1])});
    }
}

PropClassify::PropClassify(const std::vector<Prop>& props) {
    for (const Prop& prop : props) {
        Add(prop);
    }
}

void PropClassify::Add(const Prop& prop) {
    if (prop.Id == PropID::Gold) {
        CoinsCount = SaturatingAdd(CoinsCount, prop.Num);
    } else if (prop.Id == PropID::InfiniteLife) {
        UnlimitedLifeTime = SaturatingAdd(UnlimitedLifeTime, prop.Num);
    } else if (prop.Id == PropID::MergeEnergy) {
        MergeEnergy = SaturatingAdd(MergeEnergy, prop.Num);
    } else {
        Props.push_back(prop);
    }
}

}  // namespace Game
