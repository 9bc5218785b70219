/*
 * Checks a record of which time windows have run and which rewards were paid in each, keyed by the
 * second a window begins. Run and Pay answer true the first time and change the ledger; HasRun,
 * HasPaid and HasRunBetween only ask. ReadBack takes a ledger through its saved form, so that the
 * same rules can be checked on a loaded one. The ledger keeps a limited number of windows, and
 * those it lets go count as done.
 */
#include <gtest/gtest.h>

#include "app/time/WindowLedger.h"
#include "engine/core/JsonData.h"
#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"

namespace Game {
namespace {

constexpr int64_t kDay = 86400;
/// 2026-12-29 00:00 UTC.
constexpr int64_t kMidnight = 1798502400;
constexpr int kPot = 0;
constexpr int kTask = 3;

WindowLedger ReadBack(const WindowLedger& ledger) {
    WindowLedger read;
    // If the saved text did not parse, value() would throw here instead of giving a ledger that
    // looks empty.
    const JsonData saved = JsonData::Parse(ZDEncoder::ToJson(ledger)).value();
    read.InitWithCoder(ZDDecoder(saved));
    return read;
}

TEST(WindowLedger, AWindowRunsOnceAndEachRewardIsPaidOnceInIt) {
    WindowLedger ledger;
    EXPECT_FALSE(ledger.HasRun(kMidnight));
    EXPECT_TRUE(ledger.Run(kMidnight));
    EXPECT_FALSE(ledger.Run(kMidnight));
    EXPECT_TRUE(ledger.Pay(kMidnight, kPot));
    EXPECT_FALSE(ledger.Pay(kMidnight, kPot));
    EXPECT_TRUE(ledger.Pay(kMidnight, kTask));
    // The day before and the day after are windows of their own, whichever the clock reached first.
    EXPECT_TRUE(ledger.Run(kMidnight + kDay));
    EXPECT_FALSE(ledger.HasPaid(kMidnight + kDay, kPot));
    // Paying needs no run first, and an earlier window is still accepted after a later one.
    EXPECT_TRUE(ledger.Pay(kMidnight - kDay, kPot));
    EXPECT_FALSE(ledger.HasRun(kMidnight - kDay));
    EXPECT_EQ(ledger.Newest(), kMidnight + kDay);
    EXPECT_EQ(ledger.Runs(), (std::vector<int64_t>{kMidnight, kMidnight + kDay})) << "the day only paid in is not run";
    // A day of another zone, which begins hours from these, holds a moment that one of them has run.
    constexpr int64_t kHour = 3600;
    // The span holds kMidnight, 11 hours in. Both ends of a span count, so one of a single second
    // can still find a window.
    EXPECT_TRUE(ledger.HasRunBetween(kMidnight - 11 * kHour, kMidnight + 13 * kHour));
    EXPECT_TRUE(ledger.HasRunBetween(kMidnight + kDay, kMidnight + kDay));
    EXPECT_FALSE(ledger.HasRunBetween(kMidnight - kDay, kMidnight - 1)) << "paid in, not run";
    EXPECT_FALSE(ledger.HasRunBetween(kMidnight + kDay + 1, kMidnight + 3 * kDay));
}

TEST(WindowLedger, WhatWasRunAndPaidIsReadBackAndAnOldRecordHasNone) {
    WindowLedger ledger;
    ledger.Run(kMidnight);
    ledger.Pay(kMidnight, kPot);
    ledger.Pay(kMidnight + kDay, kTask);
    const WindowLedger read = ReadBack(ledger);
    EXPECT_TRUE(read.HasRun(kMidnight));
    EXPECT_TRUE(read.HasPaid(kMidnight, kPot));
    EXPECT_FALSE(read.HasPaid(kMidnight, kTask));
    EXPECT_FALSE(read.HasRun(kMidnight + kDay));
    EXPECT_TRUE(read.HasPaid(kMidnight + kDay, kTask));

    WindowLedger old;
    const JsonData empty = JsonData::Parse("{}").value();
    old.InitWithCoder(ZDDecoder(empty));
    EXPECT_TRUE(old.IsEmpty());
    EXPECT_TRUE(old.Run(kMidnight));
}

TEST(WindowLedger, AWindowLetGoCountsAsRunAndPaidSoThatForgettingOpensNothing) {
    WindowLedger ledger;
    const auto day = [](size_t index) { return kMidnight + static_cast<int64_t>(index) * kDay; };
    // The bound is inclusive, so Kept + 1 windows are run and the oldest, day(0), is let go.
    for (size_t index = 0; index <= WindowLedger::Kept; ++index) {
        ASSERT_TRUE(ledger.Run(day(index)));
    }
    for (const WindowLedger& each : {ledger, ReadBack(ledger)}) {
        EXPECT_TRUE(each.HasRun(day(0)));
        // No pot was ever paid for day(0); true here means that it can no longer be claimed.
        EXPECT_TRUE(each.HasPaid(day(0), kPot));
        EXPECT_TRUE(each.HasPaid(kMidnight - kDay, kTask));
        EXPECT_FALSE(each.HasPaid(day(1), kPot));
        EXPECT_FALSE(each.HasRun(day(WindowLedger::Kept + 1)));
    }
    // A window older than all that are kept, asked for the first time, is one of those let go.
    EXPECT_FALSE(ledger.Pay(kMidnight - 30 * kDay, kPot));
    // The refused payment pushed nothing out: day(1), the oldest window kept, can still be paid.
    EXPECT_TRUE(ledger.Pay(day(1), kPot));
}

}  // namespace
}  // namespace Game
