#include "playtest/soak/Year.h"

#include "app/startup/AppLifeCycle.h"
#include "app/views/AlertManager.h"
#include "app/views/BaseView.h"
#include "economy/shop/ShopView.h"
#include "engine/input/Screen.h"
#include "home/screen/HomeView.h"
#include "playtest/HomeScreen.h"
#include "playtest/Inspector.h"

namespace Playtest {
using namespace Game;
namespace {

constexpr float kVideoSeconds = 8;

/// Opens the shop from the home screen's coin bar, as a player does, when the home screen is free; answers why it is
/// not open, or empty once it is. The bar does not answer while a guide leads elsewhere; then the player leaves it for
/// the day.
std::string OpenShop(Driver& driver) {
    constexpr float kShopPatienceSeconds = 3;
    constexpr const char* kCoinBar = "HomeView/TopGold";
    if (AppLifeCycle::Instance().CurScene != SceneType::Room || !HomeView::Instance()) {
        return "the home screen is not on show";
    }
    if (AlertManager::Instance().IsHavePopView()) {
        return "a popup is open";
    }
    // Coins that have just flown to the bar hold the screen's input for a moment, and a panel of rewards waits for a
    // tap that collects them.
    constexpr float kLookSeconds = 0.5f;
    for (float waited = 0; !TapIfShown(driver, kCoinBar); waited += kLookSeconds) {
        if (waited > kShopPatienceSeconds) {
            const Ref<GameObject> bar = Driver::Find(kCoinBar);
            return fmt::format("the coin bar takes no tap: {}",
                               bar ? Inspector::WhyUntappable(*bar) : "it is not there");
        }
        if (HomeScreen::RewardsAwaitTap()) {
            // The panel sits in the mask's middle: the finger taps the mask below it.
            constexpr float kBelowThePanel = 0.05f;
            driver.Tap(
                Vec2(static_cast<float>(Screen::Width()) / 2, static_cast<float>(Screen::Height()) * kBelowThePanel));
        }
        driver.Wait(kLookSeconds);
    }
    const auto isOpen = [] {
        const Ref<GameObject> shop = Driver::Find("ShopView");
        const Ref<BaseView> view = shop ? shop->Get<BaseView>() : nullptr;
        return view && view->IsButtonEnable();
    };
    for (float waited = 0; !isOpen(); waited += Host::HeadlessHost::kFrameSeconds) {
        if (waited > kShopPatienceSeconds) {
            return "the coin bar did not open the shop";
        }
        driver.Step();
    }
    return {};
}

/// Scrolls the shop's list a fifth of the screen at a time, towards its end and then back towards its start, until the
/// button is where a finger reaches it.
bool ScrollShopTo(Driver& driver, const std::string& button) {
    constexpr int kMostDrags = 12;
    constexpr float kSettleSeconds = 0.8f;
    const float middle = static_cast<float>(Screen::Width()) / 2;
    const float low = static_cast<float>(Screen::Height()) * 0.3f;
    const float high = static_cast<float>(Screen::Height()) * 0.5f;
    for (int drag = 0; drag < 3 * kMostDrags; ++drag) {
        if (const Ref<GameObject> row = Driver::Find(button); row && Inspector::TapPoint(*row)) {
            return true;
        }
        if (drag < kMostDrags) {
            driver.Drag({middle, low}, {middle, high});
        } else {
            driver.Drag({middle, high}, {middle, low});
        }
        driver.Wait(kSettleSeconds);
    }
    return false;
}

}  // namespace

/// Taps what a finger can reach there, as a player who sees it does; false where it is not there or is covered.
bool TapIfShown(Driver& driver, const std::string& path) {
    const Ref<GameObject> node = Driver::Find(path);
    const std::optional<Vec2> point = node ? Inspector::TapPoint(*node) : std::nullopt;
    if (point) {
        driver.Tap(*point);
    }
    return point.has_value();
}

std::string BuyCheapestCoins(Driver& driver) {
    constexpr const char* kCheapestCoins = "Product301/BuyBtn";
    constexpr const char* kMoreOffers = "ShopView/MoreOffersItem";
    constexpr float kSlideSeconds = 1.5f;
    if (std::string why = OpenShop(driver); !why.empty()) {
        return why;
    }
    // The shop opens on the tab that the player last looked at; the coins are on the shop's own.
    TapIfShown(driver, "ShopView/Title/PlShopGray");
    // Its rows come in from the right, and a finger waits for them.
    driver.Wait(kSlideSeconds);
    if (!Driver::Find(kCheapestCoins)) {
        if (!ScrollShopTo(driver, kMoreOffers)) {
            throw std::runtime_error("the shop shows neither its cheapest coins nor its more offers");
        }
        driver.Tap(kMoreOffers);
        driver.Wait(kSlideSeconds);
        if (!Driver::Find(kCheapestCoins)) {
            return "the shop has no cheapest coins among its more offers";
        }
    }
    if (!ScrollShopTo(driver, kCheapestCoins)) {
        throw std::runtime_error("the shop's cheapest coins stay out of reach");
    }
    driver.Tap(kCheapestCoins);
    driver.Tap("StoreSheet/Buy");
    driver.UntilView("BuySuccessView");
    return {};
}

/// The shop's free coins, while a video is on offer. The shop asks for one as it opens.
void WatchVideo(Driver& driver) {
    constexpr float kVideoLoadSeconds = 2;
    if (OpenShop(driver).empty()) {
        driver.Wait(kVideoLoadSeconds);
        // The row shows among the coins once a video has loaded.
        if (ShopView::IsActiveFreeGold() && TapIfShown(driver, "AdFreeGold/WatchAD")) {
            driver.Wait(kVideoSeconds);
        }
    }
}

}  // namespace Playtest
