#pragma once

#include <cstdint>

#include "app/data/FileRecord.h"
#include "app/time/WindowLedger.h"

namespace Game {

/// Bus event: the hairy rewards of the orders have changed: the order cards show them again.
inline constexpr const char* kSplashHairyInOrder = "MergeEvent_SplashHairyInOrder";

/// The Thursday hairy orders, in a file of their own: the week's opening, the level whose special order is current,
/// and whether its round runs, in which ordinary orders pay hairy items.
class HairyData final : public FileRecord<HairyData> {
public:
    static constexpr std::string_view FileStem = "hairydata";

    static constexpr const char* CoderKeyJoinNum = "1";
    static constexpr const char* CoderKeyBeginDate = "2";
    static constexpr const char* CoderKeyEndDate = "3";
    static constexpr const char* CoderKeyLevel = "4";
    static constexpr const char* CoderKeyIsOpen = "5";
    static constexpr const char* CoderKeyIsInHairyRound = "6";
    static constexpr const char* CoderKeyLedger = "7";
    static constexpr const char* CoderKeyWindow = "8";
    /// A round runs within its Thursday.
    static constexpr int64_t RoundLength = 86400;

    int JoinNum = 0;
    int64_t BeginDate = 0;
    /// The next Friday 00:00 after the opening, in the player's zone.
    int64_t EndDate = 0;
    /// 1 to 4; 5 after the fourth delivery.
    int Level = 0;
    bool IsOpen = false;
    bool IsInHairyRound = false;
    /// The Thursdays that have had their round, and the levels paid in each.
    WindowLedger Ledger;
    /// The Thursday of the current or last round on the world's clock, in the player's zone: the name its payments
    /// are kept by.
    int64_t Window = 0;

    bool IsOpenHairy() const { return IsOpen; }
    int64_t GetEndDate() const { return EndDate; }
    bool IsStartHairyRound() const { return IsOpen && IsInHairyRound; }
    bool ThisWeekJoined() const;
    /// The Thursday, on the world's clock, that a round opened now would belong to.
    static int64_t PresentWindow();
    /// Records the payment of the current level's order; false when its Thursday has paid it already.
    bool PayLevel();
    static bool IsInOpenTime();
    bool CouldHairyOpen() const;
    void OpenHairy();
    bool IsExpired() const;
    bool CouldStartHairyRound() const;
    void StartHairyRound();
    void FinishHairyOrder();
    bool FinishLastRound() const { return Level > 4; }
    bool CouldHairyClose() const;
    void CloseHairy();

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;
};

}  // namespace Game
