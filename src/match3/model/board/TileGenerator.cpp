/*
 * Chooses the next piece for a generator to drop: first the configured initial elements, one per
 * call, then a special kind if the draw yields one, and otherwise a plain piece. Each generator
 * remembers how many it has spawned of a kind, while the numbers on the page come from the caller.
 */
#include "match3/model/board/TileGenerator.h"

#include "engine/core/Random.h"

namespace Game {
namespace {

bool IsFlower(SpecialElementType kind) {
    return kind >= SpecialElementType::Flower_0 && kind <= SpecialElementType::Flower_6;
}

bool HasReached(int count, int bound) {
    // A bound of zero or less means no limit.
    return bound > 0 && count >= bound;
}

}  // namespace

ElementCfg TileGenerator::CreateNewElementCfg(const SpecialCounts& onPage, const Goal& goal) {
    if (_initialIndex < Cfg.InitialElementCfgs.size()) {
        return Cfg.InitialElementCfgs[_initialIndex++];
    }
    if (const SpecialElementOdds* special = DrawSpecial(onPage, goal)) {
        ++_specialElementSpawnCounts[special->Type];
        return special->CreateNewElementCfg();
    }
    return ElementCfg(ElementType::Normal, RandomColor());
}

const SpecialElementOdds* TileGenerator::DrawSpecial(const SpecialCounts& onPage, const Goal& goal) {
    // All kinds share one roll, each taking its odds off what is left. With odds of 10 and 20, a
    // roll of 25 leaves 15, then -5, and gives the second kind; a roll of 60 leaves 30 and gives
    // neither.
    int64_t roll = Random::Rules().Between(1, 100);
    for (const SpecialElementOdds& odds : Cfg.SpecialElementOddsCfg) {
        const int count = GetSpecialElementCount(odds.Type, onPage);
        const GoalType serves = GetGoalType(odds.Type);
        const bool heedsGoal = serves != GoalType::None && serves != GoalType::Octopus;
        // With 3 on the page and 3 still to collect, no more come. A goal the level lacks counts
        // as 0, which bars its kind altogether.
        if ((heedsGoal && count >= goal.GetGoalItemCount(serves)) ||
            HasReached(_specialElementSpawnCounts[odds.Type], odds.LimitCount)) {
            continue;
        }
        // A kind below its minimum comes at once, whatever the roll, so the order of the list
        // decides between two such kinds.
        if (count < odds.MinCount || (!HasReached(count, odds.MaxCount) && (roll -= odds.Odds) <= 0)) {
            return &odds;
        }
    }
    return nullptr;
}

int TileGenerator::GetSpecialElementCount(SpecialElementType kind, const SpecialCounts& counts) {
    const auto found = counts.find(IsFlower(kind) ? SpecialElementType::Flower_0 : kind);
    return found == counts.end() ? 0 : found->second;
}

GoalType TileGenerator::GetGoalType(SpecialElementType kind) {
    switch (kind) {
        case SpecialElementType::Bear: return GoalType::Bear;
        case SpecialElementType::RingBox: return GoalType::Ring;
        case SpecialElementType::Octopus: return GoalType::Octopus;
        default: return IsFlower(kind) ? GoalType::Flower : GoalType::None;
    }
}

}  // namespace Game
