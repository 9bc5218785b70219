/*
 * Tells whether the home screen would take a tap, waits until it does, and opens an event's view
 * through its button. One check drives the rest: `WhyNoTap` puts the screen's state into words,
 * `AwaitTaps` asks it again and again until the answer is empty, and `OpenFromColumn` asks it
 * before its tap and once more to explain a tap that opened nothing. Time passes only through the
 * driver, so the home view is fetched after the wait and not before it. A popup that comes up
 * during a wait ends it with `Interrupted`, which is kept apart from a plain timeout.
 */
#include "playtest/HomeScreen.h"

#include "app/startup/AppLifeCycle.h"
#include "app/views/AlertManager.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "engine/core/Time.h"
#include "home/guides/GuideMainData.h"
#include "home/scene/HomePage.h"
#include "home/scene/MainScene.h"
#include "home/screen/HomeView.h"
#include "home/tasks/ControllerManager.h"
#include "playtest/Inspector.h"

namespace Playtest::HomeScreen {

using namespace Game;

std::string WhyNoTap() {
    const Ref<HomeView> home = HomeView::Instance();
    if (!home) {
        // Where the player is instead, and the popups over it.
        std::vector<std::string> popups;
        if (const Ref<GameObject> alerts = Driver::Find("GameAlert")) {
            for (const Ref<GameObject>& popup : alerts->Children()) {
                if (popup->IsActiveSelf()) {
                    popups.push_back(popup->Name());
                }
            }
        }
        return fmt::format("the home screen is not there: the scene is {}{}",
                           EnumName(AppLifeCycle::Instance().CurScene),
                           popups.empty() ? "" : ", under " + Strings::Join(popups, ", "));
    }
    // The list is built whole on each call, so several reasons can hold at once: with sliding
    // buttons and an open popup the answer is "its buttons slide, a popup is open".
    const std::vector<std::pair<bool, const char*>> gates{
        {!home->PlayFinished(), "coins are still flying to its bar"},
        {home->IsStopClick, "it holds its clicks"},
        {HomePage::Instance() && HomePage::Instance()->IsInMove(),
         Time::Scale() == 0 ? "its page moves, and the game's time stands still" : "its page moves"},
        {home->IsSliding(), "its buttons slide"},
        {RewardsEffect::IsBusy(), "rewards are playing"},
        {ControllerManager::HasForceTask(), "a forced popup task waits"},
        {MainScene::IsPlaceBusy(), "the house is busy"},
        {GuideMainData::Instance().HasMergeGuide(), "a guide leads to the merge board"},
        {AlertManager::Instance().IsHavePopView(), "a popup is open"}};
    // Asked only when no gate is closed, so this text stands for a refusal that none of the gates
    // explains.
    if (std::ranges::none_of(gates, [](const auto& gate) { return gate.first; }) && !home->ButtonClickable()) {
        return "its buttons refuse clicks";
    }
    std::vector<std::string> closed;
    for (const auto& [isClosed, why] : gates) {
        if (isClosed) {
            closed.emplace_back(why);
        }
    }
    return Strings::Join(closed, ", ");
}

bool RewardsAwaitTap() {
    return Driver::Find("RewardsLayer/BlackMask") != nullptr;
}

std::optional<float> AwaitTaps(Driver& driver, float seconds) {
    constexpr float kLookSeconds = 0.25f;
    // The rewards' flights are what the player waits out; anything else waits for the player.
    const auto cameUp = [before = Driver::Overlays()]() -> std::string {
        if (RewardsAwaitTap()) {
            return "a panel of rewards that waits for its tap";
        }
        // Only what was not up when the wait began counts as new. The rewards' own layer is left
        // out here, because the check above reports it once it asks for a tap.
        for (const Ref<GameObject>& overlay : Driver::Overlays()) {
            if (overlay->Name() != "RewardsLayer" && std::ranges::find(before, overlay) == before.end()) {
                return overlay->Name();
            }
        }
        return {};
    };
    float waited = 0;
    // The overlay check comes before the time check, so a popup seen on the last look is thrown
    // and not taken for a timeout. With 0.5 seconds allowed and a screen that stays busy, it looks
    // at 0, 0.25 and 0.5, and gives up after two waits.
    for (; !WhyNoTap().empty(); waited += kLookSeconds) {
        if (const std::string overlay = cameUp(); !overlay.empty()) {
            throw Interrupted(fmt::format("{:.2f} s, until {} came up", waited, overlay));
        }
        if (waited >= seconds) {
            return std::nullopt;
        }
        driver.Wait(kLookSeconds);
    }
    return waited;
}

bool OpenFromColumn(Driver& driver, HomeButtonType type, const std::string& viewClass) {
    // The moments that hold the buttons (coins flying to the bar, the buttons sliding back in) last a few seconds.
    constexpr float kPatienceSeconds = 10;
    constexpr float kOpeningSeconds = 5;
    if (const std::string why = WhyNoTap(); !why.empty()) {
        const std::string waiting =
            fmt::format("the button of {}: the home screen took no tap ({}) for", viewClass, why);
        std::optional<float> waited;
        try {
            waited = AwaitTaps(driver, kPatienceSeconds);
        } catch (const Interrupted& interruption) {
            driver.OnWaited(fmt::format("{} {}", waiting, interruption.what()));
            throw Interrupted(fmt::format("{} {}", waiting, interruption.what()));
        }
        driver.OnWaited(fmt::format("{} {}", waiting,
                                    waited ? fmt::format("{:.2f} s", *waited)
                                           : fmt::format("{:.0f} s, and the player left it", kPatienceSeconds)));
        if (!waited) {
            return false;
        }
    }
    const Ref<HomeView> home = HomeView::Instance();
    const Ref<GameObject> button = home->HotButtons().GetHotButtonTF(type);
    if (!button) {
        return false;
    }
    if (const std::optional<Vec2> point = Inspector::TapPoint(*button)) {
        driver.Tap(*point);
    } else {
        // No finger can reach the button where it is, so the column gets the click directly,
        // without a touch.
        home->HotButtons().OnHotButtonEvent(type);
    }
    try {
        driver.UntilView(viewClass, kOpeningSeconds);
    } catch (const Interrupted&) {
        // Stands before the general handler, so that an interruption keeps its type and is not
        // reported as a tap that opened nothing.
        throw;
    } catch (const std::exception& failure) {
        const std::string why = WhyNoTap();
        throw std::runtime_error(fmt::format("{}: the tap on its button opened nothing{}", failure.what(),
                                             why.empty() ? "" : " (now " + why + ")"));
    }
    return true;
}

}  // namespace Playtest::HomeScreen
