#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "match3/model/Vocabulary.h"

namespace Game {

/// The special pieces that a magic hat may hold, each with the weight at the same position.
struct MagicHatRandCfg {
    int GeneratorID = 0;
    std::vector<EffectType> RandTypes;
    std::vector<int> WeightTypes;

    static MagicHatRandCfg DefaultCfg(int id);
    static MagicHatRandCfg Parse(std::string_view text);
    std::string CreateCfgString() const;

    /// `None` when the weight drawn has no result beside it.
    EffectType Draw() const;
};

/// The magic hat rules of one page, by id.
class MagicHatRuleCfg {
public:
    OrderedMap<int, MagicHatRandCfg> AllCfgs;

    void Parse(const std::vector<std::string>& texts);
    std::vector<std::string> GetArrayList() const;
    std::vector<int> GetKeyList() const;

    /// The rule with this id, or else rule 0, which is made when missing.
    MagicHatRandCfg& GetRuleCfg(int id);
    EffectType GetRandEffectType(int id) { return GetRuleCfg(id).Draw(); }
    void AddRule(const MagicHatRandCfg& rule) { AllCfgs[rule.GeneratorID] = rule; }
    void RemvoeRule(int id) { AllCfgs.erase(id); }
};

}  // namespace Game
