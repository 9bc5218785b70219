/*
 * Asks MergeHelper at each call instead of returning the fixed OPEN_MERGE_LEVEL.
 */
#include "home/guides/GuideConstant.h"

#include "merge/state/MergeHelper.h"

namespace Game {

int GuideConstant::OpenMergeLevel() {
    return MergeHelper::GetUnLockLevel();
}

}  // namespace Game
