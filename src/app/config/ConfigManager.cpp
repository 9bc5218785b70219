/*
 * Reads one number of the global table, loading it on first use.
 */
#include "app/config/ConfigManager.h"

#include "app/config/GlobalConf.h"

namespace Game {

int ConfigManager::GetGlobalConfigInt(std::string_view key) {
    return GetConfig<GlobalConf>().GetInt(key);
}

}  // namespace Game
