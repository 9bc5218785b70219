#pragma once

#include "app/data/DataManager.h"
#include "engine/net/Http.h"
#include "events/homepass/PassData.h"
#include "framework/time/ZDDateOnline.h"
#include "host/headless/ScriptedHttp.h"
#include "main/Features.h"
#include "support/SaveTest.h"

namespace Game {

/// The game's features over a small level table: level n takes 10·n medals in all up to level 30 (300), and the cap
/// row allows 800, so that level 80 is reached at exactly the cap. Every level pays coins on both tracks, level 0's
/// paid reward holds the pass's frame and extra lives, and level 2 pays a card pack instead while cards run.
class HomePassTest : public SaveTest {
protected:
    static constexpr int64_t kDay = 86400;
    /// 2026-12-29 08:00 UTC, in the window 2026-12-27 16:00 to 2027-01-24 16:00.
    static constexpr int64_t kToday = 1798531200;
    static constexpr int64_t kWindowEnd = 1800806400;

    HomePassTest() {
        RegisterFeatures();
        ports.Provide<HttpPort>(network);
        settings.Set("kZDDateServerTimeUrl1", "https://time.test");
        network.Server = [this](const HttpRequest&) {
            return HttpResponse{200, fmt::format(R"({{"servertimestamp": {}}})", int64_t(clock.Now) * 1000), ""};
        };
        UseTables();
        clock.Now = kToday;
    }

    static std::string Rows() {
        std::string rows =
            R"({"Level": 0, "XP": 0, "Free": [1, 10], "Pay": [602, 2, 50, 3, 1, 500, 101, 3600, 13, 2]})";
        for (int level = 1; level <= 30; ++level) {
            rows += fmt::format(R"(, {{"Level": {0}, "XP": {1}, "Free": [1, {0}], "Pay": [1, 100, 21, 1])", level,
                                level * 10);
            rows += level == 2 ? R"(, "CardFree": [202, 1])" : "";
            rows += level == 5 ? R"(, "box": 203})" : "}";
        }
        return "[" + rows + R"(, {"Level": 31, "XP": 800}])";
    }

    static void UseTables() {
        UseCatalogue({{"Configs/Game/Global.json", R"([{"Id": 44, "Num": 20}])"},
                      {"Configs/Game/BuildUnlockConf.json", "[]"},
                      {"Configs/Game/Props.json", R"([{"Id": 1, "PropType": 5}, {"Id": 21, "PropType": 1},
                                                      {"Id": 202, "PropType": 8}, {"Id": 602, "PropType": 6}])"},
                      {"Configs/Game/HomePassConf.json", Rows()}});
    }

    void ServerAnswers() {
        ZDDateOnline::UpdateServerTime();
        Http::Deliver();
    }

    static PassData& Pass() { return PassData::Current(); }
    static PassRound& Round() { return *Pass().Round; }

    /// A season open now, at the given level.
    void OpenAt(int level) {
        ServerAnswers();
        Pass().PassOpen();
        Round().PassMedalNum = level > 30 ? 300 + (level - 30) * 10 : level * 10;
        Round().PassLevel = level;
    }

    Host::ScriptedHttp network;
};

}  // namespace Game
