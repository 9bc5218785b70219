// The music hall: past the last level, rounds of earlier levels pay keys, and keys open chests.

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "economy/wallet/BagData.h"
#include "events/musichall/MusicTreasureData.h"
#include "framework/coding/ZDEncoder.h"
#include "match3/model/LevelConstant.h"
#include "playtest/Inspector.h"
#include "playtest/events/EventPlugins.h"

namespace Playtest {
namespace {

using namespace Game;

MusicTreasureData& Treasure() {
    return MusicTreasureData::Current();
}

int Keys() {
    return DataManager::CurrentUser().GetBagData().GetPropCount(PropID::TreasureKey);
}

/// The keys in the bag, as won rounds would have brought them.
void SetKeys(int64_t keys) {
    BagData& bag = DataManager::CurrentUser().GetBagData();
    bag.ClearProp(PropID::TreasureKey);
    bag.Add(PropID::TreasureKey, static_cast<int>(std::clamp<int64_t>(keys, 0, 1000)));
    DataManager::SaveUserData();
}

/// The doors, as a player past the last level finds them.
Exhibit Doors() {
    return {.Name = "EnterMusicAreaView",
            .Open = [](Driver&) { AlertManager::Instance().PopView(AlertType::EnterMusicAreaView); },
            .Level = LevelConstant::MaxLevelCount + 1,
            .Prepare = &EventPlugins::SettleAll};
}

int g_rounds = 0;
int g_chests = 0;

}  // namespace

EventPlugin MusicHallPlugin() {
    EventPlugin plugin{.Name = "musichall"};
    plugin.Counters["keys"] = &SetKeys;
    plugin.Popups.push_back(Doors());
    plugin.Holdings = [](const auto& add) {
        add("musichall.keys", std::to_string(Keys()));
        add("musichall.round", std::to_string(Treasure().GiftLevel));
        add("musichall.chest", std::to_string(Treasure().GiftAwardLevel));
    };
    // The chest's progress opens the hall's help, whenever the monkey finds the bar.
    plugin.Poke = [](Driver& driver) {
        for (const Ref<GameObject>& gift : Inspector::Matching("MusicBtnRoot/Gift")) {
            if (const std::optional<Vec2> point = Inspector::TapPoint(*gift)) {
                driver.Tap(*point);
                return;
            }
        }
    };
    plugin.TakeDay = [] {
        const int rounds = Treasure().GiftLevel - 1 - g_rounds;
        const int chests = Treasure().GiftAwardLevel - 1 - g_chests;
        g_rounds = Treasure().GiftLevel - 1;
        g_chests = Treasure().GiftAwardLevel - 1;
        return EventPlugin::Day{.Ran = Treasure().IsOpenTreasure,
                                .Figures = {{"rounds", std::max(0, rounds)}, {"chests", std::max(0, chests)}}};
    };
    plugin.RecordSize = [] {
        ZDEncoder coder;
        Treasure().EncodeWithCoder(coder);
        return coder.Text().size();
    };
    return plugin;
}

}  // namespace Playtest
