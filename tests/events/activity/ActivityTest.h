#pragma once

#include "app/config/ConfigManager.h"
#include "events/activity/ActivityMergeData.h"
#include "support/MergeTest.h"

namespace Game {

/// The running game at a merge level that opens the activity boards, with neither board open.
class ActivityTest : public MergeTest {
protected:
    ActivityTest() { Merge().MergeLevel = ConfigManager::GetGlobalConfigInt("47"); }

    static ActivityMergeData& Sailing() { return ActivityMergeData::Sailing(); }
    static ActivityMergeData& Mushroom() { return ActivityMergeData::Mushroom(); }

    /// Sets the device clock to a UTC time.
    void SetTime(int64_t unixSeconds) { Play.GetHost().Clock.SetUnixSeconds(static_cast<double>(unixSeconds)); }
};

}  // namespace Game
