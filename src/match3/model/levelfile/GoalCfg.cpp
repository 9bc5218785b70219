/*
 * Reads goals from "type=count" items and writes them back, sorting by type in both directions;
 * goals of equal type keep their order and are not merged.
 */
#include "match3/model/levelfile/GoalCfg.h"

#include <algorithm>
#include <optional>

#include "engine/core/Strings.h"
#include "match3/model/levelfile/CfgText.h"

namespace Game {

void GoalCfg::Parse(std::string_view text) {
    for (const auto& entry : CfgText::Entries(text, '#', '=')) {
        // A goal that cannot be read is no small goal of the first colour: the board's opening cascade would win it.
        const std::optional<int> type = Strings::ParseInt(entry.Key);
        const std::optional<int> count = Strings::ParseInt(entry.Value);
        // One unreadable number drops the whole goal with a report, while a readable but undefined
        // type is skipped silently.
        if (!type || !count) {
            CfgText::ReportDropped("goal", fmt::format("{}={}", entry.Key, entry.Value));
        } else if (IsDefined(static_cast<GoalType>(*type))) {
            GoalItemCfgs.push_back({static_cast<GoalType>(*type), *count});
        }
    }
    // Parse appends, so the whole list is sorted again: "7=30#1=20" gives type 1 first.
    std::ranges::stable_sort(GoalItemCfgs, {}, &GoalItemCfg::Type);
}

std::string GoalCfg::CreateCfgString() const {
    // Sorts a copy, because the public list may have been changed since Parse.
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
