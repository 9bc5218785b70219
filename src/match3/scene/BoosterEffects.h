#pragma once

#include "match3/model/Vocabulary.h"

namespace Game {

/// The special pieces that granted boosters become. A rocket lies either way, by chance.
template <class Boosters>
std::vector<EffectType> EffectsOf(const Boosters& boosters) {
    using Booster = std::ranges::range_value_t<Boosters>;
    std::vector<EffectType> effects;
    for (const Booster booster : boosters) {
        if (booster == Booster::RowCol) {
            effects.push_back(Random::Rules().Bool() ? EffectType::Col : EffectType::Row);
        } else if (const auto effect = ParseEnum<EffectType>(EnumName(booster))) {
            effects.push_back(*effect);
        }
    }
    return effects;
}

}  // namespace Game
