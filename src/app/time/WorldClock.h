#pragma once

#include <string>

#include "framework/Prelude.h"
#include "framework/coding/IZDCoding.h"

namespace Game {

/// The time that the windows of timed things are named by: the servers' time once they have answered, and otherwise
/// the latest time that the game has seen (saved with the records; a clock set back does not lower it, the servers'
/// answer does).
///
/// The servers' last answer is kept too, as their time when the device booted: a start later in the same boot, with
/// the servers silent, still knows the world's time from the boot clock, whatever the device's clock says. After a
/// reboot, or on a device that cannot tell one boot from another, the latest time seen stands until they answer.
class WorldClock {
public:
    static int64_t Now();
    /// Whether `Now` is the servers' time: they answered in this run, or earlier in the same boot of the device.
    static bool IsServers();
    /// The local midnight, in the device's zone, of the day that holds the moment: the name of a daily window.
    static int64_t LocalDay(int64_t at);
    /// `LocalDay(Now())`.
    static int64_t Today() { return LocalDay(Now()); }
    /// The latest moment at which the game can have written a wait: the later of the device's present and the world's,
    /// or, before the start raises the time, the latest time that the runs before saw where that is earlier. A wait of
    /// a known length ends no later than that length after it: one that ends later is one that a clock ahead wrote.
    static int64_t Latest();
    /// The next midnight, in the device's zone, after `Latest()`: no wait until the next midnight runs past it, so a
    /// longer one is one that a clock ahead wrote, and is over at this one.
    static int64_t NextMidnight();
    /// Cuts a wait until the next midnight that runs past `NextMidnight()` to it; answers whether it did.
    static bool CutToNextMidnight(int64_t& wait);

    /// Takes the present in: at every start, each second's tick and the servers' answer. Saves now and then.
    static void Raise();
    /// Listens for the servers' answers, and raises the time at the start. Once the records are loaded.
    static void Start();

    /// What the world's clock keeps in the player's record.
    class Record final : public IZDCoding {
    public:
        /// The latest world time seen, Unix seconds; 0 before the first start that kept one.
        int64_t Latest = 0;
        /// The servers' time when the device booted, from their last answer; 0 without one.
        double BootOnServer = 0;
        /// The boot clock when the time was last raised: one that reads less is of another boot.
        double BootSeen = 0;
        /// The device's name for the boot in which the servers answered; empty where it has none.
        std::string Boot;

        void EncodeWithCoder(ZDEncoder& coder) const override;
        void InitWithCoder(const ZDDecoder& decoder) override;
    };

    /// The world's time by a record, the device's clock, the boot clock and the device's boot; for the tests.
    static int64_t NowBy(const Record& record, int64_t device, double boot, const std::string& bootId);
    /// `Now` by a record that is not yet the current player's: the one being read at the start.
    static int64_t NowOf(const Record& record);
    static bool IsServersBy(const Record& record, double boot, const std::string& bootId);

    /// How long the latest time may run ahead of what is saved: it is saved again once it is so much later.
    static constexpr int64_t SaveStep = 60;
};

}  // namespace Game
