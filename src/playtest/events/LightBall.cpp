// The super light ball: ten won levels in a row from level 300 on make the rainbow piece super until a level is lost.

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/views/AlertManager.h"
#include "events/lightball/SuperLightBallData.h"
#include "framework/coding/ZDEncoder.h"
#include "match3/model/board/GameData.h"
#include "match3/popups/LevelCoinsView.h"
#include "match3/popups/LevelView.h"
#include "playtest/Inspector.h"
#include "playtest/events/EventPlugins.h"

namespace Playtest {
namespace {

using namespace Game;

SuperLightBallData& Ball() {
    return SuperLightBallData::Current();
}

/// Sets the progress as ten counted wins would, so that the unlock follows when it reaches ten.
void SetProgress(int64_t progress) {
    const int wanted = static_cast<int>(std::clamp<int64_t>(progress, 0, SuperLightBallData::FullProgress));
    Ball().Progress = std::max(0, wanted - 1);
    Ball().UpdateDisplayProgress();
    if (wanted > 0) {
        Ball().AddProgress();
    }
    DataManager::SaveUserData();
}

}  // namespace

EventPlugin LightBallPlugin() {
    EventPlugin plugin{.Name = "lightball"};
    plugin.Counters["progress"] = &SetProgress;
    // 0: the next level start view that shows the ball points at it.
    plugin.Counters["guide"] = [](int64_t seen) {
        Ball().IsFinishLevelGuide = seen != 0;
        DataManager::SaveUserData();
    };
    // The level start view with the ball is shown by tests/flows/events/SuperLightBall.play; the unlock is the
    // gallery's Task_UnlockSuperLightBall.
    plugin.Popups.push_back({.Name = "HelpSuperLightBallView", .Open = [](Driver&) {
                                 AlertManager::Instance().PopView(AlertType::HelpSuperLightBallView);
                             }});
    // The ball's button on the level start views, as a player of the bonus level 400 meets it, and its first guide.
    constexpr int kBonusLevel = 400;
    const auto start = [](AlertType look, bool guided) {
        return [look, guided](Driver&) {
            Ball().IsFinishLevelGuide = !guided;
            DataManager::CurrentUser().FinishMagicBoxGuide();
            DataManager::SaveUserData();
            if (look == AlertType::LevelCoinsViewFirst) {
                AlertManager::Instance().PopView<LevelCoinsView>(look)->Init(GameData::ForCurrentLevel());
            } else {
                AlertManager::Instance().PopView<LevelView>(look)->Init(GameData::ForCurrentLevel());
            }
        };
    };
    plugin.Popups.push_back({.Name = "LevelCoinsViewFirst_SuperLightBall",
                             .Open = start(AlertType::LevelCoinsViewFirst, false),
                             .Level = kBonusLevel});
    plugin.Popups.push_back(
        {.Name = "LevelView_SuperLightBall", .Open = start(AlertType::LevelView, false), .Level = kBonusLevel + 1});
    plugin.Popups.push_back({.Name = "LevelView_SuperLightBallGuide",
                             .Open = start(AlertType::LevelView, true),
                             .Level = kBonusLevel + 1,
                             .SettleSeconds = 3});
    plugin.Holdings = [](const auto& add) {
        add("lightball.progress", std::to_string(Ball().Progress));
        add("lightball.wins", std::to_string(Ball().WinCount));
    };
    // Its help, from the level start view's button, whenever the monkey finds it within reach.
    plugin.Poke = [](Driver& driver) {
        for (const Ref<GameObject>& button : Inspector::Matching("SuperLightBallPanel")) {
            if (const std::optional<Vec2> point = Inspector::TapPoint(*button)) {
                driver.Tap(*point);
                return;
            }
        }
    };
    plugin.TakeDay = [] {
        return EventPlugin::Day{.Ran = SuperLightBallData::IsSuperLightBallOpen(),
                                .Figures = {{"progress", Ball().Progress}, {"super_wins", Ball().WinCount}}};
    };
    // The unlock is announced once a player has earned it; a player put there by a skip has seen it.
    plugin.Settle = [] {
        Ball().UpdateDisplayProgress();
        Ball().IsFinishLevelGuide = true;
    };
    plugin.SettlesOnSkip = true;
    plugin.RecordSize = [] {
        ZDEncoder coder;
        Ball().EncodeWithCoder(coder);
        return coder.Text().size();
    };
    return plugin;
}

}  // namespace Playtest
