#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "match3/model/Vocabulary.h"

namespace Game {

/// The special pieces that a slot machine pays out: first the fixed ones in order, then the others shuffled.
struct SlotMachineCfg {
    int GeneratorID = 0;
    std::vector<EffectType> FixedTypes;
    std::vector<EffectType> RandTypes;

    static SlotMachineCfg DefaultCfg(int id);
    static SlotMachineCfg Parse(std::string_view text);
    std::string CreateCfgString() const;

    /// The results of one machine.
    std::vector<EffectType> DrawPool() const;
};

}  // namespace Game
