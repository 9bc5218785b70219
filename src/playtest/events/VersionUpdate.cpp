// The reward of a new version and the reminder of a newer one.

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/views/AlertManager.h"
#include "events/versionupdate/VersionUpdateData.h"
#include "framework/coding/ZDEncoder.h"
#include "playtest/events/EventPlugins.h"

namespace Playtest {

using namespace Game;

// The callbacks call `Current()` each time they run instead of keeping a reference, so they work
// on the data that is current then, not when the plugin was built.
EventPlugin VersionUpdatePlugin() {
    EventPlugin plugin{.Name = "versionupdate"};
    // `event versionupdate minor 29`: the player had the reward of version 1.29.
    plugin.Counters["minor"] = [](int64_t minor) {
        // The clamp keeps the middle part between 0 and 999: 29 is stored as "1.29.0", -5 as
        // "1.0.0" and 1200 as "1.999.0".
        VersionUpdateData::Current().SetRewardsVesion(fmt::format("1.{}.0", std::clamp<int64_t>(minor, 0, 999)));
        DataManager::SaveUserData();
    };
    plugin.Popups.push_back({.Name = "VersionUpdateTip",
                             .Open = [](Driver&) { AlertManager::Instance().PopView(AlertType::VersionUpdateTip); }});
    plugin.Popups.push_back({.Name = "VersionUpdateRewards", .Open = [](Driver&) {
                                 AlertManager::Instance().PopView(AlertType::VersionUpdateRewards);
                             }});
    // This has to match the `Name` of a popup pushed above.
    plugin.MainViews = {"VersionUpdateRewards"};
    plugin.Holdings = [](const std::function<void(std::string, std::string)>& add) {
        add("versionupdate rewarded", VersionUpdateData::Current().RewardsVesion);
    };
    plugin.RecordSize = [] {
        // A fresh coder for each call means that the size covers this one record.
        ZDEncoder coder;
        VersionUpdateData::Current().EncodeWithCoder(coder);
        return coder.Text().size();
    };
    return plugin;
}

}  // namespace Playtest
