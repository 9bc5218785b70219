// The pool party: twenty rewards a day, one for each watched video, and a purchase of those left.

#include "app/data/AppInfo.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/TimeUtil.h"
#include "events/poolparty/PoolPartyData.h"
#include "events/poolparty/PoolPartyViews.h"
#include "framework/coding/ZDEncoder.h"
#include "home/screen/HomeView.h"
#include "merge/state/MergeData.h"
#include "playtest/events/EventPlugins.h"

namespace Playtest {
namespace {

using namespace Game;

PoolPartyData& Party() {
    return PoolPartyData::Current();
}

/// Past the gate, with a video loaded once on the device.
constexpr int kLevel = 45;
constexpr int kMergeLevel = 6;

/// A party opened now with its first `paid` rungs paid.
void StageParty(int paid) {
    DataManager::SharedAppInfo().SetIsAdSuccessCached(true);
    MergeData& merge = MergeData::Current();
    merge.MergeLevel = std::max(merge.MergeLevel, kMergeLevel);
    PoolPartyData& party = Party();
    party = PoolPartyData();
    party.OpenPoolParty();
    for (int rung = 0; rung < paid; ++rung) {
        party.AddLevel();
    }
    DataManager::SaveAppData();
    merge.SaveWithUser();
}

void AddPopups(Exhibits& popups) {
    for (const auto& [name, paid] : {std::pair{"PoolPartyView", 0}, std::pair{"PoolPartyView_Climbed", 11},
                                     std::pair{"PoolPartyView_Top", 19}, std::pair{"PoolPartyView_Done", 20}}) {
        popups.push_back({.Name = name,
                          .Open =
                              [paid](Driver&) {
                                  StageParty(paid);
                                  PopPoolPartyView({});
                              },
                          .Level = kLevel,
                          .Prepare = &EventPlugins::SettleAll});
    }
}

}  // namespace

EventPlugin PoolPartyPlugin() {
    EventPlugin plugin{.Name = "poolparty"};
    // `event poolparty paid 5`: today's party, open with its first five rungs paid.
    plugin.Counters["paid"] = [](int64_t value) {
        StageParty(static_cast<int>(std::clamp<int64_t>(value, 0, PoolPartyHelper::PoolPartyMaxLv)));
    };
    AddPopups(plugin.Popups);
    plugin.MainViews = {"PoolPartyView"};
    plugin.Holdings = [](const std::function<void(std::string, std::string)>& add) {
        const PoolPartyData& party = Party();
        add("poolparty open", std::to_string(party.IsOpen));
        add("poolparty rung", std::to_string(party.Level));
        add("poolparty paid", std::to_string(party.ReceivedLvList.size()));
    };
    plugin.Poke = [](Driver&) {
        if (const Ref<HomeView> home = HomeView::Instance(); home && home->HasHotButtons() && Party().IsOpen) {
            home->HotButtons().OnHotButtonEvent(HomeButtonType::PoolParty);
        }
    };
    // Today's party has been met: what a flow written before it finds is the home screen as it was.
    plugin.Settle = [] {
        PoolPartyData& party = Party();
        if (!party.IsOpen && party.IsCouldOpen()) {
            party.BeginTime = TimeUtil::Now();
            DataManager::SaveUserData();
        }
    };
    plugin.SettlesOnSkip = true;
    plugin.TakeDay = [] {
        const PoolPartyData& party = Party();
        EventPlugin::Day day{
            .Ran = party.IsOpen || !party.ReceivedLvList.empty(),
            .Figures = {{"rung", party.Level}, {"rungs paid", static_cast<int>(party.ReceivedLvList.size())}}};
        if (party.IsOpen) {
            day.Running = DatedRound(0, party.EndTime);
            day.Running->Progress = party.Level;
            for (const int rung : party.ReceivedLvList) {
                day.Running->Claims.push_back("rung " + std::to_string(rung));
            }
        }
        return day;
    };
    plugin.RecordSize = [] {
        ZDEncoder coder;
        Party().EncodeWithCoder(coder);
        return coder.Text().size();
    };
    return plugin;
}

}  // namespace Playtest
