/*
 * Reads the prop table row by row into the map that the header's getters search by id.
 */
#include "economy/wallet/PropConfig.h"

#include "engine/core/Log.h"
#include "framework/coding/ZDDecoder.h"

namespace Game {

void PropConfig::Parse(const JsonData& json) {
    for (const JsonData& element : json.AsArray()) {
        const ZDDecoder row(element);
        // Made anew for each row, so no value carries over from the row before.
        PropCfgItem item;
        row.Decode("Id", item.Id);
        row.Decode("PropType", item.Type);
        row.Decode("Icon", item.Icon);
        row.Decode("BigIcon", item.BigIcon);
        row.Decode("Params", item.Params);
        PropItems.emplace(item.Id, item);
    }
    Log::Info("Props: {} rows", PropItems.size());
}

}  // namespace Game
