#include <gtest/gtest.h>

#include "app/config/ConfigManager.h"
#include "app/data/DataHooks.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/TimeUtil.h"
#include "app/views/AlertManager.h"
#include "engine/net/Http.h"
#include "engine/render/Camera.h"
#include "events/luckyspin/LuckySpinData.h"
#include "events/luckyspin/LuckySpinViews.h"
#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"
#include "framework/time/ZDDateOnline.h"
#include "host/headless/ScriptedHttp.h"
#include "main/Features.h"
#include "playtest/events/EventPlugins.h"
#include "support/DuelRules.h"
#include "support/HomeTest.h"
#include "support/SaveTest.h"

namespace Game {
namespace {

/// A wheel of eight slots whose weights each case sets.
class LuckySpinTest : public SaveTest {
protected:
    LuckySpinTest() { RegisterFeatures(); }

    static void UseWheel(const std::vector<std::string>& rows, const std::string& gift = "1,200,12,1") {
        std::string json;
        for (const std::string& row : rows) {
            json += (json.empty() ? "" : ",") + row;
        }
        UseCatalogue({{"Configs/Game/Global.json", R"([{"Id": 23, "Str": ")" + gift + R"("}])"},
                      {"Configs/Game/BuildUnlockConf.json", "[]"},
                      {"Configs/Rooms/RoomList.json", "{}"},
                      {"Configs/HelpRooms/RoomList.json", "{}"},
                      {"Configs/Game/HamburgerConf.json", DuelRules()},
                      {"Configs/Game/TurnTableConf.json", "[" + json + "]"}});
    }

    static std::string Slot(int id, int prop, int num, int rand) {
        return fmt::format(R"({{"Id": {}, "PropId": {}, "Num": {}, "Rand": {}}})", id, prop, num, rand);
    }

    static std::vector<std::string> Wheel(int lifeWeight, int otherWeight) {
        std::vector<std::string> rows;
        for (int id = 1; id <= 7; ++id) {
            rows.push_back(Slot(id, id == 3 ? 3 : 1, 10 * id, id == 3 ? lifeWeight : otherWeight));
        }
        rows.emplace_back(
            R"({"Id": 8, "PropId": 501, "Num": 1, "Rand": 0, "Params1": [1, 100, 12, 1], "Params2": [0, 5]})");
        return rows;
    }

    static LuckySpinData& Spin() { return LuckySpinData::Current(); }
};

TEST_F(LuckySpinTest, EveryFifthSpinMakesAGiftBoxDueAndTheDaysLastRestsUntilTomorrow) {
    UseWheel(Wheel(1, 1));
    LuckySpinData& spin = Spin();
    spin.IsGetTurnGift = true;
    for (int made = 1; made <= 4; ++made) {
        spin.AddTurnNum();
    }
    EXPECT_TRUE(spin.IsGetTurnGift);
    spin.AddTurnNum();
    EXPECT_FALSE(spin.IsGetTurnGift) << "the fifth";
    EXPECT_EQ(spin.NextTurnTime, static_cast<int64_t>(clock.Now) + 300) << "the remote default's rest";
    spin.IsGetTurnGift = true;
    spin.AddTurnNum();
    EXPECT_TRUE(spin.IsGetTurnGift) << "the sixth without a claim";
    for (int made = 7; made <= 10; ++made) {
        spin.AddTurnNum();
    }
    EXPECT_FALSE(spin.IsGetTurnGift) << "the tenth";
    EXPECT_FALSE(spin.HasTurnNum());
    EXPECT_EQ(spin.NextTurnTime, TimeUtil::Tomorrow()) << "ten a day";

    // The daily reset gives back the day's spins and keeps the lights.
    clock.Now += 86400;
    DataManager::CurrentUser().CheckReset();
    EXPECT_EQ(spin.TurnTableNum, 0);
    EXPECT_EQ(spin.TurnProgress, 10);
    EXPECT_TRUE(spin.HasTurnNum());
}

// A rest is the cooldown after a spin, or the next midnight after the day's last. Written at or before the present it
// lasts no longer than that: a longer one is one that a clock ahead wrote, and once the clock is right it lasts only
// its own length from there. Under a clock set back, a rest that the world's clock wrote is over when the world's clock
// says: neither at once, nor when the clock set back reaches it.
TEST_F(LuckySpinTest, ARestLastsNoLongerThanItsOwnLength) {
    UseWheel(Wheel(1, 1));
    const int64_t day = 86400;
    const int64_t hour = 3600;
    clock.Now = static_cast<double>(TimeUtil::Tomorrow() - 1800);
    const auto now = static_cast<int64_t>(clock.Now);
    const int64_t midnight = TimeUtil::Tomorrow();
    struct Case {
        const char* what;
        int spins;
        int64_t rest;
        int64_t stands;
        // How far the latest time seen is ahead of the device's clock: how far it was set back.
        int64_t back = 0;
    };
    const int most = LuckySpinData::GetMaxTurnTableNum();
    for (const Case& rest : {
             Case{"the cooldown", 3, now + 300, now + 300},
             Case{"a cooldown that a clock 23 hours ahead wrote", 3, now + 23 * hour + 300, now + 300},
             Case{"a cooldown that a clock a day ahead wrote", 3, now + day + 300, now + 300},
             Case{"a cooldown that a clock two days ahead wrote", 3, now + 2 * day + 300, now + 300},
             Case{"over", 3, now - 10, now - 10},
             Case{"the day's last, until midnight", most, midnight, midnight},
             Case{"the day's last, written an hour ahead across midnight", most, midnight + day, midnight},
             Case{"the day's last, written two days ahead", most, now + 2 * day, midnight},
             Case{"the world's cooldown, the clock two days back", 3, now + 2 * day + 120, now + 120, 2 * day},
             Case{"the world's cooldown, the clock two hours back", 3, now + 2 * hour + 120, now + 120, 2 * hour},
             // Offline, the latest time seen may be one that a clock ahead left: a rest that it has passed lasts its
             // own length from the device's present, as it does once the clock ahead is put right.
             Case{"the world's cooldown over, the clock two days back", 3, now + 2 * day - 10, now + 300, 2 * day},
             Case{"a cooldown of the clock set back", 3, now + 200, now + 200, 2 * day},
             Case{"the world's day's last, the clock two days back", most, midnight + 2 * day, midnight, 2 * day},
         }) {
        LuckySpinData& spin = Spin();
        DataManager::CurrentUser().GetWorldClock().Latest = now + rest.back;
        spin.TurnTableNum = rest.spins;
        spin.NextTurnTime = rest.rest;
        spin.EndOverlongRest();
        EXPECT_EQ(spin.NextTurnTime, rest.stands) << rest.what;
    }
}

// A day pays each of its spins once: a count that starts again within the day (a record of the builds before read
// afresh, a second reset) is taken back to what the day has paid, so the next spin is the next of the day and pays,
// and no number of the day is paid twice; the next day pays anew.
TEST_F(LuckySpinTest, ADayPaysEachOfItsSpinsOnceWhateverTheCountSays) {
    UseWheel(Wheel(1, 1));
    for (int made = 1; made <= 3; ++made) {
        EXPECT_TRUE(Spin().Spin()) << made;
    }
    DataManager::SaveUserData();
    Restart();
    RegisterFeatures();
    UseWheel(Wheel(1, 1));
    Spin().TurnTableNum = 0;
    EXPECT_TRUE(Spin().Spin()) << "the fourth";
    EXPECT_EQ(Spin().TurnTableNum, 4);

    // Spins counted by a record that keeps no ledger are entered at the start.
    Spin().Ledger = WindowLedger();
    Spin().TurnTableNum = 2;
    bool save = false;
    DataHooks::Instance().Settled.Run(save);
    EXPECT_TRUE(save);
    Spin().TurnTableNum = 1;
    EXPECT_TRUE(Spin().Spin()) << "the third, after the two counted before";
    EXPECT_EQ(Spin().TurnTableNum, 3);

    // A day whose ledger holds a later spin than its count pays that one once: the spin after the first is the third.
    Spin().Ledger = WindowLedger();
    Spin().Ledger.Pay(LuckySpinData::SpinDay(), 2);
    EXPECT_TRUE(Spin().Spin()) << "the first";
    EXPECT_TRUE(Spin().Spin()) << "the third";
    EXPECT_EQ(Spin().TurnTableNum, 3);

    clock.Now += 86400;
    DataManager::CurrentUser().CheckReset();
    EXPECT_TRUE(Spin().Spin()) << "a new day's first";
}

// The day's count is the world's day's: a clock a day ahead of the servers runs the daily reset, which gives back no
// spin, and once the clock is back the count stands; the world's next day starts at none, though the reset time that
// the clock ahead wrote has not come.
class LuckySpinOnline : public LuckySpinTest {
protected:
    LuckySpinOnline() {
        ports.Provide<HttpPort>(network);
        settings.Set("kZDDateServerTimeUrl1", "https://time.test");
        network.Server = [this](const HttpRequest&) {
            return HttpResponse{200, fmt::format(R"({{"servertimestamp": {}}})", int64_t(clock.Now) * 1000), ""};
        };
    }

    Host::ScriptedHttp network;
};

TEST_F(LuckySpinOnline, AClockADayAheadGivesNoSpinOfTheDayAgain) {
    UseWheel(Wheel(1, 1));
    const double now = clock.Now;
    clock.Boot = now;
    ZDDateOnline::UpdateServerTime();
    Http::Deliver();
    EXPECT_TRUE(Spin().Spin());
    EXPECT_TRUE(Spin().Spin());
    bool save = false;
    clock.Now = now + 86400;
    DataManager::CurrentUser().CheckReset();
    DataHooks::Instance().Settled.Run(save);
    EXPECT_EQ(Spin().TurnTableNum, 2) << "the reset of a day that the world has not reached";
    EXPECT_TRUE(Spin().Spin()) << "the third";

    clock.Now = now + 3600;
    clock.Boot = clock.Now;
    DataManager::CurrentUser().CheckReset();
    DataHooks::Instance().Settled.Run(save);
    EXPECT_EQ(Spin().TurnTableNum, 3) << "back";

    clock.Now = now + 86400;
    clock.Boot = clock.Now;
    DataManager::CurrentUser().CheckReset();
    DataHooks::Instance().Settled.Run(save);
    EXPECT_EQ(Spin().TurnTableNum, 0) << "the world's next day";
    EXPECT_TRUE(Spin().Spin());
}

// A spin is the next of the world's day, whatever the count that the device's day left: with the device's clock a
// day behind the servers as their next day begins, the spin is that day's first, and once the clock is right and the
// device's own reset has come, the day holds it and pays each of its other spins.
TEST_F(LuckySpinOnline, ASpinIsTheNextOfTheWorldsDayWhateverTheDevicesDayCounted) {
    UseWheel(Wheel(1, 1));
    const double now = clock.Now;
    clock.Boot = now;
    ZDDateOnline::UpdateServerTime();
    Http::Deliver();
    EXPECT_TRUE(Spin().Spin());
    EXPECT_TRUE(Spin().Spin());
    // A day passes on the servers' clock, carried by the boot's, while the device's clock stands a day back.
    clock.Boot = now + 86400;
    EXPECT_TRUE(Spin().Spin()) << "the world's next day's first";
    EXPECT_EQ(Spin().TurnTableNum, 1);

    clock.Now = now + 86400;
    DataManager::CurrentUser().CheckReset();
    bool save = false;
    DataHooks::Instance().Settled.Run(save);
    EXPECT_EQ(Spin().TurnTableNum, 1) << "right";
    for (int made = 2; made <= LuckySpinData::GetMaxTurnTableNum(); ++made) {
        EXPECT_TRUE(Spin().Spin()) << made;
    }
}

// A spin under a clock a day ahead of the servers rests its cooldown from there: once the clock is right, the start
// cuts the rest to the cooldown, and the wheel spins five minutes later, as it does without the move. A clock set back
// behind the servers rests what is left of the rest that the world wrote by the servers' time: it spins no sooner than
// the world allows, and no later while that rest runs.
TEST_F(LuckySpinOnline, ARestThatAClockAheadWroteIsTheCooldownOnceTheClockIsRight) {
    UseWheel(Wheel(1, 1));
    const double now = clock.Now;
    clock.Boot = now;
    ZDDateOnline::UpdateServerTime();
    Http::Deliver();
    bool save = false;
    for (const double ahead : {23.0 * 3600, 86400.0}) {
        clock.Now = now + ahead;
        EXPECT_TRUE(Spin().Spin()) << ahead;
        clock.Now = now;
        DataHooks::Instance().Settled.Run(save);
        EXPECT_EQ(Spin().NextTurnTime, static_cast<int64_t>(now) + 300) << ahead << " s ahead, put right";
    }
    EXPECT_TRUE(Spin().Spin());
    const int64_t rest = Spin().NextTurnTime;
    clock.Now = now - 3600;
    DataHooks::Instance().Settled.Run(save);
    EXPECT_EQ(Spin().NextTurnTime, rest - 3600) << "an hour back";

    // Ten minutes on by the servers' time, with the clock still back, the rest's time is passed: it may be one that the
    // device's clock wrote before it was set back further, so it rests its own length and gives no spin early.
    clock.Boot = *clock.Boot + 600;
    clock.Now = now - 3000;
    Spin().NextTurnTime = rest;
    DataHooks::Instance().Settled.Run(save);
    EXPECT_EQ(Spin().NextTurnTime, static_cast<int64_t>(clock.Now) + 300) << "passed by the servers' time";
}

// A spin made with the clock two hours behind the servers rests its cooldown on the device's clock; the clock set back
// an hour more gives no spin early: the rest is the cooldown from the device's present.
TEST_F(LuckySpinOnline, ACooldownWrittenUnderAClockSetBackGivesNoSpinEarlyWhenItIsSetBackFurther) {
    UseWheel(Wheel(1, 1));
    const double now = clock.Now;
    clock.Boot = now;
    ZDDateOnline::UpdateServerTime();
    Http::Deliver();
    clock.Now = now - 2 * 3600;
    EXPECT_TRUE(Spin().Spin());
    ASSERT_EQ(Spin().NextTurnTime, static_cast<int64_t>(clock.Now) + 300);
    clock.Now = now - 3 * 3600;
    bool save = false;
    DataHooks::Instance().Settled.Run(save);
    EXPECT_EQ(Spin().NextTurnTime, static_cast<int64_t>(clock.Now) + 300) << "an hour further back";
}

TEST_F(LuckySpinTest, TheGiftBoxHoldsKey23AndOneBoosterAndItsClaimStartsTheBarAnew) {
    UseWheel(Wheel(1, 1));
    LuckySpinData& spin = Spin();
    const std::vector<int> gift = spin.ReturnGiftRewards();
    ASSERT_EQ(gift.size(), 6U);
    EXPECT_EQ(std::vector<int>(gift.begin(), gift.begin() + 4), (std::vector<int>{1, 200, 12, 1}));
    EXPECT_GE(gift[4], 11);
    EXPECT_LE(gift[4], 13);
    spin.TurnProgress = 5;
    spin.ClaimTurntableGift();
    EXPECT_EQ(spin.TurnProgress, 0);
    EXPECT_TRUE(spin.IsGetTurnGift);

    Restart();
    RegisterFeatures();
    UseWheel(Wheel(1, 1), "");
    EXPECT_EQ(Spin().ReturnGiftRewards().size(), 2U) << "with key 23 empty, the booster alone";
}

// A spin is found by its place in the list, and a wheel whose lives are its only weight while lives are full draws
// over the whole wheel rather than paying the last slot.
TEST_F(LuckySpinTest, TheDrawFindsItsSlotByPlaceAndNeverFallsToTheLastForWantOfWeight) {
    UseWheel(Wheel(5, 0));
    const TurnTableConfig& wheel = ConfigManager::GetConfig<TurnTableConfig>();
    for (int draw = 0; draw < 20; ++draw) {
        const TurnTableDraw spin = wheel.Draw(true);
        EXPECT_EQ(spin.Slot, 3);
        EXPECT_EQ(spin.Prop, PropID::Life);
    }
    EXPECT_EQ(wheel.GetRandomArray(true), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0}));

    std::vector<std::string> super = Wheel(0, 0);
    super[7] = R"({"Id": 8, "PropId": 501, "Num": 1, "Rand": 5, "Params1": [1, 100, 12, 1], "Params2": [0, 5]})";
    Restart();
    RegisterFeatures();
    UseWheel(super);
    const TurnTableDraw prize = ConfigManager::GetConfig<TurnTableConfig>().Draw(false);
    EXPECT_EQ(prize.Slot, 8);
    EXPECT_EQ(prize.Prop, PropID::Bomb) << "the super slot's second pair, the only one with weight";
    EXPECT_EQ(prize.Num, 1);
}

TEST_F(LuckySpinTest, AWheelOutOfOrderIsAContentError) {
    std::vector<std::string> rows = Wheel(1, 1);
    std::swap(rows[0], rows[1]);
    UseWheel(rows);
    ConfigManager::GetConfig<TurnTableConfig>();
    EXPECT_EQ(Log::TakeFaults().size(), 2U) << "rows 1 and 2 are each in the other's place";
}

TEST_F(LuckySpinTest, TheRecordLeavesOutAnUnsetTimeAndDrawsABoosterWhenItHasNone) {
    UseWheel(Wheel(1, 1));
    LuckySpinData spin;
    spin.TurnTableNum = 2;
    spin.TurnProgress = 7;
    ZDEncoder coder;
    spin.EncodeWithCoder(coder);
    EXPECT_EQ(coder.Text().find("\"3\""), std::string::npos);
    const auto json = JsonData::Parse(R"({"1": 2, "2": 7})");
    ASSERT_TRUE(json);
    LuckySpinData read;
    read.InitWithCoder(ZDDecoder(*json));
    EXPECT_EQ(read.TurnTableNum, 2);
    EXPECT_EQ(read.TurnProgress, 7);
    EXPECT_EQ(read.NextTurnTime, 0);
    EXPECT_GE(read.RandLastReward, 11);
    EXPECT_LE(read.RandLastReward, 13);
}

TEST_F(LuckySpinTest, TheHelpColoursEveryOtherPartOnlyWhenThereAreMoreThanTwo) {
    EXPECT_EQ(HelpTurnTableView::Highlight("Spin #five# times"), "Spin <color=#0ac400ff>five</color> times");
    EXPECT_EQ(HelpTurnTableView::Highlight("Spin #five"), "Spin #five");
    EXPECT_EQ(TurntableView::GetRewardTipPos(3).x, -180);
    EXPECT_EQ(TurntableView::GetRewardTipPos(5).x, -340);
}

/// The wheel moves the camera off the house while it covers it; closed, the house is back where it was.
class LuckySpinHome : public HomeTest {};

TEST_F(LuckySpinHome, ClosingTheWheelPutsTheHouseBackInView) {
    Playtest::RegisterEventPlugins();
    Playtest::EventPlugins::SettleAll();
    Start();
    Play.Until("the home screen free", [] { return !AlertManager::Instance().IsHavePopView(); });
    const Vec3 home = Camera::Main()->Node().Position();
    OpenTurntable({});
    Play.UntilView("TurntableView");
    Play.Wait(1);
    EXPECT_NE(Camera::Main()->Node().Position(), home) << "the wheel looks away from the house";
    Play.Tap("Turntable/Container/Close");
    Play.Until("the wheel closed", [] { return !AlertManager::Instance().IsHavePopView(); });
    EXPECT_EQ(Camera::Main()->Node().Position(), home);
    EXPECT_THAT(Play.TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace Game
