#pragma once

#include "app/data/DataManager.h"
#include "engine/net/Http.h"
#include "events/mergepass/MergePassData.h"
#include "events/mergepass/MergePassTaskData.h"
#include "framework/time/ZDDateOnline.h"
#include "host/headless/ScriptedHttp.h"
#include "main/Features.h"
#include "support/SaveTest.h"

namespace Game {

/// The game's features over a small merge pass: level n is reached at 10·(n − 1) points up to level 36 (350), each
/// box level takes 100 points and draws from a pool of three pairs. Level 5 pays a card pack on the paid track. The
/// task tables hold a daily order, coin and merge task and a loop order task each.
class MergePassTest : public SaveTest {
protected:
    static constexpr int64_t kDay = 86400;
    /// 2026-12-29 08:00 UTC, in the 28-day window 2026-12-13 16:00 to 2027-01-10 16:00.
    static constexpr int64_t kToday = 1798531200;
    static constexpr int64_t kWindowEnd = 1799596800;

    MergePassTest() {
        RegisterFeatures();
        ports.Provide<HttpPort>(network);
        settings.Set("kZDDateServerTimeUrl1", "https://time.test");
        network.Server = [this](const HttpRequest&) {
            return HttpResponse{200, fmt::format(R"({{"servertimestamp": {}}})", int64_t(clock.Now) * 1000), ""};
        };
        UseTables(Rows());
        clock.Now = kToday;
    }

    static std::string Rows(const std::string& boxRow = R"({"Level": 37, "XP": 100, "Pay": [1, 50, 21, 1, 1208, 1]})") {
        std::string rows;
        for (int level = 1; level <= 36; ++level) {
            rows += fmt::format(R"({{"Level": {0}, "XP": {1}, "Free": [1, {0}], "Pay": [{2}, 1, 1, 100]}},)", level,
                                (level - 1) * 10, level == 5 ? 202 : 21);
        }
        return "[" + rows + boxRow + "]";
    }

    static std::string Tasks(int orders) {
        return fmt::format(R"([{{"Id": 1, "Target": 1, "Type": 1, "TargetNum": {}, "RewardNum": 20}},
                               {{"Id": 2, "Target": 2, "Type": 1, "TargetNum": 300, "RewardNum": 30}},
                               {{"Id": 3, "Target": 3, "Type": 1, "TargetNum": 5, "RewardNum": 10}},
                               {{"Id": 4, "Target": 1, "Type": 2, "TargetNum": 2, "RewardNum": 5}}])",
                           orders);
    }

    /// Without `levels` the catalogue has no level table.
    static void UseTables(const std::optional<std::string>& levels) {
        std::map<std::string, std::string> files{
            {"Configs/Game/Global.json", R"([{"Id": 58, "Num": 7}])"},
            {"Configs/Game/BuildUnlockConf.json", "[]"},
            {"Configs/Game/Props.json", R"([{"Id": 1, "PropType": 5}, {"Id": 21, "PropType": 1},
                                            {"Id": 202, "PropType": 8}, {"Id": 1208, "PropType": 7}])"},
            {"Configs/Game/MergePassTaskConf_1.json", Tasks(3)},
            {"Configs/Game/MergePassTaskConf_2.json", Tasks(4)}};
        if (levels) {
            files["Configs/Game/MergePassConf.json"] = *levels;
        }
        UseCatalogue(std::move(files));
    }

    void ServerAnswers() {
        ZDDateOnline::UpdateServerTime();
        Http::Deliver();
    }

    static MergePassData& Pass() { return MergePassData::Current(); }
    static MergePassRound& Round() { return *Pass().Round; }
    static MergePassTaskData& TaskRecord() { return MergePassTaskData::Current(); }

    /// A season open now, at the start of the given level.
    void OpenAt(int level) {
        ServerAnswers();
        Pass().PassOpen();
        Round().PassPointsNum = level > 36 ? 350 + (level - 36) * 100 : (level - 1) * 10;
        Round().PassLevel = level;
    }

    Host::ScriptedHttp network;
};

}  // namespace Game
