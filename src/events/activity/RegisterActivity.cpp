#include "events/activity/RegisterActivity.h"

#include "events/activity/ActivityRewards.h"

namespace Game {

void RegisterActivity() {
    ActivityRewards::Register();
}

}  // namespace Game
