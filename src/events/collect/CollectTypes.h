#pragma once

#include "economy/presentation/layer/EventLooks.h"
#include "match3/model/Vocabulary.h"

namespace Game {

/// Whether an activity has one target or three steps.
enum class CollectTargetType : int { None, Single, More };

/// One kind of activity of the loop.
struct CollectTargetTypeAndType {
    CollectTargetType TargetType = CollectTargetType::None;
    CollectType Type = CollectType::None;

    bool operator==(const CollectTargetTypeAndType&) const = default;
};

/// The collect type that a level's count of this kind feeds; `None` outside 1 to 4.
constexpr CollectType ToCollectType(MatchCollectType type) {
    const int number = static_cast<int>(type);
    return number >= 1 && number <= 4 ? static_cast<CollectType>(number) : CollectType::None;
}

}  // namespace Game
