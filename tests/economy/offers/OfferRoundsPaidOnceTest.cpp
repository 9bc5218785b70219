// The offers that run in rounds of their own (the coin coupon, the special pack and the energy gift), each opened and
// paid, then taken along a device clock moved back or ahead and put right, online and offline, with the game started
// again after each move. At each start the record's own memory of its round is wound back, as a path that nobody has
// found yet might leave it, and the offer is asked again: no round opens twice in its window, and the coupon's bonus is
// not paid twice in its round. The piggy bank's break is a purchase, never refused: its fills are read back from a
// record of the builds before.
#include <gtest/gtest.h>

#include <map>

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/WorldClock.h"
#include "economy/festival/FestivalTest.h"
#include "economy/offers/coupon/CouponData.h"
#include "economy/offers/energy/EnergyGiftData.h"
#include "economy/offers/special/SpecialOfferData.h"
#include "economy/purchases/CoinRaise.h"
#include "economy/purchases/IAPManager.h"
#include "engine/core/JsonData.h"
#include "events/piggybank/PiggyBankData.h"
#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"
#include "framework/time/ZDDateOnline.h"

namespace Game {
namespace {

using Playtest::Driver;

constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 24 * kHour;
/// Wednesday 6 January 2027, 10:00 on the device, whose zone is UTC: a day that a coupon may open on.
constexpr int64_t kWednesday = 1798624800;
/// A level whose win asks for the special pack.
constexpr int kAskingLevel = 50;

/// What an offer did at one ask: the window, and 0 for a round opened in it or the reward's own number.
using Event = std::pair<int64_t, int>;

struct Offer {
    const char* Name;
    /// Opens a round and pays in it, as the player meets it; what it opened and paid.
    std::function<std::vector<Event>()> First;
    /// The record forgets its round as far as its own fields go, and the offer is asked to open and pay again.
    std::function<std::vector<Event>()> Again;
};

/// A coin purchase as the store's grant raises it: the bonus is paid when the coupon gives a raised product.
bool RaisesACoinPurchase() {
    const CoinRaise& raise = CoinRaise::Instance();
    const IAPProductPtr coins = IAPManager::Instance().GetProduct(IAPProductID::Coins_1);
    if (!coins || raise.PercentOf(IAPProductID::Coins_1) <= 0) {
        return false;
    }
    const bool raised = raise.Raise(coins) != coins;
    CouponData::Current().UseCoupon();
    return raised;
}

std::vector<Event> OpenAndSpendACoupon() {
    std::vector<Event> events;
    CouponData& coupon = CouponData::Current();
    if (coupon.CouldOpenCoupon()) {
        coupon.OpenCoupon();
        events.emplace_back(coupon.Round, 0);
    }
    if (RaisesACoinPurchase()) {
        events.emplace_back(coupon.Round, CouponData::kBonus);
    }
    return events;
}

std::vector<Event> AskForThePack() {
    SpecialOfferData& pack = SpecialOfferData::Current();
    pack.AskFor(kAskingLevel);
    std::vector<Event> events;
    if (pack.StartRound()) {
        events.emplace_back(pack.Round, 0);
        pack.OnBought();
    }
    return events;
}

std::vector<Event> RunOutOfEnergy() {
    EnergyGiftData& gift = EnergyGiftData::Current();
    std::vector<Event> events;
    if (gift.IsCanPopEnergyGiftView()) {
        gift.PopEnergyGiftView();
        if (gift.IsInEnergyGift()) {
            events.emplace_back(gift.Window, 0);
            gift.OnPurchased();
        }
    }
    return events;
}

const std::vector<Offer>& Offers() {
    static const std::vector<Offer> offers = {
        {.Name = "coin coupon",
         .First =
             [] {
                 CouponData::Current() = CouponData();
                 return OpenAndSpendACoupon();
             },
         .Again =
             [] {
                 // Its cooldown and its spending forgotten, and then the round it spent opened again as it stood.
                 CouponData& coupon = CouponData::Current();
                 coupon.IsOpen = coupon.IsUseCoupon = false;
                 coupon.EndTime = 0;
                 std::vector<Event> events = OpenAndSpendACoupon();
                 coupon.IsOpen = true;
                 coupon.IsUseCoupon = false;
                 if (RaisesACoinPurchase()) {
                     events.emplace_back(coupon.Round, CouponData::kBonus);
                 }
                 return events;
             }},
        {.Name = "special pack",
         .First =
             [] {
                 SpecialOfferData::Current() = SpecialOfferData();
                 return AskForThePack();
             },
         // The same win's request made again.
         .Again = &AskForThePack},
        {.Name = "energy gift",
         .First =
             [] {
                 EnergyGiftData::Current() = EnergyGiftData();
                 return RunOutOfEnergy();
             },
         .Again =
             [] {
                 // Its last end forgotten, as a fresh record's.
                 EnergyGiftData::Current().EndDate = 0;
                 return RunOutOfEnergy();
             }},
    };
    return offers;
}

struct ClockPath {
    const char* What;
    /// The device's clock at each start, in seconds ahead of the world's.
    std::vector<int64_t> Aheads;
};

const ClockPath kPaths[] = {
    {"an hour back, put right", {-kHour, 0}},
    {"a day back, put right", {-kDay, 0}},
    {"a week back, a day back, put right", {-7 * kDay, -kDay, 0}},
    {"40 days back, put right", {-40 * kDay, 0}},
    {"a day ahead, put right", {kDay, 0}},
    {"a week ahead, put right", {7 * kDay, 0}},
    {"two hours ahead, an hour ahead, put right", {2 * kHour, kHour, 0}},
};

TEST(OfferRoundsPaidOnce, NoRoundOpensTwiceInItsWindowNorPaysItsBonusTwiceWhateverTheClock) {
    for (const bool online : {true, false}) {
        for (const ClockPath& path : kPaths) {
            for (const Offer& offer : Offers()) {
                SCOPED_TRACE(fmt::format("{}, {}, {}", offer.Name, path.What, online ? "online" : "offline"));
                FestivalGame game(kWednesday);
                game.FirstStart("offers");
                Driver& play = game.Play;
                play.Until("the servers' time", [] { return ZDDateOnline::IsUpdated(); });
                std::map<Event, int> seen;
                for (const Event& event : offer.First()) {
                    ++seen[event];
                }
                ASSERT_FALSE(seen.empty()) << "the round opens the first time";
                DataManager::SaveUserData();
                play.HoldServers(!online);
                for (const int64_t ahead : path.Aheads) {
                    play.DeviceClockBack();
                    if (ahead != 0) {
                        play.MoveDeviceClock(double(ahead));
                    }
                    game.Start();
                    if (online) {
                        play.Until("the servers' time", [] { return ZDDateOnline::IsUpdated(); });
                    }
                    for (const Event& event : offer.Again()) {
                        ++seen[event];
                    }
                    DataManager::SaveUserData();
                }
                for (const auto& [event, times] : seen) {
                    EXPECT_EQ(times, 1) << "window " << event.first << ", " << (event.second == 0 ? "opened" : "paid");
                }
            }
        }
    }
}

// A record of the builds before has no ledger: what it shows has run is entered as it is read, so that the first start
// of this build opens nothing again in it; a record that waits for its round keeps it.
TEST(OfferRoundsPaidOnce, ARecordOfTheBuildsBeforeEntersWhatItShowsWasRunAndPaid) {
    FestivalGame game(kWednesday);
    game.FirstStart("offers");
    const auto readBack = []<typename Record>(const Record& record) {
        const JsonData saved = JsonData::Parse(ZDEncoder::ToJson(record)).value();
        Record read;
        read.InitWithCoder(ZDDecoder(saved));
        return read;
    };

    CouponData coupon;
    coupon.TriggerNum = 2;
    coupon.BeginTime = kWednesday - kDay;
    coupon.EndTime = kWednesday - kHour;
    coupon.IsUseCoupon = true;
    const CouponData readCoupon = readBack(coupon);
    const int64_t week = CouponData::RoundOf(kWednesday);
    EXPECT_TRUE(readCoupon.Ledger.HasRun(week) && readCoupon.Ledger.HasPaid(week, CouponData::kBonus));
    EXPECT_TRUE(readBack(CouponData()).Ledger.IsEmpty()) << "a player who never had a coupon";

    EnergyGiftData gift;
    gift.EndDate = kWednesday - kHour + 60;
    const EnergyGiftData readGift = readBack(gift);
    EXPECT_TRUE(readGift.Ledger.HasRun(EnergyGiftData::HourOf(kWednesday - 2 * kHour + 60)));
    EXPECT_EQ(readGift.Window, EnergyGiftData::HourOf(kWednesday - 2 * kHour + 60));

    SpecialOfferData pack;
    pack.IsOpenCakePack = true;
    pack.CakeFinishTime = kWednesday + kDay;
    EXPECT_TRUE(readBack(pack).Ledger.HasRun(0)) << "a running pack";
    pack.CanOpenActivity = true;
    EXPECT_TRUE(readBack(pack).Ledger.IsEmpty()) << "its request waits, and opens or continues it as it would have";

    PiggyBankData bank;
    bank.PiggyLevel = 3;
    bank.CurBankCoin = 500;
    const PiggyBankData readBank = readBack(bank);
    EXPECT_EQ(readBank.Fill, 2);
    EXPECT_TRUE(readBank.Ledger.HasPaid(0, PiggyBankData::kBreak) && readBank.Ledger.HasPaid(1, PiggyBankData::kBreak));
    EXPECT_FALSE(readBank.Ledger.HasPaid(2, PiggyBankData::kBreak)) << "the fill it is in";
}

// What the player bought is granted whatever the ledger holds: a pack, a gift or a break delivered again pays again,
// and is entered.
TEST(OfferRoundsPaidOnce, APurchaseIsEnteredAndNeverRefused) {
    FestivalGame game(kWednesday);
    game.FirstStart("offers");
    PiggyBankData& bank = PiggyBankData::Current();
    bank.PiggyLevel = 1;
    bank.CurBankCoin = 800;
    bank.StartOrder();
    const int fill = bank.Fill;
    bank.Break();
    EXPECT_TRUE(bank.Ledger.HasPaid(fill, PiggyBankData::kBreak));
    EXPECT_EQ(bank.Fill, fill + 1);
    EXPECT_EQ(bank.PiggyLevel, 2) << "the break moves the bank up, however often";
    bank.Break();
    EXPECT_EQ(bank.PiggyLevel, 3);

    SpecialOfferData& pack = SpecialOfferData::Current();
    pack = SpecialOfferData();
    pack.AskFor(kAskingLevel);
    ASSERT_TRUE(pack.StartRound());
    pack.OnBought();
    pack.OnBought();
    EXPECT_TRUE(pack.IsPurchased && !pack.IsOpenCakePack && pack.Ledger.HasPaid(kAskingLevel, SpecialOfferData::kPack));

    EnergyGiftData& gift = EnergyGiftData::Current();
    gift = EnergyGiftData();
    gift.OpenEnergyGift();
    const int64_t window = gift.Window;
    gift.OnPurchased();
    EXPECT_TRUE(gift.Ledger.HasPaid(window, EnergyGiftData::kPack));
    EXPECT_FALSE(gift.IsInEnergyGift()) << "a purchase ends it";
}

}  // namespace
}  // namespace Game
