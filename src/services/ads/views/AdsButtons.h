/*
 * Defines the watch buttons of the various placements by filling in two questions for
 * WatchAdsButton: may a video be watched now, and how many seconds are left until it may.
 * Unlimited buttons always say yes. Counted ones ask the placement data named by their template
 * argument, and the waking ones leave the resting state when a clock update finds that views are
 * allowed again.
 */
#pragma once

#include "services/ads/AdData.h"
#include "services/ads/views/WatchAdsButton.h"

namespace Game {

/// For a video that nothing limits, or that its view counts itself.
class UnlimitedAdsButton : public WatchAdsButton {
protected:
    bool HasWatchNum() const override { return true; }
};

/// What a resting button counts down to.
enum class AdCountdown { Nothing, CoolDown, CoolDownOrMidnight, Midnight, ZoneMidnight };

/// For a placement with a counter. One that `kWakes` looks again by itself when its countdown ends.
template <auto kPlacement, AdCountdown kCountdown, bool kWakes = false>
class CountedAdsButton : public WatchAdsButton {
protected:
    // False puts the button in its cooldown state, even when a video is cached.
    bool HasWatchNum() const override { return Placement().CanWatchVideoAd(); }

    int GetRemainTime() const override {
        VideoAdData& placement = Placement();
        switch (kCountdown) {
            case AdCountdown::Nothing: return 0;
            case AdCountdown::CoolDown: return placement.GetRemainSeconds();
            case AdCountdown::CoolDownOrMidnight:
                // With 2 views left the wait is the short one between videos; with 0 left it runs
                // to the daily reset.
                return placement.GetRemainCount() > 0 ? placement.GetRemainSeconds()
                                                      : placement.GetResetRemainSeconds();
            case AdCountdown::Midnight: return placement.GetResetRemainSeconds();
            // Comes from a static function, so this countdown does not depend on the placement's
            // own data.
            case AdCountdown::ZoneMidnight: return VideoAdData::GetResetUtcRemainSeconds();
        }
    }

    // Runs on each clock update while the button rests. OnResetStatus cannot lead back here,
    // because once HasWatchNum is true GetStatus no longer answers Cooldown.
    void UpdateCDTime() override {
        WatchAdsButton::UpdateCDTime();
        if (kWakes && HasWatchNum()) {
            OnResetStatus();
        }
    }

private:
    // Looked up on every call instead of being kept, so the button follows whatever AdData is
    // current.
    static VideoAdData& Placement() { return AdData::Current().*kPlacement; }
};

class DoubleCoinsAdsButton final : public UnlimitedAdsButton {};
class ExtraMovesButton final : public UnlimitedAdsButton {};
class PlayOnAdsButton final : public UnlimitedAdsButton {};
class VideoBuildingAdsButton final : public UnlimitedAdsButton {};

class AdFreeGoldButton final : public CountedAdsButton<&AdData::FreeCoinsAdData, AdCountdown::CoolDown, true> {};
class BuyEnergyAdsButton final
    : public CountedAdsButton<&AdData::EnergyStoreVideoAdData, AdCountdown::CoolDownOrMidnight, true> {};
class BuyLifeAdsButton final
    : public CountedAdsButton<&AdData::LifeStoreVideoAdData, AdCountdown::CoolDownOrMidnight, true> {};
// Nothing makes the label count from 0, and without waking the button stays at rest until
// OnResetStatus is called again, as it is when the view is next enabled.
class GameStartAdsButton final : public CountedAdsButton<&AdData::BoosterVideoAdData, AdCountdown::Nothing> {};
class GameSuccessAdsButton final : public CountedAdsButton<&AdData::LevelCoinsAdData, AdCountdown::Nothing> {};
class MergeBubbleChessAdsButton final
    : public CountedAdsButton<&AdData::MergeBubbleChessAdData, AdCountdown::Midnight> {};
// Shares its placement with MergeSubCdAdsButton, so a view counted for one also counts against the
// other.
class MergeOpenTreasureAdsButton final : public CountedAdsButton<&AdData::MergeSubCdAdData, AdCountdown::Midnight> {};
class MergeSubCdAdsButton final : public CountedAdsButton<&AdData::MergeSubCdAdData, AdCountdown::Midnight> {};
class MergeShopDailyGiftAdsButton final
    : public CountedAdsButton<&AdData::MergeShopDailyGiftAdData, AdCountdown::ZoneMidnight, true> {};
class SplashMergeShopAdsButton final
    : public CountedAdsButton<&AdData::MergeShopSplashVideoAdData, AdCountdown::Midnight, true> {};

}  // namespace Game
