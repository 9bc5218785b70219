#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "app/data/DataManager.h"
#include "app/time/WindowLedger.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/PropID.h"

namespace Game {

/// The cases that every pass's season keeps alike, over the pass's own fixture: its `Pass()` and `Round()`,
/// `OpenAt(level)`, `ServerAnswers()`, `kToday` and `kWindowEnd`, the end of the window that holds it. What the passes
/// do their own way the fixture says below.
template <class PassTest>
class PassSeasonCases : public PassTest {
protected:
    /// A new record of the pass, as a new player's.
    virtual void NewRecord() = 0;
    /// Buys the paid track of the open season.
    virtual void BuyTrack() = 0;
    /// Puts the open season at the start of the level, as `OpenAt` does.
    virtual void Reach(int level) = 0;
    /// Reads the record again from what it saves.
    virtual void ReadAgain() = 0;
    static int Gold() { return DataManager::GetBagData().GetPropCount(PropID::Gold); }
    /// What the pass pays beside its tracks: checked once the ended season has paid so much gold ...
    virtual void ExpectTheRestPaid(int /*gold*/) {}
    /// ... and, in a season opened again in the window, once more after the tracks' claims ...
    virtual void ExpectNoOtherClaimPays() {}
    /// ... and after its end: nothing more is owed.
    virtual void ExpectNothingElseOwed() {}

    struct Shift {
        const char* what;
        int64_t back;
    };

    /// A start settles the season on the device's clock before the server has answered; the server then tells the
    /// right time, or the clock is put right, within the same run: the season neither ends nor loses its play, and
    /// still ends at its own end.
    void ExpectAStartWithTheClockSetBackNeverEndsTheSeason(std::initializer_list<Shift> shifts) {
        constexpr int64_t today = PassTest::kToday;
        constexpr int64_t windowEnd = PassTest::kWindowEnd;
        for (const auto& [what, back] : shifts) {
            SCOPED_TRACE(what);
            this->clock.Now = double(today);
            this->OpenAt(12);
            this->Round().ClaimFreeReward(3);

            this->clock.Now = double(today - back);
            this->Pass().TakeBackItsOwnEnd();
            EXPECT_FALSE(this->Pass().CouldPassEnd());

            this->clock.Now = double(today + PassTest::kDay);
            EXPECT_FALSE(this->Pass().CouldPassEnd());
            EXPECT_EQ(this->Pass().GetEndDate(), windowEnd);
            EXPECT_EQ(this->Round().PassLevel, 12);
            EXPECT_EQ(this->Round().ClaimedFreeRewards, std::vector<int>{3});
            EXPECT_FALSE(this->Pass().CouldPassOpen()) << "no second season opens in this window";

            // It still ends at its own end, and that window counts as played.
            this->clock.Now = double(windowEnd + 1);
            EXPECT_TRUE(this->Pass().CouldPassEnd());
            this->Pass().PassEnd();
            EXPECT_EQ(this->Pass().FinishPassEndTimeList, std::vector<int64_t>{windowEnd});
            this->Pass().FinishPassEndTimeList.clear();
        }
    }

    /// A season at the level with the paid track, level 3's free reward claimed, then ended and paid: at its own end,
    /// or, in a record of an earlier version, at an end that a clock set back had moved before its begin, which is then
    /// the end kept among those played. That record has no ledger; reading it seeds one. Back in the window, no season
    /// opens, and one opened all the same pays nothing that the window has paid.
    void ExpectAWindowPaysEachRewardOnce(int level) {
        for (const bool moved : {false, true}) {
            SCOPED_TRACE(moved ? "an earlier version's record with a moved end" : "ended at its own end");
            NewRecord();
            this->clock.Now = double(PassTest::kToday);
            this->OpenAt(level);
            BuyTrack();
            EXPECT_TRUE(this->Pass().ClaimFreeReward(3));
            EXPECT_FALSE(this->Pass().ClaimFreeReward(3)) << "a claim pays once";
            if (moved) {
                this->Round().EndDate = this->Round().BeginDate - 1;
            } else {
                this->clock.Now = double(PassTest::kWindowEnd + 1);
            }
            const int before = Gold();
            this->Pass().PassEnd();
            this->Pass().SettleWithLedger();
            this->Pass().GetAllRewards();
            this->Pass().ClaimAllRewards();
            ExpectTheRestPaid(Gold() - before);
            if (moved) {
                this->Pass().Ledger = WindowLedger();
                ReadAgain();
            }
            const int paid = Gold();

            // The clock back in the season's window, the servers telling that time.
            this->clock.Now = double(PassTest::kToday + PassTest::kDay);
            this->ServerAnswers();
            EXPECT_FALSE(this->Pass().CouldPassOpen()) << "no second season in the window";
            this->Pass().PassOpen();
            Reach(level);
            BuyTrack();
            EXPECT_FALSE(this->Pass().ClaimFreeReward(3));
            EXPECT_FALSE(this->Pass().ClaimPaidReward(7));
            ExpectNoOtherClaimPays();
            this->Pass().PassEnd();
            this->Pass().SettleWithLedger();
            EXPECT_TRUE(this->Pass().GetAllRemainRewards().empty());
            ExpectNothingElseOwed();
            this->Pass().GetAllRewards();
            EXPECT_EQ(Gold(), paid);
        }
    }
};

}  // namespace Game
