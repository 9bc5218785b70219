/*
 * Gives album tests a small world whose tables and server time they control. The constructor puts
 * a scripted server behind HTTP and loads the tables. That server stamps its answers with the
 * test's own clock, so a test moves clock.Now and then calls ServerAnswers to make the game learn
 * the new time. The current album is shared through CardPackData, so the destructor unloads it
 * when the test ends.
 */
#pragma once

#include "app/data/DataManager.h"
#include "engine/net/Http.h"
#include "events/album/CardPackData.h"
#include "framework/time/ZDDateOnline.h"
#include "host/headless/ScriptedHttp.h"
#include "support/SaveTest.h"

namespace Game {

/// A world with small card tables: every group's grades are 1, 1, 1, 2, 2, 3, 3, 4, 5, and a server whose clock is
/// the test's.
class AlbumTest : public SaveTest {
protected:
    static constexpr int64_t kDay = 86400;
    /// 2026-12-29 08:00 UTC, some days into a window of the loop.
    static constexpr int64_t kToday = 1798531200;

    AlbumTest() {
        ports.Provide<HttpPort>(network);
        settings.Set("kZDDateServerTimeUrl1", "https://time.test");
        // The clock is read when a request is answered, so it may be set after this handler. The
        // answer is in milliseconds: kToday goes out as 1798531200000.
        network.Server = [this](const HttpRequest&) {
            return HttpResponse{200, fmt::format(R"({{"servertimestamp": {}}})", int64_t(clock.Now) * 1000), ""};
        };
        UseTables();
        clock.Now = kToday;
    }

    ~AlbumTest() override { CardPackData::Unload(); }

    // Each row ends in a comma, so the result is valid JSON only with another row after it.
    // Colours stay within 1 to 7: group 6 gets 7 and group 7 gets 1.
    static std::string GroupRows(const std::string& rewards = "[21, 1]") {
        std::string rows;
        for (int group = 1; group <= CardHelper::CardGroupNum; ++group) {
            std::string names;
            for (int card = 1; card <= CardHelper::CardNumEachGroup; ++card) {
                names += fmt::format("{}c{}_{}", card > 1 ? "," : "", group, card);
            }
            rows += fmt::format(R"({{"GroupId": {0}, "CardStars": [1, 1, 1, 2, 2, 3, 3, 4, 5], "GroupName": "g{0}",)"
                                R"( "CardName": "{1}", "Rewards": {2}, "Colour": {3}}},)",
                                group, names, rewards, group % 7 + 1);
        }
        return rows;
    }

    // The three themes share one table, so a test's grades and rewards don't depend on the theme.
    // Reward ids in the rows must also be in Props, as 1 and 21 are.
    void UseTables(const std::string& packs = kPacks, const std::string& finalRows = kFinalRows) {
        const std::string cards = "[" + GroupRows() + finalRows + "]";
        UseCatalogue({{"Configs/Game/Global.json", R"([{"Id": 56, "Str": "10,5"}])"},
                      {"Configs/Game/BuildUnlockConf.json", "[]"},
                      {"Configs/Game/Props.json", R"([{"Id": 1, "PropType": 5}, {"Id": 21, "PropType": 1}])"},
                      {"Configs/Game/CardPackConf.json", packs},
                      {"Configs/Game/AsiaCardRewardConf.json", cards},
                      {"Configs/Game/EuropeCardRewardConf.json", cards},
                      {"Configs/Game/ChristmasCardRewardConf.json", cards}});
    }

    /// The server's answer arrives.
    void ServerAnswers() {
        // The request has to go out first, since Deliver hands over the answer to it.
        ZDDateOnline::UpdateServerTime();
        Http::Deliver();
    }

    static CardPackData& Album() { return CardPackData::Current(); }

    /// Owns every card of the group but the last.
    static void AlmostFill(int group) {
        for (int index = 1; index < CardHelper::CardNumEachGroup; ++index) {
            Album().AddGroupCardData(CardHelper::GetCardIdByGroupAndIndex(group, index));
        }
    }

    // A weight belongs to the type at the same position, and each pack's weights add up to 100.
    static constexpr const char* kPacks =
        R"([{"CardPackId": 1, "Quantity": 2, "Pity": 1, "Cycle": 4, "Type": [1, 2], "Weight": [80, 20]},
            {"CardPackId": 2, "Quantity": 3, "Pity": 2, "Cycle": 4, "Type": [1, 2, 3], "Weight": [60, 30, 10]},
            {"CardPackId": 5, "Quantity": 5, "Pity": 5, "Cycle": 2, "Type": [3, 4, 5], "Weight": [40, 40, 20]}])";
    // Closes the list that GroupRows leaves open, so it has no comma at its end.
    static constexpr const char* kFinalRows = R"({"GroupId": 13, "Rewards": [1, 1000], "CardStars": []})";

    Host::ScriptedHttp network;
};

}  // namespace Game
