// What the player does over each timed thing of the clock walks: the save that a walk starts from and the thing's own
// plays between the moves.
#include "playtest/soak/ClockSweepWalks.h"

#include <algorithm>

#include "economy/offers/coupon/CouponData.h"
#include "economy/offers/special/SpecialOfferData.h"
#include "economy/offers/weekend/WeekendGiftData.h"
#include "engine/core/Strings.h"
#include "events/activity/ActivityMergeData.h"
#include "events/race/RaceHome.h"
#include "events/race/RaceModule.h"

namespace Playtest::ClockWalks {
namespace {

/// A level won by taps from the home screen, which feeds whatever counts the home side's levels.
constexpr const char* kWinALevel =
    "level enter\nlevel guide\nlevel meet goals\nlevel moves 4\nlevel move\nuntil node SkipBonusMoves\n"
    "tap SkipBonusMoves\nuntil view GameSuccessView\ntap 540 200\nwait 3\n";

/// The day's dungeon climbed from its button: the start popup, the search, the seven levels (by the quest's own
/// level hooks) and the pot claimed from the prize popup at the next start.
constexpr const char* kClimbTheDungeon =
    "tap DungeonQuestButton\nuntil view DungeonQuestStartView\nwait 1\ntap DungeonQuestStartView/Container/PlayBtn\n"
    "until view DungeonQuestMatchingView\nwait 4\ntap 540 1520\nuntil view DungeonQuestView\nwait 2\nback\nwait 1\n"
    "event dungeon levels 7\nrestart\nuntil scene Room\nuntil view DungeonQuestGetRewardView\nwait 2\ntap 540 1580\n"
    "wait 3\n";

/// The hairy orders' order served on the board, where one is on the bar: its round started from the start view or the
/// order's card, two wool baskets (which the orders pay while the round runs) merged into the kitten, the order
/// finished and its gift view closed.
constexpr const char* kServeTheHairyOrder =
    "merge enter\nwait 2\ntap HairyStartView|OrderItem_Hairy/StartBtn\nwait 2\ntap ReturnHome\nuntil scene Room\n"
    "wait 2\nmerge put 30 102303\nmerge put 31 102303\nmerge enter\nwait 2\nmerge drag 30 31\nwait 2\n"
    "tap OrderItem_Hairy/Finish\nuntil view HairyGiftView\nwait 3\ntap 540 400\nwait 2\n";

/// The lucky wheel turned once from its button on the home screen, where it is awake: a video watched, the prize
/// collected, the gift box of a fifth spin opened and collected (the taps fall on the wheel where there is none), and
/// the wheel closed. A wheel at rest, or a day's spins used up, shows no prize: the play is not offered.
constexpr const char* kSpinTheWheel =
    "tap TurntableButton\nuntil view TurntableView\nwait 2\ntap Turntable/Container/WatchAD/WatchBtn\nwait 8\n"
    "until view RewardsView\nwait 2\ntap 540 960\nwait 3\ntap 540 960\nwait 2\ntap 540 960\nwait 3\n"
    "tap Turntable/Container/Close\nwait 2\n";

/// The weekend deal and the special pack, whichever runs out first.
std::optional<double> OffersEnd() {
    std::optional<double> end;
    const auto earlier = [&end](bool open, int64_t at) {
        if (open && at > 0) {
            end = std::min(end.value_or(double(at)), double(at));
        }
    };
    earlier(Game::SpecialOfferData::Current().IsOpenCakePack, Game::SpecialOfferData::Current().CakeFinishTime);
    earlier(Game::WeekendGiftData::Current().IsOpen, Game::WeekendGiftData::Current().EndTime);
    return end;
}

/// The race ends its run once the device's clock is more than ten seconds before the race's opening, as its rules ask.
std::optional<double> RaceBegins() {
    const Game::RaceModule& race = Game::RaceHome::Race();
    return race.IsOpen() && race.GetBeginDate() > 0 ? std::optional<double>(double(race.GetBeginDate() - 10))
                                                    : std::nullopt;
}

/// The activity board's week ends at its end on the device's clock, as its rules read its expiry: a clock ahead past
/// it ends the week, and pays what the board still owes, though the servers' week runs on.
std::optional<double> ActivityEnd() {
    const Game::ActivityMergeData* open = Game::ActivityMergeData::Open();
    return open && open->EndTime > 0 ? std::optional<double>(double(open->EndTime)) : std::nullopt;
}

std::optional<double> CouponEnd() {
    const Game::CouponData& coupon = Game::CouponData::Current();
    return coupon.IsOpen && coupon.EndTime > 0 ? std::optional<double>(double(coupon.EndTime)) : std::nullopt;
}

const std::map<std::string, WalkPlay>& WalkPlays() {
    static const std::map<std::string, WalkPlay> plays = {
        {"dungeon",
         {std::nullopt,
          "event dungeon levels 5\nrestart\nuntil scene Room\nwait 4\nguide through\nwait 2\nrestart\nuntil scene "
          "Room\n"
          "until view DungeonQuestGetRewardView\nwait 2\ntap 540 1580\nwait 3\n",
          {kClimbTheDungeon, kWinALevel}}},
        // Thursday's first order, served from the start view that the board opens with.
        {"hairy", {"", kServeTheHairyOrder, {kServeTheHairyOrder}}},
        {"offers", {std::nullopt, "", {kWinALevel}, &OffersEnd}},
        {"coupon", {std::nullopt, "", {kWinALevel}, &CouponEnd}},
        {"activity", {std::nullopt, "", {kWinALevel}, &ActivityEnd}},
        {"race", {std::nullopt, "", {kWinALevel}, nullptr, &RaceBegins}},
        // A level won, as for the other things of the home screen, and a spin of the wheel.
        {"luckyspin", {std::nullopt, "", {kWinALevel, kSpinTheWheel}}},
    };
    return plays;
}

}  // namespace

std::string Trimmed(std::string_view text) {
    return std::string(Strings::Trim(text));
}

const WalkPlay& PlayOf(const std::string& thing) {
    static const WalkPlay none{std::nullopt, "", {kWinALevel}};
    // Lives, energy and the day's figures are no round of their own to play: their walks move the clocks only.
    static const WalkPlay still{std::nullopt, "", {}};
    if (thing == "lives" || thing == "energy" || thing == "daily") {
        return still;
    }
    const auto found = WalkPlays().find(thing);
    return found == WalkPlays().end() ? none : found->second;
}

const Thing& ThingNamed(const std::string& name) {
    for (const Thing& thing : AllThings()) {
        if (thing.Name == name) {
            return thing;
        }
    }
    throw std::runtime_error("the clock sweep knows no thing " + name);
}

}  // namespace Playtest::ClockWalks
