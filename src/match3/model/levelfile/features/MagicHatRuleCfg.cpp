/*
 * Turns weighted draw rules to and from text and picks results from them. Parse stores each text's
 * rule under its own id; a draw first looks up the rule with GetRuleCfg, then rolls on its
 * weights. An id without a rule falls back to rule 0, so a draw has a rule to work on.
 */
#include "match3/model/levelfile/features/MagicHatRuleCfg.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Random.h"
#include "engine/core/Saturate.h"
#include "match3/model/levelfile/CfgText.h"

namespace Game {
namespace {

constexpr std::string_view CfgKeyGeneratorID = "1";
constexpr std::string_view CfgKeyRandTypes = "2";
constexpr std::string_view CfgKeyWeightTypes = "3";

}  // namespace

MagicHatRandCfg MagicHatRandCfg::DefaultCfg(int id) {
    using enum EffectType;
    return {id, {Single, Row, Col, Bomb, Rainbow}, {20, 20, 20, 20, 20}};
}

MagicHatRandCfg MagicHatRandCfg::Parse(std::string_view text) {
    MagicHatRandCfg rule;
    for (const auto& entry : CfgText::Entries(text, '|', ':')) {
        if (entry.Key == CfgKeyGeneratorID) {
            rule.GeneratorID = CfgText::Int(entry.Value);
        } else if (entry.Key == CfgKeyRandTypes) {
            rule.RandTypes = CfgText::Enums<EffectType>(entry.Value);
        } else if (entry.Key == CfgKeyWeightTypes) {
            rule.WeightTypes = CfgText::Ints(entry.Value);
        }
    }
    return rule;
}

std::string MagicHatRandCfg::CreateCfgString() const {
    // Weights go ahead of the types here; Parse goes by key, so the order makes no difference to
    // it.
    return CfgText::Writer('|', ':')
        .Add(CfgKeyGeneratorID, GeneratorID)
        .AddIf(!WeightTypes.empty(), CfgKeyWeightTypes, CfgText::JoinInts(WeightTypes))
        .AddIf(!RandTypes.empty(), CfgKeyRandTypes, CfgText::JoinInts(RandTypes))
        .Text();
}

EffectType MagicHatRandCfg::Draw() const {
    // Saturates, so that very large weights stop at the limit of int instead of overflowing.
    const int total = std::accumulate(WeightTypes.begin(), WeightTypes.end(), 0, SaturatingAdd<int>);
    int64_t roll = Random::Rules().Range(0, total);
    size_t index = 0;
    // Takes off each weight that the roll has passed. With five weights of 20, a roll of 45
    // becomes 25, then 5, and stops at index 2. The last weight is not tested, which keeps the
    // index inside the list.
    while (index + 1 < WeightTypes.size() && roll >= WeightTypes[index]) {
        roll -= WeightTypes[index++];
    }
    return index < RandTypes.size() ? RandTypes[index] : EffectType::None;
}

void MagicHatRuleCfg::Parse(const std::vector<std::string>& texts) {
    AllCfgs.clear();
    for (const std::string& text : texts) {
        // A later text with the same id replaces the earlier one, and a text without an id becomes
        // rule 0.
        AddRule(MagicHatRandCfg::Parse(text));
    }
}

std::vector<std::string> MagicHatRuleCfg::GetArrayList() const {
    std::vector<std::string> texts;
    for (const auto& [id, rule] : AllCfgs) {
        texts.push_back(rule.CreateCfgString());
    }
    return texts;
}

std::vector<int> MagicHatRuleCfg::GetKeyList() const {
    std::vector<int> ids = AllCfgs.Keys();
    std::ranges::sort(ids);
    return ids;
}

MagicHatRandCfg& MagicHatRuleCfg::GetRuleCfg(int id) {
    MagicHatRandCfg* rule = AllCfgs.Find(id);
    // emplace leaves a rule 0 that is already there untouched.
    return rule ? *rule : AllCfgs.emplace(0, MagicHatRandCfg::DefaultCfg(0)).first->second;
}

}  // namespace Game
