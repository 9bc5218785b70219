#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "playtest/Driver.h"

namespace Playtest {

/// Where a new player's guide sweep stood at one of the levels at which it is cut into stretches: the saves as the
/// game left them on closing, its clocks, and the guides that the sweep had already met again after a restart. A
/// stretch that starts from it plays on exactly as the whole sweep did from there. Kept as text: a header of lines,
/// then each file of the data folder in base64.
struct GuideStart {
    int Level = 0;
    Driver::Moment Clocks;
    std::set<std::string> Met;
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
