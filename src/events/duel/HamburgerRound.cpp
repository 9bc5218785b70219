/*
 * Plays out one round of the duel, in which two sides collect hamburgers towards a goal. The
 * player's count grows through AddHamburgerNum; the simulated opponent wins its hamburgers level
 * by level, either caught up by the servers' time in CheckLevelProgress or played beside the
 * player's levels in LevelEnded. Both of these seed the draws from saved state, pass each level to
 * doLevelEnded and reach Finish at the goal, which caps the count and reports the end.
 * HamburgerRound keeps the sides by place, the player first and the opponent second, and leaves
 * saving to HamburgerModule, which saves after passing a call on.
 */
#include "events/duel/HamburgerRound.h"

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/ProfileData.h"
#include "app/data/UserData.h"
#include "app/time/TimeUtil.h"
#include "app/time/UtcTimeUtil.h"
#include "engine/core/Random.h"
#include "events/duel/HamburgerConf.h"
#include "events/duel/HamburgerModule.h"
#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"
#include "framework/runtime/ZDEventCenter.h"
#include "home/avatars/PlayerAvatarHelper.h"

namespace Game {
namespace {

// Draw indexes these lists and the constructor takes their first entries, so an empty one has to
// stop the build.
static_assert(!PlayerAvatarHelper::AvatarPathList.empty() && !PlayerAvatarHelper::FramePathList.empty(),
              "a duel opponent needs a face and a frame to draw from");

std::string Draw(const auto& list) {
    return list[Random::Rules().Index(list.size())];
}

}  // namespace

// ---- One side.

HamburgerPlayer::HamburgerPlayer(int roundID, PlayerType playerType)
    : RoundId(roundID),
      Type(playerType),
      AvatarID(PlayerAvatarHelper::AvatarPathList.front()),
      FrameID(PlayerAvatarHelper::FramePathList.front()) {
    // Only the opponent's face and frame are drawn. The player keeps the first entries as
    // placeholders, since the getters read the player's own from the profile.
    if (playerType == PlayerType::NPC) {
        AvatarID = Draw(PlayerAvatarHelper::AvatarPathList);
        FrameID = Draw(PlayerAvatarHelper::FramePathList);
    }
}

std::string HamburgerPlayer::GetAvatarID() const {
    // Read from the profile at each call, so a change of avatar during a round shows at once; the
    // stored one serves the opponent alone.
    return Type == PlayerType::You ? DataManager::CurrentUser().GetProfileData().GetPlayerAvatar() : AvatarID;
}

std::string HamburgerPlayer::GetFrameID() const {
    return Type == PlayerType::You ? DataManager::CurrentUser().GetProfileData().GetPlayerFrame() : FrameID;
}

bool HamburgerPlayer::IsEarly(int goal) const {
    // Early means below 35 percent of the goal: of 20, a count of 6 is 0.30 and early, 8 is 0.40
    // and not. A goal below 1 is never early, which also keeps the division from a zero.
    return goal >= 1 && static_cast<float>(HamburgerNum) / static_cast<float>(goal) < 0.35F;
}

void HamburgerPlayer::Finish(int goal) {
    // The flag and the count are set before the event and the report, because the report compares
    // the counts of both sides. The count is cut to the goal: 18 plus 5 of 20 ends as 20. The side
    // must belong to the current module's round, since the report is made through that module.
    IsFinished = true;
    HamburgerNum = goal;
    ZDEventCenter::Instance().PostEvent(kMergeHamburgerSplashOrder);
    HamburgerModule::Current().TAHamburgerRoundEnd();
}

bool HamburgerPlayer::AddHamburgerNum(int hamburgerNum, int goalHamburgerNum) {
    if (Type == PlayerType::NPC) {
        return false;
    }
    // True means that the player has finished, whether now or before; later hamburgers are not
    // counted.
    if (IsFinished) {
        return true;
    }
    HamburgerNum += hamburgerNum;
    // A goal of 0, as the empty round gives, would be reached at once. The module's Live() keeps
    // such a round from getting here.
    if (HamburgerNum < goalHamburgerNum) {
        return false;
    }
    Finish(goalHamburgerNum);
    return true;
}

void HamburgerPlayer::SeedLevels(int64_t device) const {
    // By what the opponent holds and the servers' time of its last turn, which no move of the device's clock changes;
    // the device's time of its last timed turn only where the turn reads it.
    constexpr uint64_t kSpread = 0x9E3779B97F4A7C15ULL;
    // Starting from the round's number gives two rounds with equal counts different seeds. Each
    // part is mixed in and multiplied in turn, so the order of the parts matters, and unsigned
    // arithmetic makes the overflow a defined wrap. Equal state gives equal draws, so loading a
    // save again and repeating a turn does not change its outcome.
    auto seed = static_cast<uint64_t>(RoundId);
    for (const int64_t part :
         {static_cast<int64_t>(HamburgerNum), static_cast<int64_t>(MissLevelNum), LevelEndedTime, device}) {
        seed = (seed ^ static_cast<uint64_t>(part)) * kSpread;
    }
    HamburgerAIHelp::Levels().Seed(seed);
}

bool HamburgerPlayer::CheckLevelProgress(int goalHamburgerNum) {
    if (IsFinished || Type == PlayerType::You) {
        return false;
    }
    // No device time goes in, as this path does not decide anything by it. The seed must be taken
    // before LevelEndedTime is moved below, since that time is part of it.
    SeedLevels(0);
    const int due = HamburgerAIHelp::GetLevelNumFromEndedTime(LevelEndedTime, Ability, IsEarly(goalHamburgerNum));
    Log::Info("CheckLevelProgress autoLevelNum: {}", due);
    if (due < 1) {
        // With nothing due the time of the last turn is left alone, so waiting adds up over
        // several checks. Only a time of 0, meaning not yet started, is set to the present once
        // the servers' time is known.
        if (const std::optional<int64_t> now = HamburgerAIHelp::ServersNow(); LevelEndedTime == 0 && now) {
            LevelEndedTime = *now;
        }
        return false;
    }
    // Reading the value without a test rests on levels being due only while the servers' time is
    // known. The time is moved before the levels are played, so the same stretch cannot be paid
    // for twice.
    LevelEndedTime = *HamburgerAIHelp::ServersNow();
    LevelEndedTimeLocal = TimeUtil::Now();
    const int failRate = HamburgerAIHelp::GetLevelFailRate(Ability);
    bool paid = false;
    // Reaching the goal stops the loop and drops the levels left: with 5 due and the goal reached
    // on the third, two are not played.
    for (int level = 0; level < due; ++level) {
        const bool failed = HamburgerAIHelp::Draw(failRate);
        if (doLevelEnded(failed, goalHamburgerNum)) {
            paid = true;
            if (IsFinished) {
                return true;
            }
        }
    }
    return paid;
}

bool HamburgerPlayer::LevelEnded(bool /*isFailed*/, int goalHamburgerNum, bool ignoreTimeCheck) {
    // The player's result is not used; the opponent wins or fails by its own draws. The turn first
    // catches up the levels due by the servers' time and then plays one more beside the player's,
    // with a chance to make up for missed ones.
    if (IsFinished || Type == PlayerType::You) {
        return false;
    }
    // This turn does read the device's time of the last one, further down, so that time is part of
    // the seed.
    SeedLevels(LevelEndedTimeLocal);
    const int due = HamburgerAIHelp::GetLevelNumFromEndedTime(LevelEndedTime, Ability, IsEarly(goalHamburgerNum));
    if (const std::optional<int64_t> now = HamburgerAIHelp::ServersNow()) {
        // Moved to the present even when no level was due, unlike in CheckLevelProgress: a turn
        // starts the waiting time anew.
        LevelEndedTime = *now;
    }
    const int failRate = HamburgerAIHelp::GetLevelFailRate(Ability);
    bool paid = false;
    // One level; true when it paid and the opponent has now finished.
    const auto play = [&] {
        // A draw is made for each level. The result of doLevelEnded says only whether it paid, so
        // IsFinished is asked separately to decide whether to stop.
        const bool failed = HamburgerAIHelp::Draw(failRate);
        Log::Info("LevelEnded isFailed: {}", failed);
        if (doLevelEnded(failed, goalHamburgerNum)) {
            paid = true;
            return IsFinished;
        }
        return false;
    };
    for (int level = 0; level < due; ++level) {
        if (play()) {
            return true;
        }
    }
    // A device clock that stands before the last turn gives no extra level; the catch-up above
    // still counts. A stored time of 0 means that no turn was timed yet, and ignoreTimeCheck skips
    // the test.
    if (!ignoreTimeCheck && LevelEndedTimeLocal != 0 && TimeUtil::Now() < LevelEndedTimeLocal) {
        return paid;
    }
    LevelEndedTimeLocal = TimeUtil::Now();
    // A missed level is not played now but counted, to be tried again on a later turn that is not
    // missed.
    if (HamburgerAIHelp::Draw(HamburgerAIHelp::GetLevelMissRate(Ability))) {
        ++MissLevelNum;
        return paid;
    }
    if (play()) {
        return true;
    }
    const int makeUp = HamburgerAIHelp::GetLevelConsecutiveRate(Ability);
    // Each missed level gets one chance, and its count is used up whether or not it is played or
    // won: with 2 missed there are two draws, and the count ends at 0. If the goal is reached on
    // the way, the turn ends there with the rest still counted.
    while (MissLevelNum >= 1) {
        if (HamburgerAIHelp::Draw(makeUp) && play()) {
            return true;
        }
        --MissLevelNum;
    }
    Log::Info("Npc Result:{}", paid);
    return paid;
}

bool HamburgerPlayer::doLevelEnded(bool isFailed, int goalHamburgerNum) {
    // True means paid or already finished, false a failed level. A caller that needs to know
    // whether the goal is reached must ask IsFinished.
    if (IsFinished) {
        return true;
    }
    if (isFailed) {
        return false;
    }
    const int gained = HamburgerAIHelp::GetHamburgerNumByLevelNum(1, Ability);
    Log::Info("doLevelEnded getHamburgerNum: {}", gained);
    HamburgerNum += gained;
    if (HamburgerNum >= goalHamburgerNum) {
        Finish(goalHamburgerNum);
    }
    return true;
}

void HamburgerPlayer::GmSetLevelEndTime(int64_t time) {
    // Puts the last turn back by `time` from the device's present, and does nothing where that
    // would fall below zero.
    if (TimeUtil::Now() >= time) {
        LevelEndedTime = TimeUtil::Now() - time;
    }
}

void HamburgerPlayer::GMAddHamburgerNum(int num, int goalHamburgerNum) {
    if (IsFinished) {
        return;
    }
    HamburgerNum += num;
    // Like Finish in its flag, cap and event, but it reports no end of round, so neither analytics
    // nor the weekly mission hears of it. It works for either side.
    if (HamburgerNum >= goalHamburgerNum) {
        IsFinished = true;
        HamburgerNum = goalHamburgerNum;
        ZDEventCenter::Instance().PostEvent(kMergeHamburgerSplashOrder);
    }
}

void HamburgerPlayer::GMSplashLevelByTime(int minute) {
    constexpr int64_t kMinute = 60;
    if (!IsFinished) {
        // A value of 30 puts the last turn 1800 seconds back, so the next check finds that much
        // time to catch up.
        LevelEndedTime = UtcTimeUtil::Now() - kMinute * minute;
    }
}

void HamburgerPlayer::SplashEndTime() {
    // Without the servers' time this is 0, which CheckLevelProgress takes as not started and fills
    // in once the time is known. Time passed before this call is dropped on both clocks.
    LevelEndedTime = HamburgerAIHelp::ServersNow().value_or(0);
    LevelEndedTimeLocal = TimeUtil::Now();
}

void HamburgerPlayer::EncodeWithCoder(ZDEncoder& coder) const {
    coder.Encode(CoderKeyRoundId, RoundId);
    coder.Encode(CoderKeyPlayerType, static_cast<int>(Type));
    // An empty name is left out of the save rather than written as an empty string.
    if (!AvatarID.empty()) {
        coder.Encode(CoderKeyAvatarID, AvatarID);
    }
    if (!FrameID.empty()) {
        coder.Encode(CoderKeyFrameID, FrameID);
    }
    coder.Encode(CoderKeyIsFinished, IsFinished);
    coder.Encode(CoderKeyHamburgerNum, HamburgerNum);
    coder.Encode(CoderKeyHamburgerDisplayAlert, HamburgerDisplayAlert);
    coder.Encode(CoderKeyAbility, static_cast<int>(Ability));
    coder.Encode(CoderKeyLevelEndedTime, LevelEndedTime);
    coder.Encode(CoderKeyLevelEndedTimeLocal, LevelEndedTimeLocal);
    coder.Encode(CoderKeyMissLevelNum, MissLevelNum);
}

void HamburgerPlayer::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode(CoderKeyRoundId, RoundId);
    auto type = static_cast<int>(Type);
    decoder.Decode(CoderKeyPlayerType, type);
    // Any number other than the opponent's reads as the player, so a damaged value cannot give a
    // type outside the two.
    Type = type == static_cast<int>(PlayerType::NPC) ? PlayerType::NPC : PlayerType::You;
    decoder.Decode(CoderKeyAvatarID, AvatarID);
    decoder.Decode(CoderKeyFrameID, FrameID);
    decoder.Decode(CoderKeyIsFinished, IsFinished);
    decoder.Decode(CoderKeyHamburgerNum, HamburgerNum);
    decoder.Decode(CoderKeyHamburgerDisplayAlert, HamburgerDisplayAlert);
    auto ability = static_cast<int>(Ability);
    decoder.Decode(CoderKeyAbility, ability);
    // A class that the table has no entries for plays as the middle one.
    Ability = ability >= 0 && ability < static_cast<int>(HamburgerConf::kAbilities)
                  ? static_cast<HamburgerPlayerAbility>(ability)
                  : HamburgerPlayerAbility::Good;
    decoder.Decode(CoderKeyLevelEndedTime, LevelEndedTime);
    decoder.Decode(CoderKeyLevelEndedTimeLocal, LevelEndedTimeLocal);
    decoder.Decode(CoderKeyMissLevelNum, MissLevelNum);
}

// ---- The round.

HamburgerRound::HamburgerRound(int rounId, int loseNum) : RoundId(rounId) {
    Log::Info("New Round!!!! RoundId:{}", rounId);
    InitPlayers(loseNum);
}

// The empty round of a week without rounds holds both sides too, its opponent drawn like any other; it still counts
// as no round.
void HamburgerRound::InitPlayers(int loseNum) {
    // The order is fixed: the player goes in first and the opponent second, and the getters below
    // find them by place, not by type. The reference to the first side is used up at once because
    // adding the second may move it in memory.
    std::vector<HamburgerPlayer>& players = HamburgerPlayers.emplace();
    players.emplace_back(RoundId, PlayerType::You).SynAlert();
    // The opponent's class depends on the round and on how often the player has lost it, which is
    // why the module passes the losses on.
    const HamburgerPlayerAbility ability = HamburgerAIHelp::CreatePlayerAbility(RoundId, loseNum);
    HamburgerPlayer& opponent = players.emplace_back(RoundId, PlayerType::NPC);
    // Both sides start synced, so that a new round has no change waiting to be shown.
    opponent.SynAlert();
    opponent.SetAbility(ability);
}

const HamburgerPlayer* HamburgerRound::GetHamburgerPlayerYou() const {
    return HamburgerPlayers && !HamburgerPlayers->empty() ? &HamburgerPlayers->front() : nullptr;
}

const HamburgerPlayer* HamburgerRound::GetHamburgerPlayerNPC() const {
    // A list with fewer than two entries has no opponent, and the callers then fall back to their
    // defaults.
    return HamburgerPlayers && HamburgerPlayers->size() >= 2 ? &(*HamburgerPlayers)[1] : nullptr;
}

HamburgerPlayer* HamburgerRound::GetHamburgerPlayerYou() {
    // as_const picks the const getter; without it this one would call itself without end. Casting
    // the const away is allowed because the round is not const here.
    return const_cast<HamburgerPlayer*>(std::as_const(*this).GetHamburgerPlayerYou());
}

HamburgerPlayer* HamburgerRound::GetHamburgerPlayerNPC() {
    return const_cast<HamburgerPlayer*>(std::as_const(*this).GetHamburgerPlayerNPC());
}

bool HamburgerRound::IsWin() const {
    const HamburgerPlayer* you = GetHamburgerPlayerYou();
    return you && you->GetIsFinished();
}

bool HamburgerRound::IsLose() const {
    const HamburgerPlayer* npc = GetHamburgerPlayerNPC();
    return npc && npc->GetIsFinished();
}

int HamburgerRound::GetHamburgeGoalNum() const {
    // The table is asked from round 1 up only; the empty round has a goal of 0.
    return RoundId < 1 ? 0 : HamburgerHelper::GetHamburgerGoalNum(RoundId);
}

int HamburgerRound::GetPlayerRanking() const {
    // A tie goes to the player: 5 against 5 ranks 1, 4 against 5 ranks 2.
    return GetPlayerHamburgerNum() < GetNPCHamburgerNum() ? 2 : 1;
}

int HamburgerRound::GetPlayerHamburgerNum() const {
    const HamburgerPlayer* you = GetHamburgerPlayerYou();
    return you ? you->GetHamburgerNum() : 0;
}

int HamburgerRound::GetNPCHamburgerNum() const {
    const HamburgerPlayer* npc = GetHamburgerPlayerNPC();
    return npc ? npc->GetHamburgerNum() : 0;
}

int HamburgerRound::GetPlayerHamburgerDisplayAlert() const {
    const HamburgerPlayer* you = GetHamburgerPlayerYou();
    return you ? you->GetHamburgerDisplayAlert() : 0;
}

int HamburgerRound::GetNPCHamburgerDisplayAlert() const {
    const HamburgerPlayer* npc = GetHamburgerPlayerNPC();
    return npc ? npc->GetHamburgerDisplayAlert() : 0;
}

bool HamburgerRound::PlayerIsSynedAlert() const {
    const HamburgerPlayer* you = GetHamburgerPlayerYou();
    // A missing side counts as synced, so nothing waits for an alert that cannot come.
    return !you || you->isSynedAlert();
}

bool HamburgerRound::NPCIsSynedAlert() const {
    const HamburgerPlayer* npc = GetHamburgerPlayerNPC();
    return !npc || npc->isSynedAlert();
}

void HamburgerRound::SynAlert() {
    PlayerSynAlert();
    NPCSynAlert();
}

void HamburgerRound::PlayerSynAlert() {
    if (HamburgerPlayer* you = GetHamburgerPlayerYou()) {
        you->SynAlert();
    }
}

void HamburgerRound::NPCSynAlert() {
    if (HamburgerPlayer* npc = GetHamburgerPlayerNPC()) {
        npc->SynAlert();
    }
}

bool HamburgerRound::HasNewPlayerFinishedAlert() const {
    if (!HamburgerPlayers) {
        return false;
    }
    return std::ranges::any_of(*HamburgerPlayers, [](const HamburgerPlayer& player) {
        // Looks for a side whose finish has not been shown yet; syncing that side's alert clears
        // it.
        return player.GetIsFinished() && !player.isSynedAlert();
    });
}

std::string HamburgerRound::GetPlayerAvatarID() const {
    const HamburgerPlayer* you = GetHamburgerPlayerYou();
    return you ? you->GetAvatarID() : std::string();
}

std::string HamburgerRound::GetPlayerFrameID() const {
    const HamburgerPlayer* you = GetHamburgerPlayerYou();
    return you ? you->GetFrameID() : std::string();
}

std::string HamburgerRound::GetNPCAvatarID() const {
    const HamburgerPlayer* npc = GetHamburgerPlayerNPC();
    return npc ? npc->GetAvatarID() : std::string();
}

std::string HamburgerRound::GetNPCFrameID() const {
    const HamburgerPlayer* npc = GetHamburgerPlayerNPC();
    return npc ? npc->GetFrameID() : std::string();
}

HamburgerPlayerAbility HamburgerRound::GetAIAbility() const {
    const HamburgerPlayer* npc = GetHamburgerPlayerNPC();
    return npc ? npc->GetAbility() : HamburgerPlayerAbility::Good;
}

int HamburgerRound::GetAIMissNum() const {
    const HamburgerPlayer* npc = GetHamburgerPlayerNPC();
    return npc ? npc->GetHamburgerMissNum() : 0;
}

bool HamburgerRound::PlayerAddHamburgerNum(int hamburgerNum) {
    HamburgerPlayer* you = GetHamburgerPlayerYou();
    // True once the player has reached the goal. The goal is looked up at each call and is not
    // part of the save.
    return you && you->AddHamburgerNum(hamburgerNum, GetHamburgeGoalNum());
}

void HamburgerRound::LevelEnded(bool isFailed, bool ignoreTimeCheck) {
    Log::Info("LevelEnded");
    // A finished round gives the opponent no more turns, so its count stays as it was at the end.
    if (IsFinished()) {
        Log::Info("IsFinished");
        return;
    }
    if (HamburgerPlayer* npc = GetHamburgerPlayerNPC()) {
        npc->LevelEnded(isFailed, GetHamburgeGoalNum(), ignoreTimeCheck);
    }
}

void HamburgerRound::CheckLevelProgress() {
    // The opponent's result is not passed on; the module reads the new count through the queries.
    if (HamburgerPlayer* npc = GetHamburgerPlayerNPC(); npc && !IsFinished()) {
        npc->CheckLevelProgress(GetHamburgeGoalNum());
    }
}

void HamburgerRound::SplashNpcEndTime() {
    // After the end the times are left alone, as no further level will be counted from them.
    if (HamburgerPlayer* npc = GetHamburgerPlayerNPC(); npc && !IsFinished()) {
        npc->SplashEndTime();
    }
}

void HamburgerRound::EncodeWithCoder(ZDEncoder& coder) const {
    coder.Encode(CoderKeyIsClaimedRewards, IsClaimedRewards);
    coder.Encode(CoderKeyRoundId, RoundId);
    // The list is written in its order, which must stay, since a loaded round finds its sides by
    // place.
    if (HamburgerPlayers) {
        coder.Encode(CoderKeyHamburgerPlayers, *HamburgerPlayers);
    }
}

void HamburgerRound::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode(CoderKeyIsClaimedRewards, IsClaimedRewards);
    decoder.Decode(CoderKeyRoundId, RoundId);
    decoder.Decode(CoderKeyHamburgerPlayers, HamburgerPlayers);
}

}  // namespace Game
