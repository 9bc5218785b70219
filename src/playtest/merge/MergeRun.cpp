/*
 * Lets a bot play the merge game up to a chosen level and prints a row of its score at each level
 * on the way. One driver and one bot serve the whole run. After each level the errors the game has
 * logged are taken from the driver, and if there are any, the run ends with an exception.
 */
#include "playtest/merge/MergeRun.h"

#include <set>

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "playtest/merge/MergeBot.h"

namespace Playtest {
using namespace Game;

void MergeRun::Play(const Options& options) const {
    constexpr float kFadeInSeconds = 0.8f;
    constexpr float kScale = 0.5f;
    Driver driver(options);
    std::set<std::string> pictured;
    const auto picture = [&](const std::string& name) {
        // Without a picture directory nothing is recorded. A name is pictured once, and the number
        // is the set's size after the insertion, so the first file starts with 01.
        if (!Pictures.empty() && pictured.insert(name).second) {
            driver.Wait(kFadeInSeconds);
            driver.Shot(fmt::format("{}/{:02}_{}.png", Pictures, pictured.size(), name), kScale);
        }
    };

    MergeBot bot(driver);
    bot.RestartEvery = RestartEvery;
    bot.OnGuideStep = [&](const GuideStepConfig& step) { picture(step.GuideContent); };
    bot.Begin();
    fmt::print("level  moves orders   sold energy  hours bricks   room\n");
    for (int level = 2; level <= ToLevel; ++level) {
        try {
            bot.PlayUntil([level] { return MergeData::Current().MergeLevel >= level && MergeBot::IsAtBoard(); });
            // A guide ended by its guard, as every other error the game logs, is a fault of the game.
            if (const std::vector<std::string> errors = driver.TakeErrors(); !errors.empty()) {
                throw std::runtime_error("the game has logged: " + Strings::Join(errors, "; "));
            }
        } catch (const std::runtime_error&) {
            // Errors thrown just above land here as well; the screen is pictured before the same
            // exception goes on to the caller.
            picture("failure");
            throw;
        }
        const MergeBot::Tally& score = bot.Score();
        fmt::print("{:5}{:7}{:7}{:7}{:7}{:7}{:7}{:7}\n", level, score.Moves, score.Orders, score.Sold, score.Energy,
                   score.MinutesWaited / 60, DataManager::CurrentUser().CurrentBuildCoins(),
                   MergeData::Current().GetEmptySlotNum());
        // Shows the row at once, even when the output is piped and the run goes on for long.
        std::fflush(stdout);
        picture(fmt::format("level{}", level));
    }
}

}  // namespace Playtest
