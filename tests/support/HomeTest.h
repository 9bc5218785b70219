#pragma once

#include <gmock/gmock.h>

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "economy/wallet/BagData.h"
#include "playtest/Driver.h"
#include "playtest/Progress.h"

namespace Game {

/// The whole game and its stand-ins, with a player who is offered videos and has no coins.
class HomeTest : public testing::Test {
protected:
    static constexpr int kLevel = 24;

    HomeTest() { Playtest::Progress::SkipTo(kLevel); }

    /// Ends the run as a kill does, and comes back to the home screen with these settings changed.
    void Start(const Settings::Table& settings = {}) {
        if (Play.IsRunning()) {
            for (const auto& [name, value] : settings) {
                Play.Set(name, value);
            }
            Play.Kill();
        }
        Play.Restart();
        Play.UntilScene(SceneType::Room);
    }

    Host::StandIns& Services() { return Play.GetHost().Services; }
    std::vector<std::string> Journal(std::string_view prefix) { return Services().Stage.Journal(prefix); }
    static int Held(PropID prop) { return DataManager::GetBagData().GetPropCount(prop); }

    Playtest::Driver Play;
};

}  // namespace Game
