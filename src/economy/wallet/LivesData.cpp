/*
 * Tracks lives as a count that grows back with time, plus a window of unlimited play. Nothing
 * ticks here: UpdateLivesReal settles what has changed since it last ran, so a plain read of the
 * count can be out of date until then. Apart from regrowth of the player's own lives, saving is
 * left to the caller.
 */
#include "economy/wallet/LivesData.h"

#include <algorithm>

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/TimeUtil.h"
#include "economy/wallet/DisPlayLifeData.h"
#include "economy/wallet/PlayData.h"
#include "economy/wallet/WalletHooks.h"
#include "framework/coding/Coding.h"
#include "framework/runtime/ZDEventCenter.h"

namespace Game {

LivesData::LivesData() : _lives{DataConstant::MaxLifeCount} {}

// The hook is asked on each call, and the ordinary maximum holds while none is set. The result can
// therefore fall between calls, which is what ResetMaxLives is for.
int LivesData::MaxLives() {
    return HasPassMaxLives() ? DataConstant::MaxPassLifeCount : DataConstant::MaxLifeCount;
}

bool LivesData::HasPassMaxLives() {
    const auto& ask = WalletHooks::Instance().HasPassMaxLives;
    return ask && ask();
}

int64_t LivesData::GetDisplayNextLivesTime() const {
    return _lives.SecondsToNext(TimeUtil::Now(), DataConstant::LifeRefillTime);
}

// Negative once the window has ended, and also when there is none, as the end is then -1.
int64_t LivesData::GetDisplayUnlimitedTime() const {
    return SaturatingSub(_unlimitedEnd, TimeUtil::Now());
}

bool LivesData::IsInUnlimitedReal() {
    if (_unlimitedBegin <= 0 || _unlimitedEnd <= 0) {
        return false;
    }
    const int64_t now = TimeUtil::Now();
    if (now >= _unlimitedEnd) {
        _unlimitedBegin = _unlimitedEnd = -1;
        return false;
    }
    // If the clock stands before the start, play is not unlimited, but the window is kept.
    return now >= _unlimitedBegin;
}

bool LivesData::IsEmptyReal() {
    UpdateLivesReal();
    return !IsInUnlimitedReal() && RealLive() < 1;
}

void LivesData::UpdateLivesReal() {
    if (IsInUnlimitedReal()) {
        return;
    }
    // Without a start time there is no elapsed time to turn into lives, so the stock is filled
    // outright.
    if (CoolBegin() <= 0) {
        _lives.Fill(MaxLives());
    } else if (_lives.Regenerate(TimeUtil::Now(), DataConstant::LifeRefillTime, MaxLives()) &&
               DataManager::IsLoaded() && this == &DataManager::CurrentUser().GetLivesData()) {
        // The player's own lives; a copy made to be shown leaves the save alone.
        DataManager::SaveUserData();
    }
}

bool LivesData::Use() {
    const bool paid = InitUse();
    // Refreshed even when payment fails, because InitUse may have credited regrown lives first.
    DataManager::Instance().GetDisPlayLifeData().UpdateDisplayLife();
    return paid;
}

bool LivesData::InitUse() {
    // Regrown lives are credited first, so that one already due can pay. During unlimited play the
    // check below stops before Spend, and the count stays as it is.
    UpdateLivesReal();
    return IsInUnlimitedReal() || _lives.Spend(1, TimeUtil::Now(), MaxLives());
}

void LivesData::Add(int count, bool overMax) {
    const int lives = std::max(0, SaturatingAdd(RealLive(), count));
    if (overMax) {
        _lives.Count = lives;
    } else if (!IsFullReal()) {
        // Without overMax the sum is cut at the maximum: with a maximum of 5, adding 3 to 4 gives
        // 5, where overMax gives 7. A stock already full or overfilled is not touched.
        _lives.Count = std::min(lives, MaxLives());
    }
    UpdateLivesReal();
}

void LivesData::AddUnlimited(int seconds) {
    const int64_t now = TimeUtil::Now();
    _unlimitedBegin = _unlimitedBegin <= 0 ? now : _unlimitedBegin;
    // New time is added to the end of a running window, or counted from now if it is over. At 1000
    // with an end of 1300, 600 seconds give 1900; with an end of 900 they give 1600.
    _unlimitedEnd = SaturatingAdd(std::max(now, _unlimitedEnd), seconds);
}

void LivesData::Refill() {
    UpdateLivesReal();
    if (!IsFullReal()) {
        _lives.Fill(MaxLives());
    }
}

void LivesData::ResetMaxLives() {
    _lives.Count = std::min(RealLive(), MaxLives());
}

void LivesData::InitFinished() {
    // The flag is lowered whether or not a life is charged, so one unfinished level can cost only
    // one life.
    if (std::exchange(NeedCostLife, false) && !DataManager::CurrentUser().GetPlayData().IsExitGameOverOneHousTime()) {
        InitUse();
    }
}

void LivesData::NotifyUpdatedLives() {
    ZDEventCenter::Instance().PostEvent(DataConstant::CustomEvent_UpdatedLives);
}

void LivesData::EncodeWithCoder(ZDEncoder& coder) const {
    coder.Encode("1", _lives.Count);
    coder.EncodeIfPositive("2", _lives.CoolBegin);
    coder.EncodeIfPositive("3", _unlimitedBegin);
    coder.EncodeIfPositive("4", _unlimitedEnd);
    coder.EncodeIfPositive("5", NeedCostLife);
}

void LivesData::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode("1", _lives.Count);
    decoder.Decode("2", _lives.CoolBegin);
    decoder.Decode("3", _unlimitedBegin);
    decoder.Decode("4", _unlimitedEnd);
    decoder.Decode("5", NeedCostLife);
    LastPlayingTime = -1;
}

}  // namespace Game
