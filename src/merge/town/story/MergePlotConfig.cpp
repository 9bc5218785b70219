/*
 * Finds the story lines of a task: the task gives the building, the building its own table, and a
 * scan of that table the rows.
 */
#include "merge/town/story/MergePlotConfig.h"

#include "merge/config/MergeBuildingTaskConf.h"

namespace Game {

MergePlotConfig::Lines MergePlotConfig::LinesOf(int orderId) {
    const int buildId = MergeBuildingTaskConf::Get().GetBuildId(orderId);
    // A temporary table serves to name the path, so a building without a file is never asked for
    // through `GetConfig`.
    if (!Catalogue::Contains(MergePlotConfig(buildId).GetFilePath())) {
        return {};
    }
    return ConfigManager::GetConfig<MergePlotConfig>(buildId).GetMergePlotItemListByOrderId(orderId);
}

MergePlotConfig::Lines MergePlotConfig::GetMergePlotItemListByOrderId(int orderId) const {
    Lines lines;
    for (const auto& [id, line] : DicItems()) {
        if (line->OrderId == orderId) {
            lines.push_back(line);
        }
    }
    return lines;
}

}  // namespace Game
