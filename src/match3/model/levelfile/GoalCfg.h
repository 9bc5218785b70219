#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "match3/model/Vocabulary.h"

namespace Game {

struct GoalItemCfg {
    GoalType Type = GoalType::Normal_1;
    int Count = 0;
};

/// What the player must clear or collect in a level, kept in ascending order of type.
class GoalCfg {
public:
    std::vector<GoalItemCfg> GoalItemCfgs;

    GoalCfg() = default;
    explicit GoalCfg(std::string_view text) { Parse(text); }

    /// Adds the goals of a text such as "1=20#7=30".
    void Parse(std::string_view text);
    std::string CreateCfgString() const;
    bool Contains(GoalType type) const;
};

}  // namespace Game
