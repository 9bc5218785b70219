// The music hall: past the last level, rounds of earlier levels pay keys, and keys open chests.

#include "app/config/ConfigManager.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/util/GameConstant.h"
#include "app/views/AlertManager.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/PlayData.h"
#include "events/musichall/MusicHallViews.h"
#include "events/musichall/MusicTreasureData.h"
#include "events/musichall/TreasureChestButtons.h"
#include "events/musichall/TreasureRewardsConfig.h"
#include "framework/coding/ZDEncoder.h"
#include "home/rooms/data/RoomListConfig.h"
#include "home/screen/MainView.h"
#include "match3/model/LevelConstant.h"
#include "playtest/Inspector.h"
#include "playtest/Progress.h"
#include "playtest/events/EventPlugins.h"

namespace Playtest {
namespace {

using namespace Game;

constexpr int kPastTheLastLevel = LevelConstant::MaxLevelCount + 1;
/// The sixth chest shows the second of the four looks.
constexpr int kShownChest = 6;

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

/// A player inside the hall, collecting for chest `chest` with two keys of its need.
void Inside(int chest, int page) {
    EventPlugins::SettleAll();
    TreasureHelper::InitEndTime();
    Treasure().OpenMusicTreasure();
    Treasure().IsInTreasureRoom = true;
    Treasure().GiftAwardLevel = chest;
    Treasure().GiftLevel = chest * 4;
    DataManager::CurrentUser().SetPageIndex(page);
    SetKeys(2);
}

/// The newest room is the house's last, so that the rooms list shows the hall.
void AtTheLastRoom(TreasureState state) {
    EventPlugins::SettleAll();
    Progress::EnterRoom(StoryBuildingType::Main, RoomListConfig::Of(StoryBuildingType::Main).Count(), 0);
    if (state != TreasureState::Unlock) {
        TreasureHelper::InitEndTime();
        Treasure().OpenMusicTreasure();
    }
    if (state == TreasureState::Finished) {
        Treasure().FinishTreasure();
    }
}

void ShowAreas() {
    MainView::Instance()->OnMoveToPage(GameConstant::AreaViewIndex);
}

Exhibits MusicHallExhibits() {
    Exhibits shown;
    // The doors, as a player past the last level finds them.
    shown.push_back({.Name = "EnterMusicAreaView",
                     .Open = [](Driver&) { AlertManager::Instance().PopView(AlertType::EnterMusicAreaView); },
                     .Level = kPastTheLastLevel,
                     .Prepare = &EventPlugins::SettleAll});
    // A won round's key, as the level scene shows it after the round.
    shown.push_back({.Name = "TreasureSuccess",
                     .Open = [](Driver&) { AlertManager::Instance().PopView(AlertType::TreasureSuccess); },
                     .Level = kPastTheLastLevel,
                     .SettleSeconds = 2,
                     .Prepare = [] { Inside(1, GameConstant::HomeViewIndex); }});
    // The chest on the stand, its keys and what it holds.
    shown.push_back({.Name = "MusicHall_Stand",
                     .Open = [](Driver&) { MusicGiftGroup::Shown()->OnGiftBtnClick(); },
                     .Level = kPastTheLastLevel,
                     .SettleSeconds = 1,
                     .Prepare = [] { Inside(1, GameConstant::HomeViewIndex); }});
    // On the town page the chest waits in the left column.
    shown.push_back({.Name = "MusicHall_Town",
                     .Open = [](Driver&) { MusicGiftGroup::Shown()->OnGiftBtnClick(); },
                     .Level = kPastTheLastLevel,
                     .Prepare = [] { Inside(kShownChest, GameConstant::TownViewIndex); }});
    shown.push_back({.Name = "MusicGift",
                     .Open =
                         [](Driver&) {
                             Treasure().GiftAwardLevel = kShownChest;
                             const Ref<MusicGift> view =
                                 AlertManager::Instance().PopView<MusicGift>(AlertType::MusicGift);
                             view->SetTreasureBox(kShownChest);
                             view->SetRewardsList(ConfigManager::GetConfig<TreasureRewardsConfig>()
                                                      .ReturnCurGiftRewards(kShownChest)
                                                      .value_or(std::vector<int>{}));
                         },
                     .Level = kPastTheLastLevel,
                     .SettleSeconds = 3,
                     .Prepare = &EventPlugins::SettleAll});
    // The hall at the head of the rooms list: what is to come, the way in, and the end of the season.
    for (const auto& [name, state] : {std::pair{"MusicHall_AreasPreview", TreasureState::Unlock},
                                      std::pair{"MusicHall_AreasOpen", TreasureState::InActivity},
                                      std::pair{"MusicHall_AreasEnd", TreasureState::Finished}}) {
        shown.push_back({.Name = name,
                         .Open = [](Driver&) { ShowAreas(); },
                         .Level = state == TreasureState::Unlock ? 1200 : kPastTheLastLevel,
                         .Prepare = [state] { AtTheLastRoom(state); }});
    }
    return shown;
}

int g_rounds = 0;
int g_chests = 0;

}  // namespace

EventPlugin MusicHallPlugin() {
    EventPlugin plugin{.Name = "musichall"};
    plugin.Counters["keys"] = &SetKeys;
    plugin.Popups = MusicHallExhibits();
    plugin.MainViews = {"EnterMusicAreaView", "MusicHall_Stand"};
    plugin.Holdings = [](const auto& add) {
        add("musichall.keys", std::to_string(Keys()));
        add("musichall.round", std::to_string(Treasure().GiftLevel));
        add("musichall.chest", std::to_string(Treasure().GiftAwardLevel));
    };
    // A round's key waiting to fly home, and a chest open in its popup, are the moments a kill must not spoil.
    plugin.Step = [] {
        if (DataManager::CurrentUser().GetPlayData().HasTreasurePlayReward()) {
            return std::string("musichall key");
        }
        return Inspector::Matching("MusicGiftView").empty() ? std::string() : std::string("musichall chest");
    };
    // The chest shows its keys and contents, whenever the monkey finds it.
    plugin.Poke = [](Driver& driver) {
        for (const char* chest : {"MiddleNode/Gift", "MusicGiftBtn"}) {
            for (const Ref<GameObject>& gift : Inspector::Matching(chest)) {
                if (const std::optional<Vec2> point = Inspector::TapPoint(*gift)) {
                    driver.Tap(*point);
                    return;
                }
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
