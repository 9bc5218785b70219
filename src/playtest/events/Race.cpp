// The weekly race: a running race moves with every level that ends, so the driver can open one and look at it.

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "events/race/RaceModule.h"
#include "framework/coding/ZDEncoder.h"
#include "playtest/events/EventPlugins.h"

namespace Playtest {
namespace {

using namespace Game;

RaceModule& Race() {
    return DataManager::CurrentUser().Get<RaceModule>();
}

/// Opens the race of this week's window and starts its first round, as its start view will.
void Open(int64_t open) {
    if (open != 0) {
        Race().OpenNewRace();
        Race().JoinNextRace();
    } else if (Race().IsOpen()) {
        Race().FinishThisRace();
    }
    DataManager::SaveUserData();
}

}  // namespace

EventPlugin RacePlugin() {
    EventPlugin plugin{.Name = "race"};
    plugin.Counters["open"] = &Open;
    plugin.Holdings = [](const auto& add) {
        const RaceModule& race = Race();
        add("race theme", std::to_string(static_cast<int>(race.GetRaceChallengeType())));
        add("race round", std::to_string(race.GetRound()));
        if (const RaceRound* round = race.GetRaceRound()) {
            for (const RacePlayer& racer : round->GetRacePlayers()) {
                add(fmt::format("race lane {}", racer.GetRaceTrackID()),
                    fmt::format("{} levels, place {}", racer.GetLevels(), racer.GetRanking()));
            }
        }
    };
    plugin.TakeDay = [] { return EventPlugin::Day{.Ran = Race().IsOpen()}; };
    plugin.RecordSize = [] {
        ZDEncoder coder;
        Race().EncodeWithCoder(coder);
        return coder.Text().size();
    };
    return plugin;
}

}  // namespace Playtest
