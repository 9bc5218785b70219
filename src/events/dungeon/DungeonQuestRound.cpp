#include "events/dungeon/DungeonQuestRound.h"

#include <algorithm>

#include "app/time/WorldClock.h"
#include "engine/core/Random.h"
#include "events/dungeon/DungeonQuestData.h"
#include "events/dungeon/DungeonQuestHelp.h"
#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"
#include "framework/time/ZDDate.h"
#include "framework/util/ZDRandom.h"
#include "services/analytics/TAManager.h"

namespace Game {

namespace {

using H = DungeonQuestHelp;
constexpr int kRivals = H::TotalPlayerNum - 1;

/// The field's own generator: the same round, begun in the same day window at the same level, before the first win or
/// after one, draws the same rivals, whatever else a moved clock made the game draw before it. How many wins came
/// before is left out, as the field's bands only ask whether one did: a clock ahead offline may have a later day's
/// round won before the day between, and each day's pot stays that day's.
Engine::Random FieldDraws(int64_t window, int userLevel, int winNum) {
    uint64_t seed = static_cast<uint64_t>(window);
    for (const uint64_t part : {static_cast<uint64_t>(userLevel), static_cast<uint64_t>(winNum > 0 ? 1 : 0)}) {
        seed = (seed ^ part) * 0x9E3779B97F4A7C15ULL;
        seed ^= seed >> 31;
    }
    return Engine::Random(seed);
}

}  // namespace

DungeonQuestRound::DungeonQuestRound(int userLevel, int joinNum, int winNum)
    : BeginUserLevel(userLevel),
      // Begun while the device's clock is behind the world's time, the round is dated by the world's, as its window
      // is: it counts from the present while the clock is behind, and once it is right it ends when it would have.
      BeginDate(std::max(ZDDate::Timestamp(), static_cast<double>(WorldClock::Now()))),
      Window(DungeonQuestData::PresentWindow()) {
    Engine::Random draws = FieldDraws(Window, userLevel, winNum);
    RoundProgress = std::make_unique<DungeonRoundProgress>(userLevel, joinNum, winNum, draws);
    for (int i = 0; i < H::SearchOtherPlayerAvatarNum; ++i) {
        OtherPlayersAvatarPools.push_back(DungeonQuestAvatar::Random());
    }
}

double DungeonQuestRound::PulledBeginDate() const {
    // Only read: a start kept at the present of a clock set back would end the round that much early once the clock is
    // right again, with the floors climbed in it.
    return std::min(BeginDate, ZDDate::Timestamp());
}

void DungeonQuestRound::SettleBeginDate() {
    // By the world's time: offline, a device's clock set back reads the same as one that was ahead and is right again,
    // and the world's time, which never went back, tells the start of today's round from a start in a later day.
    BeginDate = std::min(BeginDate, static_cast<double>(WorldClock::Now()));
}

void DungeonQuestRound::EndNow() {
    BeginDate = std::min(BeginDate, ZDDate::Timestamp()) - H::ChallengeDuration - 1;
}

int64_t DungeonQuestRound::GetWindow() const {
    return Window != 0 ? Window : DungeonQuestData::DayWindow(static_cast<int64_t>(BeginDate));
}

int64_t DungeonQuestRound::GetPaidWindow() const {
    if (!IsClaimedReward) {
        return 0;
    }
    return PaidWindow != 0 ? PaidWindow : GetWindow();
}

bool DungeonQuestRound::IsWin() const {
    return !IsLevelFailed && LevelPassed >= H::TotalLevelNum;
}

bool DungeonQuestRound::IsFailed() const {
    if (IsLevelFailed) {
        return true;
    }
    return !IsWin() && ZDDate::Timestamp() > GetEndDate();
}

bool DungeonQuestRound::IsExpired() const {
    return ZDDate::Timestamp() > GetEndDate();
}

double DungeonQuestRound::GetEndDate() const {
    if (IsWin() && IsClaimedReward) {
        return 0;
    }
    return PulledBeginDate() + H::ChallengeDuration;
}

double DungeonQuestRound::GetLeftTime() const {
    return std::max(0.0, PulledBeginDate() + H::ChallengeDuration - ZDDate::Timestamp());
}

void DungeonQuestRound::CheckLevelFailed() {
    if (IsLevelPlaying) {
        IsLevelPlaying = false;
        LevelFail();
    }
}

void DungeonQuestRound::LevelSuccess() {
    IsLevelPlaying = false;
    if (IsWin() || IsLevelFailed) {
        return;
    }
    IsSyneded = false;
    ++LevelPassed;
    if (IsWin()) {
        TAManager::DungeonQuestEnd(TADungeonStatus::Win, BeginUserLevel, GetPlayonCoins(), GetPlayeronPurchaseUSD(),
                                   GetFinalRewardCoins());
    }
}

void DungeonQuestRound::LevelFail() {
    IsLevelPlaying = false;
    if (IsWin() || IsLevelFailed) {
        return;
    }
    IsLevelFailed = true;
    IsSyneded = false;
    ++LevelPassed;
    TAManager::DungeonQuestEnd(TADungeonStatus::Lose, BeginUserLevel, GetPlayonCoins(), GetPlayeronPurchaseUSD(), 0);
}

void DungeonQuestRound::AddPlayonCoins(int coins) {
    if (!IsWin() && !IsFailed() && RoundProgress) {
        RoundProgress->AddPlayonCoins(coins, LevelPassed);
    }
}

void DungeonQuestRound::AddPlayonPurchaseUSD(float usdPrice) {
    if (!IsWin() && !IsFailed() && RoundProgress) {
        RoundProgress->AddPlayonPurchaseUSD(usdPrice, LevelPassed);
    }
}

int DungeonQuestRound::GetPlayonCoins() const {
    return RoundProgress ? RoundProgress->GetPlayonCoins() : 0;
}

float DungeonQuestRound::GetPlayeronPurchaseUSD() const {
    return RoundProgress ? RoundProgress->GetPlayonPurchaseUSD() : 0;
}

int DungeonQuestRound::GetFinalRewardCoins() const {
    return RoundProgress ? RoundProgress->GetFinalRewardCoins() : 0;
}

int DungeonQuestRound::GetFinalOtherPlayers() const {
    return RoundProgress ? RoundProgress->GetFinalOtherPlayers() : kRivals;
}

int DungeonQuestRound::GetCurrentOtherPlayers() const {
    return RoundProgress ? RoundProgress->GetRemainOtherPlayerNum(LevelPassed) : kRivals;
}

int DungeonQuestRound::GetCurrentTotalPlayers() const {
    return GetCurrentOtherPlayers() + (IsLevelFailed ? 0 : 1);
}

int DungeonQuestRound::ShownLevel() const {
    return IsSyneded ? LevelPassed : std::max(LevelPassed - 1, 0);
}

int DungeonQuestRound::GetLevelPassedDisplay() const {
    return ShownLevel();
}

int DungeonQuestRound::GetCurrentOtherPlayersDisplay() const {
    if (IsSyneded) {
        return GetCurrentOtherPlayers();
    }
    return RoundProgress ? std::max(0, RoundProgress->GetRemainOtherPlayerNum(ShownLevel())) : kRivals;
}

int DungeonQuestRound::GetCurrentTotalPlayersDisplay() const {
    if (!IsSyneded) {
        return GetCurrentOtherPlayersDisplay() + 1;
    }
    return GetCurrentTotalPlayers();
}

int DungeonQuestRound::GetFailOtherPlayerNum(int level) const {
    return RoundProgress ? RoundProgress->GetFailOtherPlayerNumForLevel(level) : 0;
}

void DungeonQuestRound::OtherPlayerAvatarPoolsRemoveAvatar(const DungeonQuestAvatarPtr& avatar) {
    Log::Info("OtherPlayerAvatarPoolsRemoveAvatar!!!!!");
    const auto at = std::ranges::find(OtherPlayersAvatarPools, avatar);
    if (at == OtherPlayersAvatarPools.end()) {
        Log::Info("No Find AvatarData!!!");
        return;
    }
    OtherPlayersAvatarPools.erase(at);
}

int DungeonQuestRound::GetCurrentMaxShowAvatarNum() const {
    const int level = std::clamp(ShownLevel(), 0, H::TotalLevelNum);
    return std::min(H::MaxShowAvatarNums[static_cast<size_t>(level)], GetCurrentOtherPlayers());
}

int DungeonQuestRound::GetCurrentLostAvatarNum() const {
    const int lost = GetFailOtherPlayerNum(LevelPassed) + (IsLevelFailed ? 1 : 0);
    return std::min(lost, H::MaxLostAvatarNum);
}

int DungeonQuestRound::GetCurrentMaxOtherAvatars(int level) {
    return H::DisplayMaxOtherPlayerAvatarNum - std::max(0, 4 - std::max(0, H::TotalLevelNum - level));
}

void DungeonQuestRound::AddAvatarToCurrent() {
    if (OtherPlayersAvatarPools.empty()) {
        CurrentOtherPlayerAvatars.push_back(DungeonQuestAvatar::Random());
        return;
    }
    const int pick = ZDRandom::RandomIntBetween(0, static_cast<int>(OtherPlayersAvatarPools.size()) - 1);
    const auto at = OtherPlayersAvatarPools.begin() + pick;
    CurrentOtherPlayerAvatars.push_back(*at);
    OtherPlayersAvatarPools.erase(at);
}

const std::vector<DungeonQuestAvatarPtr>& DungeonQuestRound::GetCurrentOtherPlayerAvatars() {
    if (LevelPassed == 0) {
        if (CurrentAvatarLevel != 0) {
            CurrentAvatarLevel = 0;
            CurrentOtherPlayerAvatars.clear();
        }
        if (CurrentOtherPlayerAvatars.empty()) {
            for (int i = 0; i < H::DisplayMaxOtherPlayerAvatarNum; ++i) {
                AddAvatarToCurrent();
            }
        }
        return CurrentOtherPlayerAvatars;
    }
    const int level = ShownLevel();
    const auto target =
        static_cast<size_t>(std::min(GetCurrentOtherPlayersDisplay(), GetCurrentMaxOtherAvatars(level)));
    CurrentAvatarLevel = level;
    while (CurrentOtherPlayerAvatars.size() > target) {
        const int pick = ZDRandom::RandomIntBetween(0, static_cast<int>(CurrentOtherPlayerAvatars.size()) - 1);
        CurrentOtherPlayerAvatars.erase(CurrentOtherPlayerAvatars.begin() + pick);
    }
    while (CurrentOtherPlayerAvatars.size() < target) {
        AddAvatarToCurrent();
    }
    return CurrentOtherPlayerAvatars;
}

void DungeonQuestRound::RemoveCurrentFallOtherPlayerAvatars() {
    std::erase_if(CurrentOtherPlayerAvatars,
                  [](const DungeonQuestAvatarPtr& avatar) { return avatar->GetIsChallengeFail(); });
}

void DungeonQuestRound::EncodeWithCoder(ZDEncoder& coder) const {
    coder.Encode(CoderKeyBeginUserLevel, BeginUserLevel);
    coder.Encode(CoderKeyBeginDate, BeginDate);
    coder.Encode(CoderKeyIsLevelPlaying, IsLevelPlaying);
    coder.Encode(CoderKeyIsLevelFailed, IsLevelFailed);
    coder.Encode(CoderKeyLevelPassed, LevelPassed);
    coder.Encode(CoderKeyRoundProgress, RoundProgress);
    coder.Encode(CoderKeyIsClaimedRewards, IsClaimedReward);
    coder.Encode(CoderKeyOtherPlayersAvatarPools, OtherPlayersAvatarPools);
    coder.Encode(CoderKeyCurrentAvatarLevel, CurrentAvatarLevel);
    coder.Encode(CoderKeyCurrentOtherPlayerAvatars, CurrentOtherPlayerAvatars);
    coder.Encode(CoderKeyIsSyneded, IsSyneded);
    coder.Encode(CoderKeyIsExpiredTA, IsExpiredTA);
    coder.EncodeIfPositive(CoderKeyWindow, Window);
    coder.EncodeIfPositive(CoderKeyPaidWindow, PaidWindow);
}

void DungeonQuestRound::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode(CoderKeyBeginUserLevel, BeginUserLevel);
    decoder.Decode(CoderKeyBeginDate, BeginDate);
    decoder.Decode(CoderKeyIsLevelPlaying, IsLevelPlaying);
    decoder.Decode(CoderKeyIsLevelFailed, IsLevelFailed);
    decoder.Decode(CoderKeyLevelPassed, LevelPassed);
    decoder.Decode(CoderKeyRoundProgress, RoundProgress);
    decoder.Decode(CoderKeyIsClaimedRewards, IsClaimedReward);
    decoder.Decode(CoderKeyOtherPlayersAvatarPools, OtherPlayersAvatarPools);
    decoder.Decode(CoderKeyCurrentAvatarLevel, CurrentAvatarLevel);
    decoder.Decode(CoderKeyCurrentOtherPlayerAvatars, CurrentOtherPlayerAvatars);
    decoder.Decode(CoderKeyIsSyneded, IsSyneded);
    decoder.Decode(CoderKeyIsExpiredTA, IsExpiredTA);
    decoder.Decode(CoderKeyWindow, Window);
    decoder.Decode(CoderKeyPaidWindow, PaidWindow);
}

}  // namespace Game
