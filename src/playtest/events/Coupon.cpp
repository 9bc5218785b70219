#include "app/data/DataManager.h"
#include "economy/offers/coupon/CouponData.h"
#include "economy/shop/BuyFlows.h"
#include "framework/coding/ZDEncoder.h"
#include "home/screen/HomeView.h"
#include "playtest/events/EventPlugins.h"
#include "playtest/events/SellingExhibits.h"

namespace Playtest {

using namespace Game;

namespace {

/// Past the coupon's unlock level.
constexpr int kPlayerLevel = 40;

/// No coupon runs, and none is due before its cooldown has passed from now.
void CloseCoupon() {
    CouponData& coupon = CouponData::Current();
    coupon.CloseCoupon();
    coupon.EndTime = CouponData::Now();
    DataManager::SaveUserData();
}

/// A coupon of `level` (1 to 4) running now, as its task opens it, whatever this week has had.
void OpenCoupon(int level) {
    CouponData& coupon = CouponData::Current();
    coupon.CloseCoupon();
    coupon.Ledger = WindowLedger();
    coupon.OpenCoupon();
    coupon.Level = level;
    DataManager::SaveUserData();
}

void AddPopups(Exhibits& popups) {
    for (int level = 1; level <= CouponData::kTopLevel; ++level) {
        const auto add = [&popups, level](std::string name, const std::function<void(Driver&)>& show) {
            popups.push_back({.Name = std::move(name),
                              .Open =
                                  [level, show](Driver& driver) {
                                      OpenCoupon(level);
                                      show(driver);
                                  },
                              .Level = kPlayerLevel,
                              .Prepare = &EventPlugins::SettleAll});
        };
        add(fmt::format("CouponView{}", level),
            [](Driver&) { AlertManager::Instance().PopView<BaseView>(AlertType::CouponView); });
        add(fmt::format("ShopView_Coupon{}", level), [](Driver&) { BuyFlows::OpenShop(TAPayScene::MainCoinStore); });
        add(fmt::format("HomeView_Coupon{}", level), &SellingExhibits::ComeHome);
    }
}

}  // namespace

EventPlugin CouponPlugin() {
    EventPlugin plugin{.Name = "coupon"};
    // `event coupon open 1` to `4` runs a coupon of that level now, as its task opens it; 0 ends it.
    plugin.Counters["open"] = [](int64_t value) { value == 0 ? CloseCoupon() : OpenCoupon(static_cast<int>(value)); };
    // `event coupon fresh 1`: a player who never had a coupon, whose first opens at the next home visit from Monday to
    // Thursday.
    plugin.Counters["fresh"] = [](int64_t) {
        CouponData::Current() = CouponData();
        DataManager::SaveUserData();
    };
    AddPopups(plugin.Popups);
    plugin.MainViews = {"CouponView1"};
    plugin.Holdings = [](const std::function<void(std::string, std::string)>& add) {
        const CouponData& coupon = CouponData::Current();
        add("coupon", fmt::format("open {} level {} used {} opened {} end {}", coupon.IsOpen, coupon.Level,
                                  coupon.IsUseCoupon, coupon.TriggerNum, coupon.EndTime));
    };
    plugin.Poke = [](Driver&) {
        if (const Ref<HomeView> home = HomeView::Instance();
            home && home->HasHotButtons() && home->HotButtons().GetHotButtonTF(HomeButtonType::Coupon)) {
            home->HotButtons().OnHotButtonEvent(HomeButtonType::Coupon);
        }
    };
    // The flows written before the coupon find home free of it.
    plugin.Settle = &CloseCoupon;
    plugin.SettlesOnSkip = true;
    plugin.Counters["seen"] = [](int64_t) { CloseCoupon(); };
    plugin.TakeDay = [] { return EventPlugin::Day{.Ran = CouponData::Current().IsOpen}; };
    plugin.RecordSize = [] {
        ZDEncoder coder;
        CouponData::Current().EncodeWithCoder(coder);
        return coder.Text().size();
    };
    return plugin;
}

}  // namespace Playtest
