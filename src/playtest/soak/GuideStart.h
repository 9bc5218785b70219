#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "playtest/Driver.h"
#include "playtest/soak/Journey.h"

namespace Playtest {

/// Where a new player's guide sweep stood at one of the places at which it is cut into stretches (a level, or a time
/// at a level, between two tries): the saves as the game left them on closing, its clocks, the guides that the sweep
/// had already met again after a restart, what it counts towards a player stuck, and inside a level the player as it
/// stood. A stretch that starts from it plays on exactly as the whole sweep did from there. Kept as text: a header of
/// lines, then each file of the data folder in base64.
struct GuideStart {
    int Level = 0;
    /// 0 for a cut at a level, taken as the player reaches it; otherwise the minutes at the level after which it was
    /// taken, between two tries of it.
    int Minutes = 0;
    Driver::Moment Clocks;
    std::set<std::string> Met;
    /// The sweep's counts towards a player stuck: the times out of moves in a row with nothing else gained, and the
    /// seconds played when the player last advanced or ran out of moves; and when the player reached this level.
    int TriesInARow = 0;
    double AdvancedAt = 0;
    double LevelReachedAt = 0;
    /// Inside a level, what the player carries on from one try to the next; at a level's cut the player starts afresh.
    std::optional<Journey::Carried> Player;
    /// By their paths below the data folder.
    std::map<std::string, std::string> Files;

    /// Once the driver has stopped: what its data folder holds (but the disk's own mark, which is drawn afresh for
    /// each folder and is no save), and where its clocks stood.
    static GuideStart Take(const Driver& driver, int level, const Driver::Moment& clocks, std::set<std::string> met);
    /// Empties the stopped driver's data folder, writes the files into it and starts the game from the clocks.
    void Resume(Driver& driver) const;

    std::string ToText() const;
    /// Throws where the text is not a start.
    static GuideStart FromText(const std::string& text);
    /// Throws where the file cannot be read or is not a start.
    static GuideStart Read(const std::string& path);
    void Write(const std::string& path) const;

    /// What differs from the other start, in a few words; empty where nothing does.
    std::string DifferenceFrom(const GuideStart& other) const;
};

}  // namespace Playtest
