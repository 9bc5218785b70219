#include "home/guides/GuideConstant.h"

#include "app/config/ConfigManager.h"
#include "app/config/GlobalConfig.h"

namespace Game {

int GuideConstant::OpenMergeLevel() {
    return ConfigManager::GetGlobalConfigInt(GlobalConfig::MergeOpenLevel);
}

}  // namespace Game
