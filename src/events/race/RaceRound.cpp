/*
 * Plays one race round between the player and the simulated racers. When the player ends a level,
 * or on a progress check between levels, `RaceRound` gives each unfinished racer a turn in random
 * order and ranks them again if anything changed. In its turn a simulated racer first plays the
 * levels that the elapsed time allows, with chance deciding each result. Levels and rankings move
 * at once, while the display copies keep what was last shown until `SynAlert` or `SynItem` catches
 * them up. The goal comes from the race table, and for the air ship also from the level config in
 * `RaceModule`.
 */
#include "events/race/RaceRound.h"

#include "app/data/DataManager.h"
#include "app/data/ProfileData.h"
#include "app/data/UserData.h"
#include "app/time/TimeUtil.h"
#include "app/time/UtcTimeUtil.h"
#include "events/race/RaceAIHelp.h"
#include "events/race/RaceConf.h"
#include "events/race/RaceModule.h"
#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"
#include "framework/time/ZDDateOnline.h"
#include "framework/util/ZDRandom.h"
#include "home/avatars/PlayerAvatarHelper.h"

namespace Game {

namespace {

template <size_t N>
std::string Draw(const std::array<const char*, N>& keys) {
    // Both bounds are inclusive, hence N - 1 for the last key; the list must not be empty.
    return keys[static_cast<size_t>(ZDRandom::RandomIntBetween(0, static_cast<int>(N) - 1))];
}

}  // namespace

RacePlayer::RacePlayer(RaceChallengeType raceType, int roundId, PlayerType playerType)
    : RaceType(raceType),
      RoundId(roundId),
      Type(playerType),
      AvatarID(PlayerAvatarHelper::AvatarPathList.front()),
      FrameID(PlayerAvatarHelper::FramePathList.front()) {
    // The empty round of a race without rounds draws nothing, so that loading a save leaves the rules' generator be.
    if (playerType == PlayerType::NPC && raceType != RaceChallengeType::None) {
        AvatarID = Draw(PlayerAvatarHelper::AvatarPathList);
        FrameID = Draw(PlayerAvatarHelper::FramePathList);
    }
}

std::string RacePlayer::GetAvatarID() const {
    // The player's picture is read from the profile on each call, so a change there shows without
    // touching the round; the stored one serves the other racers.
    return Type == PlayerType::You ? DataManager::CurrentUser().GetProfileData().GetPlayerAvatar() : AvatarID;
}

std::string RacePlayer::GetFrameID() const {
    return Type == PlayerType::You ? DataManager::CurrentUser().GetProfileData().GetPlayerFrame() : FrameID;
}

bool RacePlayer::isSynedAlert() const {
    // The fail-back has to be checked on its own: a racer shown at 0 who climbs to 2 and fails is
    // at 0 again, so the levels match, yet there is still a fall to show.
    if (Ranking == RankingDisplayAlert && Levels == LevelsDisplayAlert && LevelsFailbackAlert == 0) {
        return true;
    }
    Log::Info("RaceTrackID:{} Ranking:{}, RankingDisplay:{}, Level:{}, LevelsDisplay:{}, LevelsFailBackAlert:{}",
              RaceTrackID, Ranking, RankingDisplayAlert, Levels, LevelsDisplayAlert, LevelsFailbackAlert);
    return false;
}

void RacePlayer::SynAlert() {
    RankingDisplayAlert = Ranking;
    LevelsDisplayAlert = Levels;
    LevelsFailbackAlert = 0;
}

// The item views keep their own copies, so catching them up leaves the alert's copies and the
// pending fall as they are.
void RacePlayer::SynItem() {
    RankingDisplayItem = Ranking;
    LevelsDisplayItem = Levels;
}

// Answers whether the racer's state counts as changed. A failed level costs nothing in the air
// ship race, but in the balloon race it takes the racer back to 0.
bool RacePlayer::doLevelEnded(bool isFailed, int goalLevels) {
    if (RaceType == RaceChallengeType::None || (isFailed && RaceType == RaceChallengeType::AirShip)) {
        return false;
    }
    if (isFailed) {
        // Keeps the highest level fallen from since the last `SynAlert`: a fall from 3 and then
        // one from 1 leaves 3.
        LevelsFailbackAlert = std::max(LevelsFailbackAlert, Levels);
        Levels = 0;
        return true;
    }
    ++Levels;
    // Once set, the flag stays set. A goal of 0 would be met by the first level won.
    IsFinished = IsFinished || Levels >= goalLevels;
    return true;
}

bool RacePlayer::PlayOne(int goalLevels) {
    // The chance is rolled for failure, so a higher rate makes a slower racer.
    return doLevelEnded(RaceAIHelp::Chance(RaceAIHelp::GetLevelFailRate(RaceType, Ability)), goalLevels);
}

bool RacePlayer::CheckLevelProgress(int goalLevels) {
    if (IsFinished || Type == PlayerType::You) {
        return false;
    }
    // Counted from the old end time, so this has to come before the clock is restarted below.
    const int count =
        RaceAIHelp::GetLevelNumFromEndedTime(static_cast<double>(LevelEndedTime), Ability, Levels, goalLevels);
    if (count < 1) {
        // Zero means the clock has not started, and it starts only once the online time is known.
        // Otherwise the end time is left alone when no level is due, so that waiting time keeps
        // adding up over many checks.
        if (LevelEndedTime == 0 && ZDDateOnline::IsUpdated()) {
            LevelEndedTime = UtcTimeUtil::Now();
        }
        return false;
    }
    LevelEndedTime = UtcTimeUtil::Now();
    // The local clock restarts too, so these levels also count towards the minimum gap that
    // `LevelEnded` checks.
    LevelEndedTimeLocal = TimeUtil::Now();
    bool changed = false;
    for (int i = 0; i < count && !IsFinished; ++i) {
        // `PlayOne` stands to the left of the `||` on purpose: the other way round, the first
        // change would stop the remaining levels from being played.
        changed = PlayOne(goalLevels) || changed;
    }
    return changed;
}

// The player's turn applies the given result once. A simulated racer ignores that result: it plays
// the levels due by time, then perhaps one more alongside the player.
bool RacePlayer::LevelEnded(bool isFailed, int goalLevels, bool ignoreTimeCheck) {
    if (IsFinished) {
        return false;
    }
    // Taken before the end time is overwritten below, which would leave no elapsed time to count.
    const int count = Type == PlayerType::NPC ? RaceAIHelp::GetLevelNumFromEndedTime(
                                                    static_cast<double>(LevelEndedTime), Ability, Levels, goalLevels)
                                              : 0;
    if (ZDDateOnline::IsUpdated()) {
        LevelEndedTime = UtcTimeUtil::Now();
    }
    if (Type == PlayerType::You) {
        Log::Info("You!!!");
        return doLevelEnded(isFailed, goalLevels);
    }
    bool changed = false;
    for (int i = 0; i < count; ++i) {
        changed = PlayOne(goalLevels) || changed;
        if (IsFinished) {
            // The goal ends the turn at once; levels still due are dropped.
            return true;
        }
    }
    const int64_t now = TimeUtil::Now();
    // The extra level needs a minimum time since the last one, unless the caller waives it or
    // there was none yet. With a minimum of 60 and 40 passed, only the levels due by time count.
    if (!ignoreTimeCheck && LevelEndedTimeLocal != 0 && now - LevelEndedTimeLocal < RaceAIHelp::GetPlayLevelMinTime()) {
        return changed;
    }
    // Set before the miss is rolled, so a missed turn starts the minimum gap anew as well.
    LevelEndedTimeLocal = now;
    if (RaceAIHelp::Chance(RaceAIHelp::GetLevelMissRate(RaceType, Ability))) {
        // A miss is remembered rather than lost; the next turn that gets past this roll may make
        // up for it.
        ++MissLevelNum;
        return changed;
    }
    changed = PlayOne(goalLevels) || changed;
    // Each remembered miss gives one chance of a further level, and is used up whether or not it
    // succeeds. Two misses can thus bring three levels in one turn, counting the one above. The
    // count runs down to 0 even if the racer finishes on the way.
    for (; MissLevelNum > 0; --MissLevelNum) {
        if (!IsFinished && RaceAIHelp::Chance(RaceAIHelp::GetLevelConsecutiveRate(RaceType, Ability))) {
            changed = PlayOne(goalLevels) || changed;
        }
    }
    Log::Info("Npc Result:{}", changed);
    return changed;
}

void RacePlayer::GmSetLevelEndTime(int64_t seconds) {
    // `seconds` is an age, not a point in time: 600 sets the last level's end to 600 before now.
    // An age larger than the clock itself is ignored, so the result can't be negative.
    if (TimeUtil::Now() >= seconds) {
        LevelEndedTime = TimeUtil::Now() - seconds;
    }
}

// Must stay in step with `InitWithCoder`, key for key; a field written here but not read there is
// lost on loading.
void RacePlayer::EncodeWithCoder(ZDEncoder& coder) const {
    coder.Encode(CoderKeyRaceType, RaceType);
    coder.Encode(CoderKeyRoundId, RoundId);
    coder.Encode(CoderKeyPlayerType, Type);
    coder.Encode(CoderKeyRaceTrackID, RaceTrackID);
    coder.Encode(CoderKeyAvatarID, AvatarID);
    coder.Encode(CoderKeyFrameID, FrameID);
    coder.Encode(CoderKeyIsFinished, IsFinished);
    coder.Encode(CoderKeyLevels, Levels);
    coder.Encode(CoderKeyLevelsFailbackAlert, LevelsFailbackAlert);
    coder.Encode(CoderKeyLevelsDisplayAlert, LevelsDisplayAlert);
    coder.Encode(CoderKeyLevelsDisplayItem, LevelsDisplayItem);
    coder.Encode(CoderKeyRanking, Ranking);
    coder.Encode(CoderKeyRankingDisplayAlert, RankingDisplayAlert);
    coder.Encode(CoderKeyRankingDisplayItem, RankingDisplayItem);
    coder.Encode(CoderKeyAbility, Ability);
    coder.Encode(CoderKeyLevelEndedTime, LevelEndedTime);
    coder.Encode(CoderKeyLevelEndedTimeLocal, LevelEndedTimeLocal);
    coder.Encode(CoderKeyMissLevelNum, MissLevelNum);
}

void RacePlayer::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode(CoderKeyRaceType, RaceType);
    decoder.Decode(CoderKeyRoundId, RoundId);
    decoder.Decode(CoderKeyPlayerType, Type);
    decoder.Decode(CoderKeyRaceTrackID, RaceTrackID);
    decoder.Decode(CoderKeyAvatarID, AvatarID);
    decoder.Decode(CoderKeyFrameID, FrameID);
    decoder.Decode(CoderKeyIsFinished, IsFinished);
    decoder.Decode(CoderKeyLevels, Levels);
    decoder.Decode(CoderKeyLevelsFailbackAlert, LevelsFailbackAlert);
    decoder.Decode(CoderKeyLevelsDisplayAlert, LevelsDisplayAlert);
    decoder.Decode(CoderKeyLevelsDisplayItem, LevelsDisplayItem);
    decoder.Decode(CoderKeyRanking, Ranking);
    decoder.Decode(CoderKeyRankingDisplayAlert, RankingDisplayAlert);
    decoder.Decode(CoderKeyRankingDisplayItem, RankingDisplayItem);
    decoder.Decode(CoderKeyAbility, Ability);
    decoder.Decode(CoderKeyLevelEndedTime, LevelEndedTime);
    decoder.Decode(CoderKeyLevelEndedTimeLocal, LevelEndedTimeLocal);
    decoder.Decode(CoderKeyMissLevelNum, MissLevelNum);
}

// The wins and losses only shape the racers' abilities here and are not kept in the round.
RaceRound::RaceRound(RaceChallengeType type, int roundId, int winNum, int loseNum) : Type(type), RoundId(roundId) {
    Log::Info("New Round!!!! RoundId:{}", roundId);
    InitPlayers(winNum, loseNum);
}

void RaceRound::InitPlayers(int winNum, int loseNum) {
    RacePlayers.clear();
    // The player always comes first and takes lane 1. The reference is used only before the loop,
    // since adding racers may move the vector's storage.
    RacePlayer& you = RacePlayers.emplace_back(Type, RoundId, PlayerType::You);
    you.SetAllRankings(1);
    you.SetRaceTrackID(1);
    std::vector<RacePlayerAbility> abilities =
        Type == RaceChallengeType::None ? std::vector<RacePlayerAbility>(kMaxPlayers - 1, RacePlayerAbility::Normal)
                                        : RaceAIHelp::CreatePlayerAbility(Type, winNum, loseNum);
    // Each lane takes one ability out of the list, so the list needs at least `kMaxPlayers - 1`
    // entries. Drawing without putting back keeps the mix as made and leaves only the lanes to
    // chance.
    for (int lane = 2; lane <= kMaxPlayers; ++lane) {
        RacePlayer& racer = RacePlayers.emplace_back(Type, RoundId, PlayerType::NPC);
        racer.SetAllRankings(lane);
        racer.SetRaceTrackID(lane);
        // The empty round takes the first entry without a draw, so building it uses no random
        // numbers.
        const int index =
            Type == RaceChallengeType::None ? 0 : ZDRandom::RandomIntBetween(0, static_cast<int>(abilities.size()) - 1);
        racer.SetAbility(abilities[static_cast<size_t>(index)]);
        abilities.erase(abilities.begin() + index);
    }
}

// The goal of the current round; 0 stands for no round, no race type, or a table row that is
// missing or too short.
int RaceRound::GetLevels() const {
    if (RoundId <= 0) {
        return 0;
    }
    const char* key = nullptr;
    if (Type == RaceChallengeType::Balloon) {
        key = RaceConfig::EveryRoundLevelsInBalloon;
    } else if (Type == RaceChallengeType::AirShip) {
        // The config is read from the module at each call, not stored with the round, so changing
        // it in the middle of a round changes the goal as well.
        switch (DataManager::CurrentUser().Get<RaceModule>().GetAirShipLevelConfig()) {
            case RaceAirShipLevelConfig::AirShipLevel_A: key = RaceConfig::EveryRoundLevelsInAirShip_A; break;
            case RaceAirShipLevelConfig::AirShipLevel_B: key = RaceConfig::EveryRoundLevelsInAirShip_B; break;
            default: key = RaceConfig::EveryRoundLevelsInAirShip; break;
        }
    } else {
        return 0;
    }
    const std::vector<int>* goals = RaceAIHelp::Table().GetArray(key);
    // Round 1 reads entry 0, and rounds past the fifth keep reading entry 4.
    const auto index = static_cast<size_t>(std::min(RoundId, 5) - 1);
    return goals && index < goals->size() ? (*goals)[index] : 0;
}

// The round is over once the player has reached the goal or the prize places are gone: one in the
// balloon race, three in the air ship race.
bool RaceRound::IsFinished() const {
    if (Type == RaceChallengeType::None || RacePlayers.empty()) {
        return false;
    }
    if (GetRacePlayerYou().GetIsFinished()) {
        return true;
    }
    const auto finished = std::ranges::count_if(RacePlayers, &RacePlayer::GetIsFinished);
    return finished >= (Type == RaceChallengeType::Balloon ? 1 : 3);
}

bool RaceRound::IsWin() const {
    // The empty check comes before `GetRacePlayerYou`, which needs a racer to return. A good
    // ranking alone is no win: the player must have reached the goal too.
    if (Type == RaceChallengeType::None || RacePlayers.empty() || !GetRacePlayerYou().GetIsFinished()) {
        return false;
    }
    return GetRacePlayerYou().GetRanking() <= (Type == RaceChallengeType::Balloon ? 1 : 3);
}

// Finished racers keep their places, so the others are ranked from the next one: with two
// finished, `rankingBegin` is 3. The pointers lead into `RacePlayers` and hold only while that
// vector is not changed.
std::vector<RacePlayer*> RaceRound::Unfinished(int& rankingBegin) {
    std::vector<RacePlayer*> players;
    rankingBegin = 1;
    for (RacePlayer& racer : RacePlayers) {
        if (racer.GetIsFinished()) {
            ++rankingBegin;
        } else {
            players.push_back(&racer);
        }
    }
    return players;
}

template <class Turn>
void RaceRound::TakeTurns(Turn turn) {
    int rankingBegin = 1;
    // Collected before the turns, so a racer who reaches the goal in this round of turns is still
    // in the list and gets a place below.
    std::vector<RacePlayer*> players = Unfinished(rankingBegin);
    if (players.empty()) {
        return;
    }
    const int goal = GetLevels();
    // The random order also matters for ties: the ranking sort is stable, so racers it holds equal
    // stay in turn order.
    players = RandomPlayers(std::move(players));
    bool changed = false;
    for (RacePlayer* racer : players) {
        // The turn comes before the `||`, so that each racer gets one even after an earlier racer
        // has changed.
        changed = turn(*racer, goal) || changed;
    }
    if (changed) {
        CheckPlayerRankings(players, rankingBegin);
    }
}

void RaceRound::LevelEnded(bool isFailed, bool ignoreTimeCheck) {
    Log::Info("LevelEnded");
    if (IsFinished()) {
        Log::Info("IsFinished");
        return;
    }
    TakeTurns([isFailed, ignoreTimeCheck](RacePlayer& racer, int goal) {
        return racer.LevelEnded(isFailed, goal, ignoreTimeCheck);
    });
}

// Moves only the simulated racers; the player's own `CheckLevelProgress` answers false.
void RaceRound::CheckLevelProgress() {
    if (IsFinished()) {
        return;
    }
    TakeTurns([](RacePlayer& racer, int goal) {
        if (!racer.CheckLevelProgress(goal)) {
            return false;
        }
        Log::Info("PlayID:{},progressChanged = true; Level:{}", racer.GetRaceTrackID(), racer.GetLevels());
        return true;
    });
}

std::vector<RacePlayer*> RaceRound::RandomPlayers(std::vector<RacePlayer*> players) {
    std::vector<RacePlayer*> shuffled;
    while (!players.empty()) {
        const int index = ZDRandom::RandomIntBetween(0, static_cast<int>(players.size()) - 1);
        shuffled.push_back(players[static_cast<size_t>(index)]);
        // Removing the drawn racer keeps it from being drawn twice, so each one appears exactly
        // once.
        players.erase(players.begin() + index);
    }
    return shuffled;
}

// Gives out consecutive places from `rankingBegin`, without repeats: three racers starting at 3
// get 3, 4 and 5. The list is a copy, so sorting it leaves the lanes in `RacePlayers` alone.
void RaceRound::CheckPlayerRankings(std::vector<RacePlayer*> players, int rankingBegin) {
    std::ranges::stable_sort(players, RacePlayerComParer{});
    for (RacePlayer* racer : players) {
        racer->SetRanking(rankingBegin++);
    }
}

// The index is the position in the list, not the lane: a new round has the player at 0 and lane 2
// at 1. Out of range gives null.
RacePlayer* RaceRound::GetRacePlayer(int index) {
    return index >= 0 && index < static_cast<int>(RacePlayers.size()) ? &RacePlayers[static_cast<size_t>(index)]
                                                                      : nullptr;
}

const RacePlayer* RaceRound::GetRacePlayer(int index) const {
    // Shares the range check with the other overload; the cast is harmless because that one
    // changes nothing.
    return const_cast<RaceRound*>(this)->GetRacePlayer(index);
}

const RacePlayer* RaceRound::GetRacePlayerRanking(int ranking) const {
    const auto found = std::ranges::find(RacePlayers, ranking, &RacePlayer::GetRanking);
    return found == RacePlayers.end() ? nullptr : &*found;
}

// Searches by the place last shown, which can differ from the real one until `SynAlert` runs.
const RacePlayer* RaceRound::GetRacePlayerRankingDisplayAlert(int ranking) const {
    const auto found = std::ranges::find(RacePlayers, ranking, &RacePlayer::GetRankingDisplayAlert);
    return found == RacePlayers.end() ? nullptr : &*found;
}

std::vector<const RacePlayer*> RaceRound::GetRankingPlayers() const {
    std::vector<const RacePlayer*> players;
    players.reserve(RacePlayers.size());
    for (const RacePlayer& racer : RacePlayers) {
        players.push_back(&racer);
    }
    // Sorts pointers only, so the racers stay in lane order; the result holds until `RacePlayers`
    // changes.
    std::ranges::stable_sort(players, GetRankingPlayersComParer{});
    return players;
}

int RaceRound::Return1stTrackId() const {
    const RacePlayer* first = GetRacePlayerRanking(1);
    // Zero is no lane, and tells the caller that nobody holds first place.
    return first ? first->GetRaceTrackID() : 0;
}

bool RaceRound::IsSynedAlert() const {
    return std::ranges::all_of(RacePlayers, &RacePlayer::isSynedAlert);
}

bool RaceRound::HasNewPlayerFinishedAlert() const {
    return std::ranges::any_of(RacePlayers,
                               [](const RacePlayer& racer) { return racer.GetIsFinished() && !racer.isSynedAlert(); });
}

bool RaceRound::IsRankingBoxDisplayChanged() const {
    const int prizes = Type == RaceChallengeType::Balloon ? 1 : 3;
    return std::ranges::any_of(RacePlayers, [prizes](const RacePlayer& racer) {
        // Only moves into or out of a prize place count: in the air ship race 4 to 3 does and 5 to
        // 4 doesn't. A swap between two prize places counts too.
        return racer.GetRanking() != racer.GetRankingDisplayAlert() &&
               (racer.GetRanking() <= prizes || racer.GetRankingDisplayAlert() <= prizes);
    });
}

void RaceRound::GmLevelEnded(bool isFailed, bool ignoreTimeCheck) {
    Log::Info("GmLevelEnded");
    LevelEnded(isFailed, ignoreTimeCheck);
}

void RaceRound::GmGiveLevel(RacePlayer& racer) {
    if (Type != RaceChallengeType::AirShip && Type != RaceChallengeType::Balloon) {
        return;
    }
    racer.doLevelEnded(false, GetLevels());
    int rankingBegin = 1;
    CheckPlayerRankings(Unfinished(rankingBegin), rankingBegin);
}

void RaceRound::GmPlayerLevelEnded() {
    Log::Info("GmPlayerLevelEnded");
    if (!IsFinished() && !GetRacePlayerYou().GetIsFinished()) {
        GmGiveLevel(GetRacePlayerYou());
    }
}

void RaceRound::GmLastAILevelEnded() {
    Log::Info("GmLastAILevelEnded");
    int rankingBegin = 1;
    const auto unfinished = static_cast<int>(Unfinished(rankingBegin).size());
    if (!IsFinished() && unfinished > 0) {
        GmGiveLevel(RacePlayers[static_cast<size_t>(unfinished - 1)]);
    }
}

void RaceRound::EncodeWithCoder(ZDEncoder& coder) const {
    coder.Encode(CoderKeyIsClaimedRewards, IsClaimedRewards);
    coder.Encode(CoderKeyType, Type);
    coder.Encode(CoderKeyRoundId, RoundId);
    coder.Encode(CoderKeyRacePlayers, RacePlayers);
}

void RaceRound::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode(CoderKeyIsClaimedRewards, IsClaimedRewards);
    decoder.Decode(CoderKeyType, Type);
    decoder.Decode(CoderKeyRoundId, RoundId);
    // Without saved racers, those the round was built with stay. Otherwise they are cleared first,
    // so the loaded ones replace them instead of joining them, and the saved order keeps the
    // player in front.
    if (decoder.GetDecoderForKey(CoderKeyRacePlayers)) {
        RacePlayers.clear();
        for (const ZDDecoder& item : decoder.GetDecoderArray(CoderKeyRacePlayers)) {
            RacePlayers.emplace_back().InitWithCoder(item);
        }
    }
}

}  // namespace Game
