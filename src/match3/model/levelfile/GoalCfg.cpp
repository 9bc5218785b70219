#include "match3/model/levelfile/GoalCfg.h"

#include <algorithm>
#include <optional>

#include "engine/core/Strings.h"
#include "match3/model/levelfile/CfgText.h"

namespace Game {

void GoalCfg::Parse(std::string_view text) {
    for (const auto& entry : CfgText::Entries(text, '#', '=')) {
        const auto type = static_cast<GoalType>(CfgText::Int(entry.Key, 1));
        // A count that cannot be read is no small goal: taken as one, the board's opening cascade would win it.
        const std::optional<int> count = Strings::ParseInt(entry.Value);
        if (!count) {
            CfgText::ReportDropped("goal", entry.Value);
        } else if (IsDefined(type)) {
            GoalItemCfgs.push_back({type, *count});
        }
    }
    std::ranges::stable_sort(GoalItemCfgs, {}, &GoalItemCfg::Type);
}

std::string GoalCfg::CreateCfgString() const {
    std::vector<GoalItemCfg> sorted = GoalItemCfgs;
    std::ranges::stable_sort(sorted, {}, &GoalItemCfg::Type);
    return CfgText::Join(sorted, '#', [](const GoalItemCfg& goal) {
        return fmt::format("{}={}", static_cast<int>(goal.Type), goal.Count);
    });
}

bool GoalCfg::Contains(GoalType type) const {
    return std::ranges::find(GoalItemCfgs, type, &GoalItemCfg::Type) != GoalItemCfgs.end();
}

}  // namespace Game
