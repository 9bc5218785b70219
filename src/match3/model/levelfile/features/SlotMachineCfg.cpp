/*
 * Keeps the fixed and the random results of a machine, converts them to and from text, and builds
 * the list that is paid out. Parse and CreateCfgString share the three keys, so a key must keep
 * its meaning in both.
 */
#include "match3/model/levelfile/features/SlotMachineCfg.h"

#include "engine/core/Random.h"
#include "match3/model/levelfile/CfgText.h"

namespace Game {
namespace {

constexpr std::string_view CfgKeyGeneratorID = "1";
constexpr std::string_view CfgKeyFixedTypes = "2";
constexpr std::string_view CfgKeyRandTypes = "3";

}  // namespace

SlotMachineCfg SlotMachineCfg::DefaultCfg(int id) {
    return {id, {}, {EffectType::Single, EffectType::Row, EffectType::Bomb, EffectType::Rainbow}};
}

SlotMachineCfg SlotMachineCfg::Parse(std::string_view text) {
    SlotMachineCfg rule;
    for (const auto& entry : CfgText::Entries(text, '|', ':')) {
        if (entry.Key == CfgKeyGeneratorID) {
            rule.GeneratorID = CfgText::Int(entry.Value);
        } else if (entry.Key == CfgKeyFixedTypes) {
            rule.FixedTypes = CfgText::Enums<EffectType>(entry.Value);
        } else if (entry.Key == CfgKeyRandTypes) {
            rule.RandTypes = CfgText::Enums<EffectType>(entry.Value);
        }
    }
    return rule;
}

std::string SlotMachineCfg::CreateCfgString() const {
    return CfgText::Writer('|', ':')
        .Add(CfgKeyGeneratorID, GeneratorID)
        .AddIf(!FixedTypes.empty(), CfgKeyFixedTypes, CfgText::JoinInts(FixedTypes))
        .AddIf(!RandTypes.empty(), CfgKeyRandTypes, CfgText::JoinInts(RandTypes))
        .Text();
}

std::vector<EffectType> SlotMachineCfg::DrawPool() const {
    std::vector<EffectType> pool = RandTypes;
    // The shuffle comes before the fixed results are put in front, so that they keep their order.
    // Fixed {Row} with random {Single, Bomb} gives Row first, then the other two in either order.
    Random::Rules().Shuffle(pool);
    pool.insert(pool.begin(), FixedTypes.begin(), FixedTypes.end());
    // Runs last, so that it drops `None` from both lists.
    std::erase(pool, EffectType::None);
    return pool;
}

}  // namespace Game
