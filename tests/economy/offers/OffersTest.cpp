// The weekend deal and the special pack: their rules, and each played by real taps on a Friday, bought through the
// store's stand-in, and a purchase killed at each step of the store's pipeline.
#include <functional>

#include "app/data/DataConstant.h"
#include "app/data/DataHooks.h"
#include "app/time/TimeUtil.h"
#include "app/time/UtcTimeUtil.h"
#include "app/util/CommonUtil.h"
#include "app/views/AlertManager.h"
#include "economy/festival/FestivalDisplay.h"
#include "economy/festival/FestivalTest.h"
#include "economy/offers/coupon/CouponData.h"
#include "economy/offers/coupon/CouponViews.h"
#include "economy/offers/energy/EnergyGiftData.h"
#include "economy/offers/infinite/InfiniteGiftData.h"
#include "economy/offers/infinite/InfiniteGiftViews.h"
#include "economy/offers/special/SpecialOfferData.h"
#include "economy/offers/special/SpecialPackViews.h"
#include "economy/offers/weekend/WeekendGiftData.h"
#include "economy/offers/weekend/WeekendGiftViews.h"
#include "economy/purchases/AppPurchase.h"
#include "economy/purchases/IAPHelper.h"
#include "economy/purchases/IAPManager.h"
#include "economy/purchases/PayData.h"
#include "economy/shop/BuyFlows.h"
#include "engine/core/JsonData.h"
#include "engine/ui/Text.h"
#include "events/dig/MergeDessertData.h"
#include "events/dig/gift/DessertGiftViews.h"
#include "events/luckyspin/LuckySpinData.h"
#include "events/returnrewards/ReturnRewardsData.h"
#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"
#include "framework/language/ZDLanguageManager.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/text/ZDLocalizedText.h"
#include "home/screen/HomeView.h"
#include "home/tasks/ControllerManager.h"
#include "home/tasks/MainTaskFactory.h"
#include "support/FailingDisk.h"

namespace Game {
namespace {

using Playtest::Driver;

/// Friday 1 January 2027, 10:00 on the device, whose zone is UTC.
constexpr int64_t kFriday = 1798797600;
// Ten hours before kFriday: 1798797600 - 1798761600 = 36000 seconds. It is the start of the
// weekend, which the ledger uses as its key and from which the expected ends are counted.
constexpr int64_t kFridayMidnight = 1798761600;
constexpr int64_t kDay = 86400;
constexpr int64_t kHour = 3600;
constexpr int64_t kHalfHour = kHour / 2;
constexpr int64_t kWeek = 7 * kDay;

// Returns a reference, so a test writes straight into the live record, and `Deal() =
// WeekendGiftData()` replaces it whole.
WeekendGiftData& Deal() {
    return WeekendGiftData::Current();
}

SpecialOfferData& Pack() {
    return SpecialOfferData::Current();
}

// Makes one payment of `price` the player's whole purchase history. At 0 or below the history
// stays empty, which is how the tests stand for a player who never paid.
void PaidAtMost(float price) {
    PayData& pay = DataManager::CurrentUser().GetPayData();
    pay.Reset();
    if (price > 0) {
        pay.CompleteTransaction(price, 1);
    }
}

/// The game on a Friday morning, for a player past the offers' unlock levels whose other events are behind them.
class OfferGame {
public:
    explicit OfferGame(int64_t unixSeconds = kFriday) : Game(unixSeconds) {}

    // Ends with a second start, so the offers meet a cleared deal record that has already been
    // saved. Tests that want the deal's popup from the queue begin here.
    void FirstStart() {
        Game.FirstStart("offers");
        // Skipping to the level put the deal behind the player, as for the flows written before it.
        Deal().BeginTime = 0;
        // The ledger has to go along with BeginTime: a weekend entered in it refuses a new deal
        // even when BeginTime is 0.
        Deal().Ledger = WindowLedger();
        DataManager::SaveUserData();
        Game.Start();
    }

    Driver& Play() { return Game.Play; }

    /// A week on, with the other events' new openings behind the player.
    void NextWeek() {
        // A whole week keeps the weekday and the hour, so a game that began on Friday morning is
        // on a Friday morning again.
        Game.Play.GetHost().Clock.Advance(double(kWeek));
        for (const Playtest::EventPlugin& plugin : Playtest::EventPlugins::All()) {
            // The offers plugin is left out, because settling it would put away the very openings
            // that these tests wait for. Plugins without a Settle are passed over.
            if (plugin.Name != "offers" && plugin.Settle) {
                plugin.Settle();
            }
        }
        Game.Start();
    }

    FestivalGame Game;
};

// Starts the game once for each test without the first-start steps, so the rules are asked
// directly on the live records and no popup has to be tapped.
class OfferRules : public testing::Test {
protected:
    OfferRules() { game.Game.Start(); }

    OfferGame game;
};

// GetNormalGiftLevel is no plain getter: the same tier and flags can give different answers from
// one call to the next, because it also keeps a count of the unbought deals.
TEST_F(OfferRules, TheWeekendDealClimbsWhenBoughtAndSinksAfterThreeUnboughtDeals) {
    WeekendGiftData& deal = Deal();
    deal.NormalGiftLevel = 3;
    deal.IsBuyNormalGift = true;
    EXPECT_EQ(deal.GetNormalGiftLevel(), 4);
    deal.NormalGiftLevel = 5;
    deal.IsBuyNormalGift = true;
    EXPECT_EQ(deal.GetNormalGiftLevel(), 5) << "the top tier stays";

    // From tier 4 with nothing bought, the first two calls keep 4, the third gives 3, the fourth
    // 2, and the fifth stays at 2. A purchase then lifts 2 to 3 and sets EcoValue back to 0.
    deal.NormalGiftLevel = 4;
    deal.EcoValue = 0;
    deal.IsBuyNormalGift = false;
    std::vector<int> tiers;
    for (int weekend = 0; weekend < 5; ++weekend) {
        // Each answer is written back, as the next weekend's answer starts from the tier that was
        // last sold.
        deal.NormalGiftLevel = deal.GetNormalGiftLevel();
        tiers.push_back(deal.NormalGiftLevel);
    }
    EXPECT_EQ(tiers, (std::vector<int>{4, 4, 3, 2, 2})) << "tiers 1 and 2 never drop";
    deal.IsBuyNormalGift = true;
    EXPECT_EQ(deal.GetNormalGiftLevel(), 3);
    EXPECT_EQ(deal.EcoValue, 0);
}

TEST_F(OfferRules, TheFirstNormalDealIsTheCheapestDearerThanAnythingPaid) {
    // A price equal to the largest payment is not dearer, so 1.99 moves on to tier 2 and 9.99 to
    // tier 4. When nothing is dearer, as after 500, the top tier is taken.
    const std::pair<float, int> cases[] = {{0, 1}, {1.99f, 2}, {4.98f, 2}, {9.99f, 4}, {49.99f, 5}, {500, 5}};
    for (const auto& [paid, tier] : cases) {
        PaidAtMost(paid);
        // Tier 0 means that no normal deal has been sold yet, the case in which the payments
        // choose the tier. It is set again for each row so that one answer does not feed the next.
        Deal().NormalGiftLevel = 0;
        EXPECT_EQ(Deal().GetNormalGiftLevel(), tier) << paid;
    }
}

// The kind decides which fields count: a low-price deal looks only at `low`, a normal one at `set`
// and `tier`. The other columns hold differing values to show that they are ignored.
TEST_F(OfferRules, EveryKindSetAndTierSellsAProductOfTheDealsRanges) {
    struct Case {
        WeekendGiftType type;
        int set, tier, low;
        IAPProductID product;
    };
    using enum IAPProductID;
    // Values out of range fall back instead of failing. Low level 0 sells the first low-price
    // gift, tier 0 or 9 the first of its set, and an unknown set or kind sells
    // WeekendNormalGift1_1, whatever the tier.
    const Case cases[] = {
        {WeekendGiftType::LowPrice, 1, 3, 1, WeekendLowPriceGift1},
        {WeekendGiftType::LowPrice, 0, 0, 2, WeekendLowPriceGift2},
        {WeekendGiftType::LowPrice, 2, 5, 3, WeekendLowPriceGift3},
        {WeekendGiftType::LowPrice, 1, 1, 0, WeekendLowPriceGift1},
        {WeekendGiftType::Normal, 1, 4, 1, WeekendNormalGift1_4},
        {WeekendGiftType::Normal, 1, 0, 1, WeekendNormalGift1_1},
        {WeekendGiftType::Normal, 2, 5, 1, WeekendNormalGift2_5},
        {WeekendGiftType::Normal, 2, 9, 1, WeekendNormalGift2_1},
        {WeekendGiftType::Normal, 7, 3, 1, WeekendNormalGift1_1},
        {static_cast<WeekendGiftType>(5), 2, 3, 1, WeekendNormalGift1_1},
    };
    for (const Case& c : cases) {
        Deal().WeekendGiftType = c.type;
        Deal().NormalWeekGiftId = c.set;
        Deal().NormalGiftLevel = c.tier;
        Deal().LowPriceGiftLevel = c.low;
        EXPECT_EQ(Deal().GetWeekendGiftProductID(), c.product) << c.set << " " << c.tier << " " << c.low;
    }
}

// The rows depend on their order, since a row that binds nothing expects what the row before it
// left bound. Set 7 still finds set 2's packs, and the last two rows still find set 1's.
TEST_F(OfferRules, TheWeekendSkusFollowTheSavedSetOrLevelOpenOrNot) {
    struct Case {
        WeekendGiftType type;
        int set, low;
        std::vector<IAPProductID> bound;
    };
    using enum IAPProductID;
    const std::vector<IAPProductID> set1 = {WeekendNormalGift1_1, WeekendNormalGift1_2, WeekendNormalGift1_3,
                                            WeekendNormalGift1_4, WeekendNormalGift1_5};
    const std::vector<IAPProductID> set2 = {WeekendNormalGift2_1, WeekendNormalGift2_2, WeekendNormalGift2_3,
                                            WeekendNormalGift2_4, WeekendNormalGift2_5};
    // A set or level that the deal does not have binds nothing: the SKUs keep the packs they had.
    const Case cases[] = {
        {WeekendGiftType::Normal, 2, 0, set2},   {WeekendGiftType::Normal, 7, 0, set2},
        {WeekendGiftType::Normal, 1, 0, set1},   {static_cast<WeekendGiftType>(5), 2, 1, set1},
        {WeekendGiftType::LowPrice, 2, 0, set1},
    };
    IAPManager& store = IAPManager::Instance();
    // A closed deal shows that the binding reads the saved kind, set and level and does not ask
    // whether the deal runs.
    Deal().IsOpen = false;
    for (const Case& c : cases) {
        Deal().WeekendGiftType = c.type;
        Deal().NormalWeekGiftId = c.set;
        Deal().LowPriceGiftLevel = c.low;
        IAPHelper::UpdateWeekendConfig();
        for (const IAPProductID id : c.bound) {
            // A product is found only while a SKU is bound to it, so finding the whole set shows
            // which binding is in force.
            EXPECT_TRUE(store.GetProduct(id)) << ToInt(c.type) << " " << c.set << " " << c.low << ": " << ToInt(id);
        }
    }
}

TEST_F(OfferRules, ADealOpensOnceAWeekendAndEndsAtTheLastSecondOfSunday) {
    Driver& play = game.Play();
    // Moves the clocks to so many seconds after Friday 10:00.
    int64_t at = 0;
    // Takes offsets from the start and advances by the difference from the last one, so the steps
    // below can be read as calendar times. Offsets have to grow for the clock to move forward.
    const auto moveTo = [&](int64_t seconds) {
        play.GetHost().Clock.Advance(double(seconds - at));
        at = seconds;
    };
    // Both marks of an earlier deal are cleared, or the first weekend could already count as used.
    Deal().BeginTime = 0;
    Deal().Ledger = WindowLedger();
    EXPECT_TRUE(WeekendGiftData::IsInWeekend());
    std::vector<int> themes;
    for (int64_t weekend = 0; weekend < 5; ++weekend) {
        moveTo(weekend * kWeek);
        ASSERT_TRUE(Deal().IsAbleToOpen()) << weekend;
        Deal().OpenWeekendGift();
        themes.push_back(static_cast<int>(Deal().WeekendGiftUIType));
        // Three days from Friday's midnight less one second is Sunday 23:59:59, whatever the hour
        // at which the deal was opened.
        EXPECT_EQ(Deal().EndTime, kFridayMidnight + weekend * kWeek + 3 * kDay - 1);
        Deal().BuyWeekendGift();
        EXPECT_FALSE(Deal().IsOpen) << "a purchase ends it";
        // Two days and 13 hours after Friday 10:00 is Sunday 23:00. The weekend still runs then,
        // so the refusal comes from the deal already had and not from the calendar.
        moveTo(weekend * kWeek + 2 * kDay + 13 * kHour);
        EXPECT_FALSE(Deal().IsAbleToOpen()) << "nor opens again that weekend";
    }
    // Each opening takes the next of four looks, and the fifth comes round to the first.
    EXPECT_EQ(themes, (std::vector<int>{1, 2, 3, 4, 1}));

    const int64_t week = 5 * kWeek;
    // The end is Sunday's last second while at least an hour is left. At 22:59:30 there is an hour
    // and 29 seconds, so that end stands; at 23:30 under half an hour is left, so the deal gets a
    // full hour and runs to Monday 00:30.
    const std::pair<int64_t, int64_t> ends[] = {
        {kDay, kFridayMidnight + 3 * kDay - 1},                                            // Saturday 10:00
        {2 * kDay + 13 * kHour - 30, kFridayMidnight + 3 * kDay - 1},                      // Sunday 22:59:30
        {2 * kDay + 13 * kHour + kHalfHour, kFriday + 2 * kDay + 14 * kHour + kHalfHour},  // Sunday 23:30: an hour
    };
    for (const auto& [after, end] : ends) {
        moveTo(week + after);
        // The frames played move the clock on by a second or two.
        EXPECT_NEAR(double(WeekendGiftData::CurPeriodsEndTime()), double(week + end), 5) << after;
    }
    // Six days after Friday 10:00 is Thursday 10:00, outside the weekend.
    moveTo(week + 6 * kDay);
    EXPECT_FALSE(WeekendGiftData::IsInWeekend()) << "Thursday";
}

// A weekend has one deal, whatever the record's own begin says (a deal opened again in the weekend, a record of the
// builds before read afresh); the next weekend has its own.
TEST_F(OfferRules, AWeekendHasOneDealWhateverItsRecordSays) {
    // A fresh record has neither a begin nor ledger entries, so nothing from the start of the game
    // can stand in the way of the opening.
    Deal() = WeekendGiftData();
    ASSERT_TRUE(Deal().IsAbleToOpen());
    Deal().OpenWeekendGift();
    Deal().BuyWeekendGift();
    // Payments are entered under the weekend's Friday midnight and the pack, not under the moment
    // of the purchase.
    EXPECT_TRUE(Deal().Ledger.HasPaid(kFridayMidnight, WeekendGiftData::kPack));
    game.Play().GetHost().Clock.Advance(double(2 * kDay));
    // With the begin wiped, the ledger is all that still knows of this weekend's deal.
    Deal().BeginTime = 0;
    EXPECT_FALSE(Deal().IsAbleToOpen()) << "Sunday, though the record forgot its deal";

    // The clock stands at Sunday 10:00, so this is Friday at about 10:00, inside the weekend that
    // the loaded record has to enter.
    const int64_t friday = UtcTimeUtil::Now() - 2 * kDay;
    Deal() = WeekendGiftData();
    Deal().BeginTime = friday;
    // Goes through real JSON text, so the decoder is tested on what a save would hold.
    const JsonData saved = JsonData::Parse(ZDEncoder::ToJson(Deal())).value();
    WeekendGiftData read;
    read.InitWithCoder(ZDDecoder(saved));
    EXPECT_TRUE(read.Ledger.HasRun(kFridayMidnight)) << "a record without a ledger enters its deal's weekend";
    // WeekendOf maps a moment to the Friday midnight at or before it. The two checks take the
    // seconds at either side: the last of Sunday, and the last before Friday begins, which belongs
    // to the week before.
    EXPECT_EQ(WeekendGiftData::WeekendOf(kFridayMidnight + 3 * kDay - 1), kFridayMidnight) << "Sunday's last second";
    EXPECT_EQ(WeekendGiftData::WeekendOf(kFridayMidnight - 1), kFridayMidnight - kWeek) << "Thursday's";

    // Sunday and five days make the next Friday, which has a key of its own in the ledger.
    game.Play().GetHost().Clock.Advance(double(5 * kDay));
    Deal().BeginTime = 0;
    EXPECT_TRUE(Deal().IsAbleToOpen()) << "the next Friday";
}

TEST_F(OfferRules, AClockSetBackNeitherHoldsAnOffersPopupNorShortensItsTime) {
    Driver& play = game.Play();
    // Looks the task up among the registered ones and asks its condition just as the home queue
    // would. A type that is not registered counts as not enabled.
    const auto ask = [](EMainTaskType type) {
        for (const MainTask& task : MainTaskFactory::Registered()) {
            if (task.TaskType == type) {
                return task.IsEnable();
            }
        }
        return false;
    };

    // The weekend deal's popup showed this morning and waits for midnight; a month back, that wait is over.
    Pack().IsOpenCakePack = false;
    Deal().IsOpen = false;
    Deal().BeginTime = 0;
    Deal().OpenWeekendGift();
    Deal().SetNextPopTime();
    // Kept to show that moving the clock back and forth, and showing the popup meanwhile, leave
    // the deal's end where it was.
    const int64_t dealEnd = Deal().EndTime;
    EXPECT_FALSE(ask(EMainTaskType::WeekendGiftBag)) << "shown today";
    play.MoveDeviceClock(double(-30 * kDay));
    EXPECT_TRUE(ask(EMainTaskType::WeekendGiftBag)) << "the popup does not wait a month";
    Deal().SetNextPopTime();
    EXPECT_FALSE(ask(EMainTaskType::WeekendGiftBag)) << "and then once a day";
    play.DeviceClockBack();
    EXPECT_EQ(Deal().EndTime, dealEnd);
    // An open weekend deal drops a request for the special pack, so it is closed before the pack's
    // turn.
    Deal().IsOpen = false;

    // A won level asks for the special pack while it runs, on a clock two days back: it keeps its own end.
    Pack().OpenSpecialPack();
    const int64_t packEnd = Pack().CakeFinishTime;
    // The pack opened at T and ends at T + 48h. On this clock it is T - 48h, so a new 48 hours
    // would end at T, and the pack would be over as soon as the clock was right again.
    play.MoveDeviceClock(double(-2 * kDay));
    Pack().AskFor(49);
    EXPECT_TRUE(ask(EMainTaskType::SpecialPack));
    EXPECT_EQ(Pack().CakeFinishTime, packEnd);
    play.DeviceClockBack();
    EXPECT_TRUE(Pack().IsOpenCakePack);
    EXPECT_EQ(Pack().CakeFinishTime, packEnd);
    // On a clock that is right, a request later on gives it 48 hours from then.
    play.GetHost().Clock.Advance(double(kDay));
    Pack().AskFor(50);
    EXPECT_TRUE(ask(EMainTaskType::SpecialPack));
    EXPECT_NEAR(double(Pack().CakeFinishTime), double(TimeUtil::Now() + 2 * kDay), 1);

    // The energy gift's popup waits five minutes; a day back, that wait is over, and the offer keeps its hour.
    EnergyGiftData& gift = EnergyGiftData::Current();
    gift.OpenEnergyGift();
    const int64_t giftEnd = gift.EndDate;
    EXPECT_FALSE(gift.IsCanPopEnergyGiftView());
    play.MoveDeviceClock(double(-kDay));
    EXPECT_TRUE(gift.IsCanPopEnergyGiftView());
    gift.PopEnergyGiftView();
    EXPECT_FALSE(gift.IsCanPopEnergyGiftView());
    EXPECT_EQ(gift.EndDate, giftEnd);
    // By this clock the end is an hour and a day away. The shown time is held at the offer's
    // length, while EndDate itself stays as it was.
    EXPECT_EQ(gift.GetShownLeft(), EnergyGiftData::kOfferSeconds);
    play.DeviceClockBack();
    EXPECT_TRUE(gift.IsInEnergyGift());
    EXPECT_EQ(gift.EndDate, giftEnd);
}

// Offline, with the clock a month back while the game runs and at the next start, no countdown of the offers and the
// small events shows more than its round or its wait lasts, and each round still runs; a wait may be over.
TEST(OfferCountdowns, ShowAtMostTheirRoundOnAClockAMonthBackOffline) {
    // Makes its own game instead of using the fixture, which would have started it before the
    // servers could be held.
    OfferGame game;
    game.Play().HoldServers(true);
    game.Game.Start();
    const Festival& festival = *FindFestival("Christmas");
    // Reads an offer's end through the same countdown type that the views use, so the limit is
    // tested where the player would see it.
    const auto shown = [](OfferEnd end) {
        OfferCountdown countdown;
        countdown.Bind(std::move(end), nullptr);
        return countdown.Remaining();
    };
    // A Round must still have time left on the moved clock. A Wait may have run out, so it has
    // only the upper limit. RoundOfTheDig is a round that is not asked after a restart.
    enum Kind { Round, Wait, RoundOfTheDig };
    const struct {
        const char* what;
        Kind kind;
        // Both are functions because they run at different times: `open` while the clock is right,
        // `left` after it has moved and again after a start.
        std::function<void()> open;
        std::function<int64_t()> left;
        int64_t length;
    } rows[] = {
        {"coin coupon", Round, [] { CouponData::Current().OpenCoupon(); }, [&] { return shown(CouponEnd()); },
         CouponData::kDurationSeconds},
        {"special pack", Round, [] { Pack().OpenSpecialPack(); }, [&] { return shown(SpecialPackEnd()); },
         SpecialOfferData::kPackSeconds},
        {"weekend deal", Round, [] { Deal().OpenWeekendGift(); }, [&] { return shown(WeekendGiftEnd()); }, 3 * kDay},
        {"festival pack", Round, [&] { FestivalRecord(festival).OpenFestivalGift(); },
         [&] { return shown(FestivalEnd(festival)); }, FestivalGiftData::kSaleSeconds},
        {"infinite gift", Round, [] { InfiniteGiftData::Current().OpenInfiniteGift(); },
         [&] { return shown(InfiniteGiftEnd()); }, 8 * kDay},
        // The gift lives in the dig's record, which a start without a dig running closes.
        {"dessert gift", RoundOfTheDig, [] { MergeDessertData::Current().DessertGiftData.OpenFestivalGift(); },
         [&] { return shown(DessertGiftEnd()); }, DessertGiftData::kGiftSeconds},
        {"energy gift", Round, [] { EnergyGiftData::Current().OpenEnergyGift(); },
         [] { return EnergyGiftData::Current().GetShownLeft(); }, EnergyGiftData::kOfferSeconds},
        {"lucky wheel's rest", Wait, [] { LuckySpinData::Current().NextTurnTime = TimeUtil::Tomorrow(); },
         [] { return LuckySpinData::Current().ShownRest(); }, kDay},
        {"welcome back's next reward", Wait,
         [] { ReturnRewardsData::Current().CouldRewardTime = UtcTimeUtil::GetTomorrowZeroByZone(0); },
         [] { return ReturnRewardsData::Current().GetShownWait(); }, kDay},
    };
    // Everything is opened before the save and before the clock moves, so each end or wait is set
    // by the right time and the restart loads the same records.
    for (const auto& row : rows) {
        row.open();
    }
    DataManager::SaveUserData();
    game.Play().MoveDeviceClock(double(-30 * kDay));
    // The first pass reads the records still in memory, the second those loaded by a start on the
    // wrong clock.
    for (const bool isRestarted : {false, true}) {
        if (isRestarted) {
            game.Game.Start();
        }
        for (const auto& row : rows) {
            if (isRestarted && row.kind == RoundOfTheDig) {
                continue;
            }
            SCOPED_TRACE(fmt::format("{}{}", row.what, isRestarted ? ", after a start" : ""));
            const int64_t left = row.left();
            // Taken simply as end minus now, a three-day deal would show about 33 days here.
            EXPECT_LE(left, row.length);
            if (row.kind != Wait) {
                EXPECT_GT(left, 0) << "it runs";
            }
        }
    }
}

TEST_F(OfferRules, FarPlayersWhoNeverPaidGetTheLowPriceDealEveryTwentyDays) {
    PaidAtMost(0);
    // The level picks the gift: 300 gives the first, 600 the second and 1000 the third. Level 299,
    // tried below, gives none.
    const std::pair<int, IAPProductID> levels[] = {{300, IAPProductID::WeekendLowPriceGift1},
                                                   {600, IAPProductID::WeekendLowPriceGift2},
                                                   {1000, IAPProductID::WeekendLowPriceGift3}};
    for (const auto& [level, product] : levels) {
        Playtest::Progress::SkipTo(level);
        // Clears the wait left by the row before. Without it the second level would be refused for
        // its twenty days and never reach the choice of gift.
        Deal().LowPriceGiftBeginTime = 0;
        ASSERT_TRUE(Deal().CanOpenLowPriceWeekEndGift()) << level;
        Deal().OpenLowPriceWeekEndGift();
        EXPECT_EQ(Deal().GetWeekendGiftProductID(), product);
        EXPECT_FALSE(Deal().CanOpenLowPriceWeekEndGift()) << "not for twenty days";
    }
    Playtest::Progress::SkipTo(299);
    // With the wait cleared and nothing paid, only the level is left to refuse the deal.
    Deal().LowPriceGiftBeginTime = 0;
    EXPECT_FALSE(Deal().CanOpenLowPriceWeekEndGift());
}

TEST_F(OfferRules, TheCakeLevelFollowsThePurchasesAndWinsAskForThePack) {
    const std::pair<float, int> cases[] = {{0, 1}, {2.99f, 2}, {5, 3}, {19.99f, 5}, {100, 5}};
    for (const auto& [paid, level] : cases) {
        PaidAtMost(paid);
        // The level is put back for each row because it can stick: a pack at 5 stays at 5 even for
        // a player with no payments, as checked below.
        Pack().CakeLevel = 1;
        EXPECT_EQ(Pack().ReturnCakeLevelByPurchase(), level) << paid;
    }
    PaidAtMost(0);
    Pack().CakeLevel = 5;
    EXPECT_EQ(Pack().ReturnCakeLevelByPurchase(), 5) << "once 5, always 5";
    // Levels outside 1 to 5 sell the first pack, the same one as level 1.
    for (const int level : {0, 1, 6, -3}) {
        EXPECT_EQ(SpecialPackHelper::GetSpecialPackProductID(level), IAPProductID::SpecialOffer_1) << level;
    }
    // The global table opens it at level 24: winning 23 asks, as does every fiftieth.
    const std::pair<int, bool> wins[] = {{23, true}, {24, false}, {50, true}, {100, true}, {149, false}};
    // The table's opening level is 24, and the win that leads up to it is the one that asks, so 23
    // does and 24 does not. 149 is one short of a fiftieth.
    for (const auto& [level, asks] : wins) {
        EXPECT_EQ(SpecialPackHelper::IsSpecialPackOpenByLevel(level), asks) << level;
    }
}

// Hours never turn into days, so 86400 reads 24h. Parts that are zero are left out, but less than
// a minute still reads 0h. For -5400 the hours and the minutes each carry their sign, giving -1h
// and -30m.
TEST_F(OfferRules, ThePacksTimedRewardReadsInHoursOrMinutesInEveryLanguage) {
    const std::pair<int, const char*> cases[] = {{0, "0h"},       {59, "0h"},     {1800, "30m"},     {3600, "1h"},
                                                 {5400, "1h30m"}, {86400, "24h"}, {-5400, "-1h-30m"}};
    for (const ZDLanguageType language : {ZDLanguageType::English, ZDLanguageType::SimpleChinese}) {
        ZDLanguageManager::Instance().SetGameLangauge(language);
        for (const auto& [seconds, text] : cases) {
            EXPECT_EQ(SpecialPackHelper::NumToString(seconds), text) << seconds << " " << int(language);
        }
    }
    // The language belongs to the shared manager and outlives this test, so later tests that read
    // texts need English back.
    ZDLanguageManager::Instance().SetGameLangauge(ZDLanguageType::English);
}

TEST_F(OfferRules, OnlyThePopupWritesTheTimedRewardsDurationInItsOwnSlot) {
    // Opening picks a kind, set and tier by itself, so the fields are overwritten afterwards to
    // fix the product at WeekendNormalGift1_1.
    Deal().OpenWeekendGift();
    Deal().WeekendGiftType = WeekendGiftType::Normal;
    Deal().NormalWeekGiftId = 1;
    Deal().NormalGiftLevel = 1;
    const ShopCfgItem* row = ShopConfig::Get().GetItemConfig(Deal().GetWeekendGiftProductID());
    // Rewards is a flat list of prop and count in turn. Four entries are two pairs, the least at
    // which the timed pair, the last one, is not also the first.
    ASSERT_TRUE(row && row->Rewards.size() >= 4);
    const int pairs = int(row->Rewards.size() / 2);
    // A block with a slot for every pair, the timed one's too, each holding what the template wrote.
    const auto block = [pairs] {
        const Ref<GameObject> root = GameObject::Create("RewardRoot1");
        for (int i = 1; i <= pairs; ++i) {
            GameObject::Create("RewardNum", GameObject::Create(fmt::format("Reward{}", i), root))
                ->Add<Text>()
                ->SetText("-");
        }
        return root;
    };
    // Reads the label of the last pair, the one that holds the timed reward.
    const auto slot = [pairs](const Ref<GameObject>& root) {
        return root->Find<Text>(fmt::format("Reward{}/RewardNum", pairs))->GetText();
    };
    const Ref<GameObject> popup = block();
    // The last argument is false for the popup and true for the shop's row or the panel. That flag
    // alone decides whether the timed slot is written.
    WeekendGiftLook::ShowRewards(*popup, Deal(), false);
    EXPECT_EQ(slot(popup), StringUtil::NumToString(row->Rewards.back()));
    // Rewards[1] is the count of the first pair, which both looks write with an x before it.
    EXPECT_EQ(popup->Find<Text>("Reward1/RewardNum")->GetText(), fmt::format("x{}", row->Rewards[1]));
    const Ref<GameObject> shopRow = block();
    WeekendGiftLook::ShowRewards(*shopRow, Deal(), true);
    // The dash is what the block was built with, so finding it proves that the slot was not
    // touched, not merely that it was given some other text.
    EXPECT_EQ(slot(shopRow), "-") << "the row and the panel leave the timed pair's slot";
    EXPECT_EQ(shopRow->Find<Text>("Reward1/RewardNum")->GetText(), fmt::format("x{}", row->Rewards[1]));
}

TEST_F(OfferRules, RecordsKeepTheirFieldsUnderTheirKeys) {
    Deal().OpenWeekendGift();
    Deal().EcoValue = 2;
    ZDEncoder coder;
    Deal().EncodeWithCoder(coder);
    const JsonData saved = *JsonData::Parse(coder.Text());
    // The keys are the format of the saves players already have. Renumbering one would make an old
    // record lose that field without any error.
    for (int key = 1; key <= 12; ++key) {
        EXPECT_TRUE(saved.Has(std::to_string(key))) << key;
    }
    WeekendGiftData loaded;
    loaded.InitWithCoder(ZDDecoder(saved));
    EXPECT_TRUE(loaded.IsOpen);
    EXPECT_EQ(loaded.EcoValue, 2);
    EXPECT_EQ(loaded.WeekendGiftUIType, Deal().WeekendGiftUIType);
    EXPECT_EQ(loaded.EndTime, Deal().EndTime);
    WeekendGiftData fresh;
    // An empty object stands for a save that has none of the keys.
    const JsonData empty = *JsonData::Parse("{}");
    fresh.InitWithCoder(ZDDecoder(empty));
    EXPECT_EQ(fresh.LowPriceGiftLevel, 1) << "a missing key keeps the constructed value";
}

TEST_F(OfferRules, EveryProductHasARowAndTheTiersRiseInPrice) {
    const auto price = [](IAPProductID id) {
        const ShopCfgItem* row = ShopConfig::Get().GetItemConfig(id);
        EXPECT_TRUE(row) << ToInt(id);
        // A missing row has already failed the check above; 0 only lets the comparison go on.
        return row ? row->PriceUSD : 0;
    };
    for (const ProductRange range : {kWeekendNormalSet1, kWeekendNormalSet2, kWeekendLowPrice, kSpecialPackProducts}) {
        // Compares neighbours, which is enough to show that the whole range rises. It starts at 1
        // because the first product has none before it.
        for (int at = 1; at < range.Count; ++at) {
            EXPECT_LT(price(range[at - 1]), price(range[at])) << ToInt(range[at]);
        }
        for (int at = 0; at < range.Count; ++at) {
            const ShopCfgItem& row = *ShopConfig::Get().GetItemConfig(range[at]);
            // Ten entries are the five pairs that the special pack's popup has labels for; a
            // weekend deal needs at least two pairs.
            EXPECT_GE(row.Rewards.size(), kSpecialPackProducts.Contains(range[at]) ? 10U : 4U) << ToInt(range[at]);
            // The second entry from the end is the prop of the last pair. The views take the very
            // last entry as a duration in seconds, so any other prop placed there would have its
            // count shown as a time.
            EXPECT_EQ(row.Rewards[row.Rewards.size() - 2], ToInt(PropID::InfiniteLife)) << "lives last";
        }
    }
}

// The weekend deal and the special pack write their coins as plain digits; the festival packs, which sit among the
// shop's grouped rows, group theirs as those rows do.
TEST_F(OfferRules, TheOffersWriteTheirCoinsAsTheirRowsAsk) {
    Deal().OpenWeekendGift();
    Deal().WeekendGiftType = WeekendGiftType::Normal;
    Deal().NormalWeekGiftId = 1;
    Deal().NormalGiftLevel = 1;
    const ShopCfgItem* deal = ShopConfig::Get().GetItemConfig(Deal().GetWeekendGiftProductID());
    ASSERT_TRUE(deal);
    // A copy, so the shared shop table keeps its own coins. 12000 is long enough for grouping to
    // show: it has to read 12000 and not 12 000.
    ShopCfgItem pack = *deal;
    pack.Coins = 12000;
    const struct {
        const char* what;
        const char* label;
        std::function<void(const GameObject&)> write;
        std::string shows;
    } cases[] = {
        {"the weekend deal", "CoinNum",
         [](const GameObject& root) { WeekendGiftLook::ShowRewards(root, Deal(), false); },
         std::to_string(deal->Coins)},
        {"the special pack", "GoldNum",
         [&pack](const GameObject& root) { ShowSpecialPackGoods(root, pack, "GoldNum", "NumTxt", "Icon"); }, "12000"},
        {"a festival pack", "Slot1/NumTxt", [](const GameObject& root) { GiftContents::Show(root, 32000, {}); },
         "32 000"},
    };
    // Below 1000 plain and grouped digits look the same, and the first case would prove nothing.
    ASSERT_GE(deal->Coins, 1000) << "a count that grouping would change";
    for (const auto& [what, label, write, shows] : cases) {
        const Ref<GameObject> root = GameObject::Create("Root");
        Ref<GameObject> node = root;
        // Builds one node for each part of the path, so Slot1/NumTxt becomes a NumTxt under a
        // Slot1 under the root, and the text goes on the last.
        for (const std::string& name : Strings::Split(label, '/')) {
            node = GameObject::Create(name, node);
        }
        node->Add<Text>()->SetText("-");
        write(*root);
        EXPECT_EQ(root->Find<Text>(label)->GetText(), shows) << what;
    }
}

// ---- Played by taps ----

Ref<GameObject> Button(HomeButtonType type) {
    // Gives null when there is no home, when its buttons are not ready, and when the button exists
    // but is hidden, so callers need only one check for a button that the player cannot see.
    const Ref<HomeView> home = HomeView::Instance();
    const Ref<GameObject> button = home && home->HasHotButtons() ? home->HotButtons().GetHotButtonTF(type) : nullptr;
    return button && button->IsActive() ? button : nullptr;
}

void UntilPopup(Driver& play, const std::string& popup) {
    // The popup counts as there once its Time node exists. The further 1.5 seconds are part of the
    // exact times expected afterwards, such as the special pack's 47:59:58.
    play.Until(popup, [&] { return !!Driver::Find(popup + "/Container/Time"); });
    play.Wait(1.5f);
}

/// Buys what the popup sells, through the store's stand-in, and lets the goods land.
void BuyInPopup(Driver& play, const std::string& popup) {
    // The order is that of a real purchase: the offer's button, the store's sheet, then the
    // success view. Waiting for that view to go matters, as callers check the coins and the queue
    // right after.
    play.Tap(popup + "/Container/BuyBtn");
    play.Tap("StoreSheet/Buy");
    play.UntilView("BuySuccessView");
    play.Tap("BuySuccessView/PlayBtn");
    play.Until("the goods to land", [] { return !Driver::Find("BuySuccessView"); });
}

TEST(WeekendDeal, OpensOnAFridayFromTheQueueIsBoughtAndItsButtonGoes) {
    OfferGame game;
    Driver& play = game.Play();
    game.FirstStart();
    const std::string popup = "WeekendGiftView";
    UntilPopup(play, popup);
    ASSERT_TRUE(Deal().IsOpen);
    const Ref<GameObject> button = Button(HomeButtonType::WeekendGift);
    ASSERT_TRUE(button) << "the task adds the button";
    // From Friday 10:00 to Sunday 23:59:59 is a little under 2 days and 14 hours, and the button
    // shows whole hours rounded down.
    EXPECT_EQ(button->Child<Text>("ShowTxt/Text")->GetText(), "2d 13h");
    const IAPProductID product = Deal().GetWeekendGiftProductID();
    EXPECT_EQ(product, IAPProductID::WeekendNormalGift1_1) << "a new player who never paid";

    const int coinsBefore = DataManager::GetBagData().GetPropCount(PropID::Gold);
    // There must be a queue before the purchase, or finding none after it would prove nothing.
    ASSERT_TRUE(ControllerManager::GetMainTaskController());
    BuyInPopup(play, popup);
    EXPECT_FALSE(ControllerManager::GetMainTaskController()) << "the purchase drops the queued home popups";
    EXPECT_FALSE(Deal().IsOpen);
    EXPECT_TRUE(Deal().IsBuyNormalGift);
    EXPECT_EQ(DataManager::GetBagData().GetPropCount(PropID::Gold),
              coinsBefore + ShopConfig::Get().GetItemConfig(product)->Coins);
    play.Wait(1);
    EXPECT_FALSE(Button(HomeButtonType::WeekendGift)) << "the finish event takes the button";

    // Not again this weekend, and once more the next.
    game.Game.Start();
    // Long enough for the queue to have shown the popup if the deal could open again.
    play.Wait(3);
    EXPECT_FALSE(Driver::Find(popup + "/Container/Time"));
    game.NextWeek();
    UntilPopup(play, popup);
    // The sets take turns from one deal to the next, and the purchase lifts tier 1 to 2, so 1_1 is
    // followed by 2_2.
    EXPECT_EQ(Deal().GetWeekendGiftProductID(), IAPProductID::WeekendNormalGift2_2) << "set 2, a tier up";
}

TEST(WeekendDeal, AnUnboughtDealEndsWithItsCountdownOnceAndPopsOnceADay) {
    OfferGame game;
    Driver& play = game.Play();
    game.FirstStart();
    UntilPopup(play, "WeekendGiftView");
    play.Tap("WeekendGiftView/Container/Close");
    // The queue has to be clear of popups before the restart, so that what shows afterwards comes
    // from the new start.
    play.Until("the popup to go", [] { return !AlertManager::Instance().IsHavePopView(); });
    game.Game.Start();
    play.Wait(3);
    EXPECT_FALSE(Driver::Find("WeekendGiftView/Container/Time")) << "once a day";

    // The shop's row and the button count down past the end, each ending the deal once while it is shown.
    BuyFlows::OpenShop(TAPayScene::MainCoinStore);
    play.UntilView("ShopView");
    int finishes = 0;
    // Counts the finish events themselves, because IsOpen alone would look the same after one
    // event or after many.
    ZDEventCenter::Instance().AddListener(DataConstant::WeekendGiftFinish, SelfContained([&finishes] { ++finishes; }));
    // The time already played is not taken off, so the clock lands no earlier than three seconds
    // before the end, and the running countdowns cross it by their own ticks.
    play.GetHost().Clock.Advance(double(Deal().EndTime - kFriday - 3));
    play.Until("the deal to end", [] { return !Deal().IsOpen; }, 20);
    play.Wait(2);
    // The count is taken once both countdowns have had time to see the end, then compared five
    // seconds later. It may be more than one, so what is tested is that it stops growing.
    const int ended = finishes;
    play.Wait(5);
    EXPECT_GE(ended, 1);
    EXPECT_EQ(finishes, ended) << "the ticks after the end post nothing more";
}

TEST(SpecialPack, AWinAsksForThePackWhichOpensFromTheQueueAndIsBought) {
    OfferGame game;
    Driver& play = game.Play();
    game.FirstStart();
    // The weekend deal, open on a Friday, drops the request.
    play.Until("the weekend deal", [] { return Deal().IsOpen; });
    // Stands for the request that a won level leaves behind. It is saved before the start so that
    // the queue finds it there.
    Pack().CanOpenActivity = true;
    DataManager::SaveUserData();
    game.Game.Start();
    play.Wait(3);
    // Both are false: the request is used up and not kept for later, and no pack was opened.
    EXPECT_FALSE(Pack().CanOpenActivity || Pack().IsOpenCakePack);

    // Closing it is enough to keep it away, since this weekend already has its deal and will not
    // open another.
    Deal().IsOpen = false;
    Pack().CanOpenActivity = true;
    DataManager::SaveUserData();
    game.Game.Start();
    UntilPopup(play, "SpecialPackView");
    EXPECT_TRUE(Pack().IsOpenCakePack);
    EXPECT_FALSE(Pack().CanOpenActivity) << "one win, one popup";
    // The goods and the discount on the popup's own labels.
    const Ref<GameObject> view = Driver::Find("SpecialPackView");
    ASSERT_TRUE(view);
    const ShopCfgItem* row =
        ShopConfig::Get().GetItemConfig(SpecialPackHelper::GetSpecialPackProductID(Pack().CakeLevel));
    ASSERT_TRUE(row);
    // Num1 shows the count of the first pair, while Num5 shows the last pair's count as a
    // duration, as NumToString writes it.
    EXPECT_EQ(view->Find<Text>("Container/Num1")->GetText(), fmt::format("x{}", row->Rewards[1]));
    EXPECT_EQ(view->Find<Text>("Container/Num5")->GetText(), SpecialPackHelper::NumToString(row->Rewards.back()));
    EXPECT_EQ(
        view->Find<ZDLocalizedText>("Container/Point/Image (1)root/Image (2)root/Image (2)/BtnText (2)")->GetText(),
        fmt::format("{}%", row->Discount));
    ASSERT_TRUE(Button(HomeButtonType::SpecialPack));
    // The pack runs 48 hours, and about two seconds have gone by since it opened.
    EXPECT_EQ(Button(HomeButtonType::SpecialPack)->Child<Text>("ShowTxt/Text")->GetText(), "47:59:58");
    ASSERT_TRUE(ControllerManager::GetMainTaskController());
    BuyInPopup(play, "SpecialPackView");
    EXPECT_FALSE(ControllerManager::GetMainTaskController()) << "the purchase drops the queued home popups";
    EXPECT_TRUE(Pack().IsPurchased);
    EXPECT_FALSE(Pack().IsOpenCakePack);
}

// The popup's clock counts the pack down each second while it is open, and from the second after the last one it
// says that the pack has ended, and ends it.
TEST(SpecialPack, ThePopupCountsDownEachSecondAndSaysWhenThePackHasEnded) {
    OfferGame game;
    Driver& play = game.Play();
    game.FirstStart();
    Deal().IsOpen = false;
    Pack().CanOpenActivity = true;
    DataManager::SaveUserData();
    game.Game.Start();
    UntilPopup(play, "SpecialPackView");
    const Ref<GameObject> time = Driver::Find("SpecialPackView/Container/Time");
    ASSERT_TRUE(time);
    const auto shown = [&time] { return time->Child<Text>("Text")->GetText(); };
    // Worked out afresh at each call, since the clock moves between the checks.
    const auto left = [] { return Pack().CakeFinishTime - TimeUtil::Now(); };

    play.GetHost().Clock.Advance(double(kDay));
    // The label changes on the popup's own tick, so it needs a second after the jump before it is
    // read.
    play.Wait(1);
    EXPECT_EQ(shown(), TimeUtil::SecStringFormat_Activity(left())) << "a day on";
    const std::string dayOn = shown();
    play.Wait(2);
    EXPECT_NE(shown(), dayOn);
    EXPECT_EQ(shown(), TimeUtil::SecStringFormat_Activity(left()));

    // Leaves two seconds, so the popup reaches the end by ticking and the last second can be
    // caught on its own.
    play.GetHost().Clock.Advance(double(left() - 2));
    // Zero seconds left is still inside the pack: the end second counts as running, and only the
    // one after it closes the pack and swaps the texts.
    play.Until("the last second", [&] { return left() == 0; }, 5);
    EXPECT_EQ(shown(), "00:00");
    EXPECT_TRUE(time->Child("Text")->IsActiveSelf()) << "at its last second the pack still runs";
    EXPECT_TRUE(Pack().IsOpenCakePack);
    play.Until(
        "the popup to say that the pack has ended", [&] { return time->Child("FinishedTxt")->IsActiveSelf(); }, 3);
    EXPECT_FALSE(time->Child("Text")->IsActiveSelf());
    EXPECT_FALSE(Pack().IsOpenCakePack);
}

// ---- A purchase killed at each step ----

/// The infinite gift's run of the look that sells `id`, at the level that it buys: the purchase pays that level once.
void KillTheInfiniteGiftPurchase(OfferGame& game, IAPProductID id, int step) {
    game.Game.Play.Wait(0);
    const Playtest::EventPlugin& plugin = Playtest::EventPlugins::Named("infinite");
    // Products from InfiniteGift_7 on belong to the donut look, those before it to the film look.
    // The look decides both the opening and the table that is searched below.
    const bool isDonut = id >= IAPProductID::InfiniteGift_7;
    plugin.Counters.at("open")(isDonut ? 2 : 1);
    const InfiniteGiftConf& table =
        InfiniteGiftHelper::GetInfiniteGiftConfig(isDonut ? InfiniteGiftType::Donut : InfiniteGiftType::FilmWeek);
    int level = 1;
    // Climbs to the level that sells this product. The bound ends the search at the last level
    // when no level matches.
    while (level < table.GetMaxLevel() && table.GetIAPProductID(level) != id) {
        ++level;
    }
    plugin.Counters.at("level")(level);
    // With both other offers closed, any that is open or bought after the purchase must have been
    // touched by it.
    Deal().IsOpen = Pack().IsOpenCakePack = false;
    DataManager::SaveUserData();
    PayThenKill(game.Game, id, step, [&] {
        const InfiniteGiftData& record = InfiniteGiftData::Current();
        // The paid level is claimed and the gift stands exactly one level further. Goods granted
        // twice, or not at all, would leave another level.
        EXPECT_TRUE(record.IsClaimReward(level) && record.CurLevel == level + 1 && record.IsPaid) << ToInt(id);
        EXPECT_FALSE(Deal().IsOpen || Pack().IsPurchased || Pack().IsOpenCakePack) << ToInt(id);
    });
}

/// Opens the offer that sells `id` at its tier, pays for it with the disk refusing every file after the first
/// `step`, kills the game, and checks what the next start grants.
void KillThePurchase(IAPProductID id, int step) {
    OfferGame game;
    game.Game.FirstStart("offers");
    if (kInfiniteGiftProducts.Contains(id)) {
        return KillTheInfiniteGiftPurchase(game, id, step);
    }
    // The infinite gifts have returned above, so whatever is not a special pack is one of the
    // weekend's products.
    const bool isWeekend = !kSpecialPackProducts.Contains(id);
    Deal().IsOpen = Pack().IsOpenCakePack = false;
    if (isWeekend) {
        // BeginTime is cleared and the deal opened first; the kind, set and tier are forced
        // afterwards, because opening chooses its own.
        Deal().BeginTime = 0;
        Deal().OpenWeekendGift();
        const bool isLow = kWeekendLowPrice.Contains(id);
        Deal().WeekendGiftType = isLow ? WeekendGiftType::LowPrice : WeekendGiftType::Normal;
        Deal().NormalWeekGiftId = kWeekendNormalSet2.Contains(id) ? 2 : 1;
        // The last two digits of a weekend product's number are its tier within its range.
        const int tier = ToInt(id) % 100;
        (isLow ? Deal().LowPriceGiftLevel : Deal().NormalGiftLevel) = tier;
    } else {
        Pack().OpenSpecialPack();
        // The special packs are numbered from 501, so 501 gives level 1 and 505 level 5.
        Pack().CakeLevel = ToInt(id) - 500;
    }
    DataManager::SaveUserData();
    // Weekend SKUs are shared between sets and levels, so they are bound again after the record
    // has its final values. Before that the store might not know this product.
    IAPManager::Instance().UpdateOfferConfig();
    ASSERT_TRUE(IAPManager::Instance().GetProduct(id)) << ToInt(id) << " holds its SKU";
    PayThenKill(game.Game, id, step, [&] {
        if (isWeekend) {
            EXPECT_FALSE(Deal().IsOpen) << ToInt(id) << " ends its deal";
            EXPECT_FALSE(Pack().IsPurchased) << ToInt(id);
        } else {
            EXPECT_TRUE(Pack().IsPurchased && !Pack().IsOpenCakePack) << ToInt(id);
            // The deal from the first start has to stay as it was, begun and closed. A reset
            // record would show a begin of 0.
            EXPECT_TRUE(Deal().BeginTime != 0 && !Deal().IsOpen) << ToInt(id) << " leaves the weekend deal be";
        }
    });
}

// The position in this list is part of each test's number, so adding a product in the middle
// renumbers the tests after it.
std::vector<IAPProductID> EveryProduct() {
    std::vector<IAPProductID> ids;
    for (const ProductRange range :
         {kWeekendNormalSet1, kWeekendNormalSet2, kWeekendLowPrice, kSpecialPackProducts, kInfiniteGiftProducts}) {
        for (int at = 0; at < range.Count; ++at) {
            ids.push_back(range[at]);
        }
    }
    return ids;
}

// One number carries both the product and the step, five steps to a product.
class KilledOfferPurchase : public testing::TestWithParam<int> {};

TEST_P(KilledOfferPurchase, IsGrantedOnceAndMarksOnlyItsOwnRecord) {
    // Dividing by 5 gives the product and the remainder gives the step. For example 17 is product
    // 3, WeekendNormalGift1_4, with the disk taking two files before it refuses.
    KillThePurchase(EveryProduct()[GetParam() / 5], GetParam() % 5);
}

// The range leaves out its end, so the last number is the last product at step 4. The count comes
// from the list itself, and a new product in one of the ranges gets its five runs by itself.
INSTANTIATE_TEST_SUITE_P(EveryProductAtEachStep, KilledOfferPurchase,
                         testing::Range(0, static_cast<int>(EveryProduct().size()) * 5));

}  // namespace
}  // namespace Game
