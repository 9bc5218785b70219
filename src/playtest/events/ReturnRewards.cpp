// The welcome back: three days of rewards for a player who stayed away a week or more.

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/UtcTimeUtil.h"
#include "events/returnrewards/ReturnRewardsData.h"
#include "events/returnrewards/ReturnRewardsViews.h"
#include "framework/coding/ZDEncoder.h"
#include "home/screen/HomeView.h"
#include "playtest/events/EventPlugins.h"

namespace Playtest {
namespace {

using namespace Game;

ReturnRewardsData& Return() {
    return ReturnRewardsData::Current();
}

/// An open welcome back of that level with so many rewards claimed; the next is due now, or tomorrow.
void StageReturn(int level, int claimed, bool due) {
    ReturnRewardsData& data = Return();
    data = ReturnRewardsData();
    data.IsOpen = true;
    data.RewardLevel = level;
    data.ReturnTime = UtcTimeUtil::Now();
    for (int index = 1; index <= claimed; ++index) {
        data.ReceivedRewardList.push_back(index);
    }
    data.CouldRewardTime = due ? UtcTimeUtil::Now() : UtcTimeUtil::GetTomorrowZeroByZone(UtcTimeUtil::LocalZone());
    DataManager::SaveUserData();
}

}  // namespace

EventPlugin ReturnRewardsPlugin() {
    EventPlugin plugin{.Name = "returnrewards"};
    // `event returnrewards away 10`: the last home entry was so many days ago.
    plugin.Counters["away"] = [](int64_t days) {
        Return().ReturnTime = UtcTimeUtil::Now() - std::clamp<int64_t>(days, 0, 3650) * 86400;
        DataManager::SaveUserData();
    };
    for (const auto& [name, level, claimed, due] :
         {std::tuple{"ReturnRewardsView", 1, 0, true}, std::tuple{"ReturnRewardsView_Waiting", 1, 1, false},
          std::tuple{"ReturnRewardsView_Long", 2, 2, true}}) {
        plugin.Popups.push_back({.Name = name,
                                 .Open =
                                     [level, claimed, due](Driver&) {
                                         StageReturn(level, claimed, due);
                                         OpenReturnRewards(true, {});
                                     },
                                 .Level = 35,
                                 .Prepare = &EventPlugins::SettleAll});
    }
    plugin.MainViews = {"ReturnRewardsView"};
    plugin.Holdings = [](const std::function<void(std::string, std::string)>& add) {
        const ReturnRewardsData& data = Return();
        add("returnrewards open", std::to_string(data.IsOpen));
        add("returnrewards claimed", std::to_string(data.ReceivedRewardList.size()));
    };
    plugin.Poke = [](Driver&) {
        if (const Ref<HomeView> home = HomeView::Instance(); home && home->HasHotButtons() && Return().IsOpen) {
            home->HotButtons().OnHotButtonEvent(HomeButtonType::ReturnRewards);
        }
    };
    // The player has just been home: a test that moves the clock on finds no welcome back it did not ask for.
    plugin.Settle = [] {
        if (!Return().IsOpen) {
            Return().ReturnTime = UtcTimeUtil::Now();
            DataManager::SaveUserData();
        }
    };
    plugin.TakeDay = [] {
        const ReturnRewardsData& data = Return();
        return EventPlugin::Day{.Ran = data.IsOpen,
                                .Figures = {{"claimed", static_cast<int>(data.ReceivedRewardList.size())}}};
    };
    plugin.RecordSize = [] {
        ZDEncoder coder;
        Return().EncodeWithCoder(coder);
        return coder.Text().size();
    };
    return plugin;
}

}  // namespace Playtest
