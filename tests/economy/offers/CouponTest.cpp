// The coin coupon: how its level follows the player, when it may open, and, by real taps on a Wednesday, the home
// queue opening it, its popup leading to the shop, and a coin purchase through the store's stand-in paying its bonus
// once; and a raised purchase killed at each step of the store's pipeline.
#include "app/data/DataConstant.h"
#include "app/util/CommonUtil.h"
#include "app/views/AlertManager.h"
#include "economy/festival/FestivalTest.h"
#include "economy/offers/coupon/CouponData.h"
#include "economy/purchases/PayData.h"
#include "economy/shop/BuyFlows.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollRect.h"
#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"
#include "framework/runtime/ZDEventCenter.h"
#include "home/screen/HomeView.h"
#include "playtest/Inspector.h"

namespace Game {
namespace {

using Playtest::Driver;

/// Wednesday 6 January 2027, 10:00 on the device, whose zone is UTC, outside every festival's window.
constexpr int64_t kWednesday = 1798624800;
constexpr int64_t kDay = 86400;

CouponData& Coupon() {
    return CouponData::Current();
}

/// A player past the coupon's level whose other events are behind them, on a Wednesday.
class CouponGame {
public:
    explicit CouponGame(int64_t unixSeconds = kWednesday) : Game(unixSeconds) {}

    void FirstStart() {
        Game.FirstStart("coupon");
        // Skipping to the level put the coupon behind the player, as for the flows written before it.
        Coupon() = CouponData();
        DataManager::SaveUserData();
        Game.Start();
    }

    Driver& Play() { return Game.Play; }

    FestivalGame Game;
};

class CouponRules : public testing::Test {
protected:
    CouponRules() { game.Game.Start(); }

    static void Paid(bool isPaid) {
        PayData& pay = DataManager::CurrentUser().GetPayData();
        pay.Reset();
        if (isPaid) {
            pay.CompleteTransaction(1.99f, 1);
        }
    }

    CouponGame game;
};

TEST_F(CouponRules, TheLevelStartsByWhatWasPaidAndFollowsWhetherTheLastWasSpent) {
    struct Case {
        int triggers;
        int level;
        bool wasUsed;
        bool isPaid;
        int next;
    };
    const Case cases[] = {
        {0, 0, false, false, 4}, {0, 0, false, true, 1}, {1, 4, false, false, 4}, {1, 1, true, true, 1},
        {2, 2, false, true, 3},  {3, 3, true, false, 2}, {1, 7, true, false, 4},
    };
    for (const Case& c : cases) {
        Paid(c.isPaid);
        Coupon() = CouponData();
        Coupon().TriggerNum = c.triggers;
        Coupon().Level = c.level;
        Coupon().IsUseCoupon = c.wasUsed;
        Coupon().OpenCoupon();
        EXPECT_EQ(Coupon().Level, c.next) << c.triggers << " " << c.level << " " << c.wasUsed;
        EXPECT_TRUE(Coupon().IsOpen && Coupon().IsShowShopTip && !Coupon().IsUseCoupon);
        EXPECT_EQ(Coupon().TriggerNum, c.triggers + 1);
        EXPECT_EQ(Coupon().EndTime - Coupon().BeginTime, CouponData::kDurationSeconds);
    }
}

TEST_F(CouponRules, TheBonusIsFiftyPercentALevelAndRaisesCoinsInSinglePrecision) {
    for (const auto [level, percent, raised] :
         {std::tuple{1, 50, 1500}, {2, 100, 2000}, {3, 150, 2500}, {4, 200, 3000}, {0, 0, 1000}, {5, 0, 1000}}) {
        Coupon().Level = level;
        EXPECT_EQ(Coupon().GetCurrentDiscount(), percent) << level;
        EXPECT_EQ(Coupon().GetCouponPrice(1000), raised) << level;
    }
    Coupon().Level = 1;
    EXPECT_EQ(Coupon().GetCouponPrice(1001), 1501) << "cut toward zero";
}

/// A coupon opens from Monday to Thursday, past its level, once its cooldown has passed since the last one ended,
/// and only on the servers' time.
TEST(CouponOpening, WaitsForItsDaysItsLevelItsCooldownAndTheServersTime) {
    struct Case {
        const char* what;
        int64_t now;
        int64_t lastEnded;
        bool isHeld;
        bool opens;
    };
    constexpr int64_t kCooldown = 14 * kDay;
    const Case cases[] = {
        {"never had one", kWednesday, 0, false, true},
        {"on a Friday", kWednesday + 2 * kDay, 0, false, false},
        {"on a Monday", kWednesday + 5 * kDay, 0, false, true},
        {"inside its cooldown", kWednesday, kWednesday - kCooldown + 60, false, false},
        {"once its cooldown has passed", kWednesday, kWednesday - kCooldown, false, true},
        {"without the servers' time", kWednesday, 0, true, false},
    };
    for (const Case& c : cases) {
        CouponGame game(c.now);
        if (c.isHeld) {
            game.Play().HoldServers(true);
        }
        game.Game.Start();
        Coupon() = CouponData();
        Coupon().EndTime = c.lastEnded;
        EXPECT_EQ(Coupon().CouldOpenCoupon(), c.opens) << c.what;
        DataManager::CurrentUser().UnlockedLevelID = 30;
        EXPECT_FALSE(Coupon().CouldOpenCoupon()) << c.what << ", below its level";
    }
}

TEST_F(CouponRules, OpeningAndClosingPostOnlyWhenTheyChangeSomething) {
    int splashes = 0;
    int finishes = 0;
    ZDEventCenter::Instance().AddListener(DataConstant::SplashCouponUI, SelfContained([&splashes] { ++splashes; }));
    ZDEventCenter::Instance().AddListener(DataConstant::CouponFinish, SelfContained([&finishes] { ++finishes; }));
    Coupon() = CouponData();
    Coupon().CloseCoupon();
    EXPECT_EQ(splashes + finishes, 0);
    Coupon().OpenCoupon();
    Coupon().OpenCoupon();
    EXPECT_EQ(splashes, 1);
    Coupon().UseCoupon();
    Coupon().CloseCoupon();
    EXPECT_EQ(splashes, 2);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(Coupon().EndTime, CouponData::Now()) << "the cooldown counts from the purchase";
    EXPECT_FALSE(Coupon().IsShowShopTip);

    ZDEncoder coder;
    Coupon().EncodeWithCoder(coder);
    const JsonData saved = *JsonData::Parse(coder.Text());
    for (const char* key : {"1", "2", "3", "4", "5", "6", "7"}) {
        EXPECT_TRUE(saved.Has(key)) << key;
    }
    CouponData read;
    read.InitWithCoder(ZDDecoder(saved));
    EXPECT_TRUE(read.IsUseCoupon && !read.IsOpen);
    EXPECT_EQ(read.Level, Coupon().Level);
    EXPECT_EQ(read.EndTime, Coupon().EndTime);
}

// ---- Played by taps ----

Ref<GameObject> Button() {
    const Ref<HomeView> home = HomeView::Instance();
    const Ref<GameObject> button =
        home && home->HasHotButtons() ? home->HotButtons().GetHotButtonTF(HomeButtonType::Coupon) : nullptr;
    return button && button->IsActive() ? button : nullptr;
}

void UntilPopup(Driver& play) {
    play.Until("CouponView", [] { return !!Driver::Find("CouponView/Container/Time"); });
    play.Wait(1.5f);
}

/// Pays for `id` in the open shop by its row's button, through the store's stand-in, and lets the goods land.
void BuyInShop(Driver& play, IAPProductID id) {
    // Down the list as the player scrolls, until the row's button is in sight.
    const std::string buy = fmt::format("Product{}/BuyBtn", ToInt(id));
    const Ref<ScrollRect> list = Driver::Find("ShopView/Scroll View")->Get<ScrollRect>();
    for (float at = 1; at >= 0 && !Playtest::Inspector::TapPoint(*Driver::Find(buy)); at -= 0.125f) {
        list->SetVerticalNormalizedPosition(at);
        play.Wait(0.3f);
    }
    play.Tap(buy);
    play.Tap("StoreSheet/Buy");
    play.UntilView("BuySuccessView");
    play.Tap("BuySuccessView/PlayBtn");
    play.Until("the goods to land", [] { return !Driver::Find("BuySuccessView"); });
}

TEST(CouponPlay, TheQueueOpensItItsPopupLeadsToTheShopAndOneCoinPurchaseIsRaised) {
    CouponGame game;
    Driver& play = game.Play();
    game.FirstStart();
    UntilPopup(play);
    ASSERT_TRUE(Coupon().IsOpen);
    EXPECT_EQ(Coupon().Level, 4) << "the first coupon of a player who never paid";
    EXPECT_EQ(Driver::Find("CouponView/Container/Discount")->Get<Text>()->GetText(), "+200%");
    const Ref<GameObject> button = Button();
    ASSERT_TRUE(button) << "the task adds the button";
    EXPECT_EQ(button->Child<Text>("ShowTxt/Text")->GetText(), "47:59:58");
    EXPECT_EQ(button->Child<Text>("Icon/Discount")->GetText(), "+200%");

    play.Tap("CouponView/Container/ActivateBtn");
    play.UntilView("ShopView");
    play.Until("the coupon's row", [] { return !!Driver::Find("ShopCouponItem/Time/Text"); });
    EXPECT_FALSE(Coupon().IsShowShopTip) << "the shop has shown it";
    EXPECT_LT(Driver::Find("ShopCouponItem")->SiblingIndex(), Driver::Find("AdFreeGold")->SiblingIndex())
        << "the coupon's row stands above the free coins' row";
    // With the free coins' row and the coupon's, the shop features piles of coins.
    const ShopCfgItem& pile = *ShopConfig::Get().GetItemConfig(IAPProductID::Coins_1);
    EXPECT_EQ(Driver::Find("Product301/CouponDiscount/Text")->Get<Text>()->GetText(), "+200%");
    EXPECT_EQ(Driver::Find("Product301/CouponShopCoinRoot/GoldNum")->Get<Text>()->GetText(),
              CommonUtil::NumberFormatting(3 * pile.Coins));

    const int before = DataManager::GetBagData().GetPropCount(PropID::Gold);
    BuyInShop(play, IAPProductID::Coins_1);
    EXPECT_EQ(DataManager::GetBagData().GetPropCount(PropID::Gold), before + 3 * pile.Coins);
    EXPECT_TRUE(Coupon().IsUseCoupon);
    EXPECT_FALSE(Coupon().IsOpen);

    // The shop again: the rows have heard that it is spent, and the next purchase pays the row's own coins.
    if (!Driver::Find("ShopView/Scroll View")) {
        BuyFlows::OpenShop(TAPayScene::MainCoinStore);
        play.UntilView("ShopView");
    }
    play.Wait(1);
    EXPECT_FALSE(Driver::Find("Product301/CouponDiscount"));
    EXPECT_FALSE(Driver::Find("ShopCouponItem/Time"));
    BuyInShop(play, IAPProductID::Coins_1);
    EXPECT_EQ(DataManager::GetBagData().GetPropCount(PropID::Gold), before + 4 * pile.Coins);
    if (Driver::Find("ShopView/Scroll View")) {
        play.Back();
    }
    play.Until("the shop to go", [] { return !AlertManager::Instance().IsHavePopView(); });
    EXPECT_FALSE(Button()) << "the finish event takes the button";
    EXPECT_THAT(play.TakeErrors(), testing::IsEmpty());
}

/// The coupon's countdowns and its rules read one clock: a device clock set ahead neither ends it early nor shows
/// less time than it has; its time up, the button's countdown ends it.
TEST(CouponPlay, ItsCountdownsKeepItsOwnClockAndEndItWhenItsTimeIsUp) {
    CouponGame game;
    Driver& play = game.Play();
    game.FirstStart();
    UntilPopup(play);
    play.Tap("CouponView/Container/Close");
    play.Until("the popup to go", [] { return !AlertManager::Instance().IsHavePopView(); });
    play.MoveDeviceClock(double(3 * kDay));
    play.Wait(2);
    ASSERT_TRUE(Button());
    EXPECT_EQ(Button()->Child<Text>("ShowTxt/Text")->GetText(), "47:59:56");
    game.Game.Start();
    play.Wait(2);
    EXPECT_TRUE(Coupon().IsOpen) << "nor does its end task end it";

    play.DeviceClockBack();
    game.Game.Start();
    Coupon().EndTime = CouponData::Now() + 1;
    play.Wait(3);
    EXPECT_FALSE(Coupon().IsOpen) << "its countdown ends it once its time is up";
    EXPECT_FALSE(Button()) << "and its finish takes the button";
}

/// A purchase that the coupon raises, killed at each step of the store's pipeline: its bonus is paid once and the
/// coupon is spent; a package or a pile of coins alike.
class KilledRaisedPurchase : public testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(KilledRaisedPurchase, PaysItsBonusOnceAndSpendsTheCoupon) {
    const auto [product, step] = GetParam();
    const IAPProductID id = product == 0 ? IAPProductID::Package_1 : IAPProductID::Coins_6;
    CouponGame game;
    game.Game.FirstStart("coupon");
    Coupon() = CouponData();
    Coupon().OpenCoupon();
    Coupon().Level = 2;
    DataManager::SaveUserData();
    const int raised = 2 * ShopConfig::Get().GetItemConfig(id)->Coins;
    PayThenKill(
        game.Game, id, step, [&] { EXPECT_TRUE(Coupon().IsUseCoupon && !Coupon().IsOpen) << ToInt(id); }, raised);
}

INSTANTIATE_TEST_SUITE_P(AtEachStep, KilledRaisedPurchase,
                         testing::Combine(testing::Range(0, 2), testing::Range(0, 5)));

}  // namespace
}  // namespace Game
