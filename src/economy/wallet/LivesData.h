#pragma once

#include "economy/wallet/RefillingStock.h"
#include "framework/Prelude.h"
#include "framework/coding/IZDCoding.h"

namespace Game {

/// The player's lives, on the device's clock: their refill, unlimited play, and the life that a level has staked.
class LivesData final : public IZDCoding {
public:
    /// A level has started, and has neither been won nor paid for.
    bool NeedCostLife = false;
    /// When the game was last paused. Not saved.
    double LastPlayingTime = -1;

    LivesData();

    static int MaxLives();
    static bool HasPassMaxLives();
    int RealLive() const { return _lives.Count; }
    int DispalyLives() const { return RealLive(); }
    int64_t CoolBegin() const { return _lives.CoolBegin; }
    int64_t UnLimitBegin() const { return _unlimitedBegin; }
    int64_t UnLimitEnd() const { return _unlimitedEnd; }
    bool IsFullReal() const { return RealLive() >= MaxLives(); }
    bool IsDisplayFull() const { return IsFullReal(); }
    int64_t GetDisplayNextLivesTime() const;
    int64_t GetDisplayUnlimitedTime() const;

    /// Forgets a window that is over.
    bool IsInUnlimitedReal();
    bool IsDisplayInUnlimited() { return IsInUnlimitedReal(); }
    bool IsEmptyReal();
    /// Credits the lives that have grown back.
    void UpdateLivesReal();
    void UpdateLives() { UpdateLivesReal(); }

    /// Pays for a level, which is free during unlimited play. False when there is no life to pay with.
    bool Use();
    /// The same, leaving the display alone.
    bool InitUse();
    void Add(int count, bool overMax = false);
    void AddUnlimited(int seconds);
    void Refill();
    void SetFullReal() { Add(MaxLives()); }
    /// Gives back what is above a maximum that has fallen.
    void ResetMaxLives();
    /// Charges for a level that the last run left unfinished, unless that was long ago.
    void InitFinished();
    static void NotifyUpdatedLives();
    // Lives and unlimited play only ever run out by themselves.
    void ClearUnlimitedLife() {}
    void ClearLives() {}

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;

private:
    RefillingStock _lives;
    int64_t _unlimitedBegin = -1;
    int64_t _unlimitedEnd = -1;
};

}  // namespace Game
