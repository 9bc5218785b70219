// The lucky wheel: a spin for each video, a gift box for every fifth.

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/TimeUtil.h"
#include "app/views/AlertManager.h"
#include "engine/input/Screen.h"
#include "events/luckyspin/LuckySpinData.h"
#include "events/luckyspin/LuckySpinViews.h"
#include "framework/coding/ZDEncoder.h"
#include "home/screen/HomeView.h"
#include "playtest/HomeScreen.h"
#include "playtest/Inspector.h"
#include "playtest/events/EventPlugins.h"

namespace Playtest {
namespace {

using namespace Game;

LuckySpinData& Spin() {
    return LuckySpinData::Current();
}

/// Today's spins and the lights, with the next spin so many seconds away.
void StageSpins(int spins, int progress, int64_t restSeconds) {
    LuckySpinData& spin = Spin();
    spin.TurnTableNum = spins;
    spin.TurnProgress = progress;
    spin.IsGetTurnGift = false;
    spin.NextTurnTime = restSeconds > 0 ? TimeUtil::Now() + restSeconds : 0;
    if (spins >= LuckySpinData::GetMaxTurnTableNum()) {
        spin.NextTurnTime = TimeUtil::Tomorrow();
    }
    DataManager::SaveUserData();
}

void AddPopups(Exhibits& popups) {
    constexpr int64_t kResting = 200;
    const auto wheel = [&popups](std::string name, int spins, int progress, int64_t rest) {
        popups.push_back({.Name = std::move(name),
                          .Open =
                              [=](Driver&) {
                                  StageSpins(spins, progress, rest);
                                  OpenTurntable({});
                              },
                          .Prepare = &EventPlugins::SettleAll});
    };
    wheel("TurnTableView", 0, 0, 0);
    wheel("TurnTableView_Resting", 3, 3, kResting);
    wheel("TurnTableView_Done", LuckySpinData::GetMaxTurnTableNum(), 4, 0);
    popups.push_back({.Name = "TurnTableGift",
                      .Open =
                          [](Driver&) {
                              StageSpins(5, 5, 0);
                              AlertManager::Instance()
                                  .PopView<TurntableGift>(AlertType::TurnTableGift)
                                  ->SetRewardsList(Spin().ReturnGiftRewards());
                          },
                      .SettleSeconds = 3,
                      .Prepare = &EventPlugins::SettleAll});
}

}  // namespace

EventPlugin LuckySpinPlugin() {
    EventPlugin plugin{.Name = "luckyspin"};
    // `event luckyspin progress 4`: the lights, with the wheel free to spin.
    plugin.Counters["progress"] = [](int64_t value) {
        StageSpins(Spin().TurnTableNum, static_cast<int>(std::clamp<int64_t>(value, 0, 1000)), 0);
    };
    plugin.Counters["spins"] = [](int64_t value) {
        StageSpins(static_cast<int>(std::clamp<int64_t>(value, 0, 1000)), Spin().TurnProgress, 0);
    };
    AddPopups(plugin.Popups);
    plugin.MainViews = {"TurnTableView"};
    plugin.Holdings = [](const std::function<void(std::string, std::string)>& add) {
        const LuckySpinData& spin = Spin();
        add("luckyspin spins", std::to_string(spin.TurnTableNum));
        add("luckyspin progress", std::to_string(spin.TurnProgress));
    };
    plugin.Poke = [](Driver&) {
        if (const Ref<HomeView> home = HomeView::Instance(); home && home->HasHotButtons()) {
            home->HotButtons().OnHotButtonEvent(HomeButtonType::Turntable);
        }
    };
    // Opens the wheel from its button on the home screen and turns it with a video, while today has a spin and the
    // rest after the last one is over; collects the prize, opens the gift box that a full bar brings, and closes the
    // wheel.
    plugin.Visit = [](Driver& driver) {
        constexpr float kVideoLoadSeconds = 2;
        constexpr float kVideoSeconds = 8;
        constexpr float kSettleSeconds = 2;
        const Vec2 middle{static_cast<float>(Screen::Width()) / 2, static_cast<float>(Screen::Height()) / 2};
        const Ref<HomeView> home = HomeView::Instance();
        const LuckySpinData& spin = Spin();
        if (!home || !home->HasHotButtons() || AlertManager::Instance().IsHavePopView() ||
            !LuckySpinData::IsLevelMoreThanAdsLevel() || !spin.HasTurnNum() || spin.NextTurnTime > TimeUtil::Now()) {
            return;
        }
        if (!HomeScreen::OpenFromColumn(driver, HomeButtonType::Turntable, "TurntableView")) {
            return;
        }
        driver.Wait(kVideoLoadSeconds);
        const Ref<GameObject> watch = Driver::Find("Turntable/Container/WatchAD/WatchBtn");
        if (const std::optional<Vec2> point = watch ? Inspector::TapPoint(*watch) : std::nullopt) {
            driver.Tap(*point);
            driver.Wait(kVideoSeconds);
            driver.UntilView("RewardsView");
            driver.Wait(kSettleSeconds);
            driver.Tap(middle);
            driver.Until("the prize collected", [] { return Inspector::ActiveOfClass("RewardsView").empty(); });
            driver.Wait(kSettleSeconds);
            // The fifth light opens the gift box: a tap opens it, another collects it.
            if (!Inspector::ActiveOfClass("TurntableGift").empty()) {
                driver.Wait(kSettleSeconds);
                driver.Tap(middle);
                driver.Wait(kSettleSeconds);
                driver.Tap(middle);
                driver.Until("the gift collected", [] { return Inspector::ActiveOfClass("TurntableGift").empty(); });
                driver.Wait(kSettleSeconds);
            }
        }
        // A popup that the day queued (a story, a level's start) may have come over the wheel: the player taps it on,
        // or puts it away, first.
        constexpr int kMostTries = 12;
        for (int tries = 0; !Inspector::ActiveOfClass("TurntableView").empty() && tries < kMostTries; ++tries) {
            const Ref<GameObject> close = Driver::Find("Turntable/Container/Close");
            if (const std::optional<Vec2> point = close ? Inspector::TapPoint(*close) : std::nullopt) {
                driver.Tap(*point);
            } else if (tries % 2 == 0) {
                driver.Tap(middle);
            } else {
                driver.Back();
            }
            driver.Wait(kSettleSeconds);
        }
    };
    plugin.TakeDay = [] {
        const LuckySpinData& spin = Spin();
        return EventPlugin::Day{.Ran = spin.TurnTableNum > 0,
                                .Figures = {{"spins", spin.TurnTableNum}, {"progress", spin.TurnProgress}}};
    };
    plugin.RecordSize = [] {
        ZDEncoder coder;
        Spin().EncodeWithCoder(coder);
        return coder.Text().size();
    };
    return plugin;
}

}  // namespace Playtest
