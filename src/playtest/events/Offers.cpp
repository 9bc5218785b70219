/*
 * Stages the weekend deal and the special pack for the playtest driver, shows them and reports on
 * them. Staging writes straight into the two current records and saves the user data, and each
 * opening goes through CloseAll first, so one offer does not linger behind the other. An exhibit
 * joins such a staging step to a screen: the offer's own popup, the shop, home, or a level that
 * has run out of moves. The plugin hands the same helpers to its counters and its settling step,
 * while holdings, day figures and record size read the records as they stand.
 */
#include "app/data/DataManager.h"
#include "app/scenes/GameSceneManager.h"
#include "app/scenes/SceneParam.h"
#include "app/time/TimeUtil.h"
#include "app/views/AlertManager.h"
#include "economy/offers/special/SpecialOfferData.h"
#include "economy/offers/weekend/WeekendGiftData.h"
#include "economy/purchases/IAPManager.h"
#include "economy/purchases/PayOrigin.h"
#include "economy/purchases/ShopConfig.h"
#include "economy/shop/BuyFlows.h"
#include "economy/wallet/PropID.h"
#include "framework/coding/ZDEncoder.h"
#include "home/screen/HomeView.h"
#include "match3/model/board/GameData.h"
#include "playtest/Progress.h"
#include "playtest/events/EventPlugins.h"
#include "playtest/events/SellingExhibits.h"
#include "playtest/level/LevelPlayer.h"

namespace Playtest {

using namespace Game;

namespace {

/// Past the weekend deal's and the coupon's unlock levels.
constexpr int kPlayerLevel = 40;

/// The deal closed, and not to open again this weekend; the special pack closed and unasked.
void CloseAll() {
    WeekendGiftData& deal = WeekendGiftData::Current();
    deal.IsOpen = false;
    deal.BeginTime = TimeUtil::Now();
    SpecialOfferData& pack = SpecialOfferData::Current();
    // Open and asked-for are separate states of the pack, so both have to be cleared; Holdings
    // prints them side by side.
    pack.IsOpenCakePack = pack.CanOpenActivity = false;
    DataManager::SaveUserData();
}

/// A deal open now, of the theme `theme` (1 to 4), as its task opens it.
void OpenWeekendGift(int theme) {
    CloseAll();
    WeekendGiftData& deal = WeekendGiftData::Current();
    // CloseAll has just stamped the deal with the present time, which keeps it shut this weekend.
    // The stamp is cleared before the deal opens.
    deal.BeginTime = 0;
    // Themes count from 1 here, stored values from 0: theme 1 becomes 0 and theme 4 becomes 3.
    deal.WeekendGiftUIType = static_cast<WeekendGiftUIType>(theme - 1);
    deal.OpenWeekendGift();
    // Written after the opening, so that no pop time set by it can stay.
    deal.NextPopTime = 0;
    DataManager::SaveUserData();
}

// Closes the weekend deal as well, so that the pack stands alone on the screens that show offers.
void OpenSpecialPack() {
    CloseAll();
    SpecialOfferData::Current().OpenSpecialPack();
    DataManager::SaveUserData();
}

// One look of an offer. Open stages its records, and the screen is chosen apart from it, so one
// entry serves several exhibits.
struct Offer {
    const char* Name;
    AlertType Popup;
    std::function<void()> Open;
};

// Four weekend themes and one special pack make five looks, and each look gets four exhibits, 20
// in all.
void AddPopups(Exhibits& popups) {
    std::vector<Offer> offers;
    for (int theme = 1; theme <= 4; ++theme) {
        offers.push_back(
            {.Name = "WeekendGift", .Popup = AlertType::WeekendGiftView, .Open = [theme] { OpenWeekendGift(theme); }});
    }
    offers.push_back({.Name = "SpecialPack", .Popup = AlertType::SpecialPackView, .Open = &OpenSpecialPack});
    // Counts the weekend looks in the order they were pushed, so it has to follow the loop above.
    // The third gives "WeekendGiftView3" and "HomeView_WeekendGift3"; the special pack leaves the
    // count alone and gets no number.
    int theme = 0;
    for (const Offer& offer : offers) {
        const std::string look = offer.Popup == AlertType::WeekendGiftView ? std::to_string(++theme) : "";
        // The offers list is gone when an exhibit is opened, so the staging function is copied
        // into it. Only the list of popups is held by reference, and that is used during this call
        // alone.
        const auto add = [&popups, open = offer.Open](std::string name, const std::function<void(Driver&)>& show) {
            popups.push_back({.Name = std::move(name),
                              .Open =
                                  [open, show](Driver& driver) {
                                      // Staging comes first, so that the screen is built with the
                                      // offer already in place.
                                      open();
                                      show(driver);
                                  },
                              .Level = kPlayerLevel,
                              .Prepare = &EventPlugins::SettleAll});
        };
        const AlertType popup = offer.Popup;
        add(fmt::format("{}View{}", offer.Name, look),
            [popup](Driver&) { BuyFlows::OpenOffer(popup, {TAPayScene::WeekendGift, *GameData::ForCurrentLevel()}); });
        add(fmt::format("ShopView_{}{}", offer.Name, look),
            [](Driver&) { BuyFlows::OpenShop(TAPayScene::MainCoinStore); });
        add(fmt::format("HomeView_{}{}", offer.Name, look), &SellingExhibits::ComeHome);
        add(fmt::format("PlayOnView_{}{}", offer.Name, look), &SellingExhibits::RunOutOfMoves);
    }
}

}  // namespace

EventPlugin OffersPlugin() {
    EventPlugin plugin{.Name = "offers"};
    // `event offers weekend 1` to `4` opens a weekend deal of that theme now, as its task does; 0 closes every offer.
    plugin.Counters["weekend"] = [](int64_t value) {
        value == 0 ? CloseAll() : OpenWeekendGift(static_cast<int>(value));
    };
    // `event offers special 1` opens the special pack now; 2 asks for it, as winning its level does.
    plugin.Counters["special"] = [](int64_t value) {
        if (value == 0) {
            CloseAll();
        } else if (value == 1) {
            OpenSpecialPack();
        } else {
            // Any value but 0 and 1 ends here. Closing first drops an earlier request, so the pack
            // is asked for anew.
            CloseAll();
            SpecialOfferData& pack = SpecialOfferData::Current();
            pack.AskFor(pack.StagedRequest());
            DataManager::SaveUserData();
        }
    };
    AddPopups(plugin.Popups);
    // These names have to match what AddPopups builds: offer name, "View", then the theme number
    // if there is one.
    plugin.MainViews = {"WeekendGiftView1", "SpecialPackView"};
    plugin.Holdings = [](const std::function<void(std::string, std::string)>& add) {
        const WeekendGiftData& deal = WeekendGiftData::Current();
        // Kind and theme are printed as raw enum values, so a deal stored with theme 3 of the
        // counter reads as theme 2.
        add("weekend deal", fmt::format("open {} kind {} set {} tier {} low {} bought {} unbought {} theme {}",
                                        deal.IsOpen, static_cast<int>(deal.WeekendGiftType), deal.NormalWeekGiftId,
                                        deal.NormalGiftLevel, deal.LowPriceGiftLevel, deal.IsBuyNormalGift,
                                        deal.EcoValue, static_cast<int>(deal.WeekendGiftUIType)));
        const SpecialOfferData& pack = SpecialOfferData::Current();
        add("special pack", fmt::format("open {} asked {} cake {} bought {}", pack.IsOpenCakePack, pack.CanOpenActivity,
                                        pack.CakeLevel, pack.IsPurchased));
    };
    plugin.Poke = [](Driver&) {
        const Ref<HomeView> home = HomeView::Instance();
        if (!home || !home->HasHotButtons()) {
            return;
        }
        // At most one button is pressed per poke. The weekend deal goes first, and the special
        // pack has its turn only when the deal has no button on home.
        for (const HomeButtonType button : {HomeButtonType::WeekendGift, HomeButtonType::SpecialPack}) {
            if (home->HotButtons().GetHotButtonTF(button)) {
                home->HotButtons().OnHotButtonEvent(button);
                return;
            }
        }
    };
    // The flows written before the offers find home free of them.
    plugin.Settle = &CloseAll;
    plugin.SettlesOnSkip = true;
    plugin.Counters["seen"] = [](int64_t) { CloseAll(); };
    // A player who has never met an offer: a weekend's deal opens at the next entry of the home screen.
    plugin.Counters["fresh"] = [](int64_t) {
        // Whole new records, not CloseAll: its time stamp would keep the weekend deal from
        // opening.
        WeekendGiftData::Current() = WeekendGiftData();
        SpecialOfferData::Current() = SpecialOfferData();
        DataManager::SaveUserData();
    };
    plugin.TakeDay = [] {
        // Judged by what is open at the moment of the call; either offer is enough.
        return EventPlugin::Day{.Ran = WeekendGiftData::Current().IsOpen || SpecialOfferData::Current().IsOpenCakePack};
    };
    // Each record is encoded by its own coder, and the result is the sum of the two text lengths.
    plugin.RecordSize = [] {
        ZDEncoder weekend;
        WeekendGiftData::Current().EncodeWithCoder(weekend);
        ZDEncoder special;
        SpecialOfferData::Current().EncodeWithCoder(special);
        return weekend.Text().size() + special.Text().size();
    };
    return plugin;
}

}  // namespace Playtest
