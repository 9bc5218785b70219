/*
 * Captures a stopped game's data folder with the sweep's counts, keeps them as text and puts them
 * back to play on from there. `Take` fills the files, level, clocks and guides met, and leaves the
 * minutes, counts and player at their defaults. `ToText` and `FromText` are two halves of one
 * format and must change together, `Write` and `Read` put it on disk, and `Resume` refills a
 * driver's folder before starting the game. `DifferenceFrom` compares two starts exactly, which
 * works across a save and a load because doubles are written without rounding.
 */
#include "playtest/soak/GuideStart.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "host/posix/DiskFileSystem.h"

namespace Playtest {
namespace fs = std::filesystem;
namespace {

// Compared whole by `FromText`, so changing a character here makes it refuse the starts already
// kept.
constexpr std::string_view kFirstLine = "a guide sweep's start, 1";
/// Base64 is cut into lines of this many characters, so that a change shows as a few lines of a diff.
constexpr size_t kLineLength = 120;
// A digit's place in this string is its value, "A" being 0 and "/" 63; both directions depend on
// the order.
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Bits wait in `bits` until six can leave as a digit. "Hi" is 0x48 0x69: 18 gives "S", 6 gives
// "G", and the four bits left, 1001, are filled to 100100, which is 36 or "k"; padding makes it
// "SGk=".
std::string ToBase64(const std::string& bytes) {
    constexpr int kBitsPerDigit = 6;
    constexpr uint32_t kDigitMask = 0x3f;
    std::string text;
    uint32_t bits = 0;
    int count = 0;
    for (const char byte : bytes) {
        // The cast stops a byte of 0x80 or more from being sign-extended over the bits that wait.
        // Bits already used are never cleared: they shift out at the top or are masked off, and at
        // most twelve are still needed.
        bits = (bits << 8U) | static_cast<uint8_t>(byte);
        count += 8;
        while (count >= kBitsPerDigit) {
            count -= kBitsPerDigit;
            text += kAlphabet[(bits >> static_cast<uint32_t>(count)) & kDigitMask];
        }
    }
    if (count > 0) {
        text += kAlphabet[(bits << static_cast<uint32_t>(kBitsPerDigit - count)) & kDigitMask];
    }
    // Leftover bits end the text two or three digits into a group of four, so one or two "=" are
    // added; an empty input stays empty.
    while (text.size() % 4 != 0) {
        text += '=';
    }
    return text;
}

// Stops at the first "=" and drops leftover bits that make no whole byte: "SGk=" carries 18 bits,
// which give two bytes and two bits to drop. A line break counts as a wrong digit and throws, so
// the lines must be joined without their breaks.
std::string FromBase64(std::string_view text) {
    std::string bytes;
    uint32_t bits = 0;
    int count = 0;
    for (const char digit : text) {
        if (digit == '=') {
            break;
        }
        const size_t value = kAlphabet.find(digit);
        if (value == std::string_view::npos) {
            throw std::runtime_error(fmt::format("'{}' is no digit of base64", digit));
        }
        bits = (bits << 6U) | static_cast<uint32_t>(value);
        count += 6;
        if (count >= 8) {
            count -= 8;
            bytes += static_cast<char>((bits >> static_cast<uint32_t>(count)) & 0xffU);
        }
    }
    return bytes;
}

/// A guide's description on one line: its backslashes and line breaks escaped.
std::string Escaped(const std::string& text) {
    std::string line;
    for (const char each : text) {
        line += each == '\\' ? "\\\\" : each == '\n' ? "\\n" : std::string(1, each);
    }
    return line;
}

// Undoes `Escaped`: a backslash with "n" after it becomes a line break, with another character
// that character itself. A lone backslash at the end is kept.
std::string Unescaped(std::string_view line) {
    std::string text;
    for (size_t at = 0; at < line.size(); ++at) {
        if (line[at] == '\\' && at + 1 < line.size()) {
            // The condition moves `at` on before either arm is evaluated, so `line[at]` is already
            // the character after the backslash.
            text += line[++at] == 'n' ? '\n' : line[at];
        } else {
            text += line[at];
        }
    }
    return text;
}

/// Doubles in full, so that a clock read back is the very clock.
std::string Exact(double value) {
    // Hexadecimal floating point writes the binary value itself, with no rounding: 1.5 becomes
    // 0x1.8p+0. It holds no blanks, so it reads back as one word.
    return fmt::format("{:a}", value);
}

// `std::stod` understands the hexadecimal form that `Exact` writes, which reading a double from a
// stream does not dependably do. It throws by itself where no number begins; the check on `used`
// refuses a number with something after it.
double ParseExact(const std::string& text) {
    size_t used = 0;
    const double value = std::stod(text, &used);
    if (used != text.size()) {
        throw std::runtime_error("not a number: " + text);
    }
    return value;
}

}  // namespace

GuideStart GuideStart::Take(const Driver& driver, int level, const Driver::Moment& clocks, std::set<std::string> met) {
    GuideStart start;
    start.Level = level;
    start.Clocks = clocks;
    start.Met = std::move(met);
    const fs::path folder = driver.DataDirectory();
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().filename() == Host::DiskFileSystem::kMarkName) {
            continue;
        }
        std::ifstream file(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        // The key is the path below the folder, with forward slashes, so that `Resume` can place
        // the file in another folder. Being a sorted map, `Files` gives the same text whatever
        // order the directory was listed in.
        start.Files[fs::relative(entry.path(), folder).generic_string()] = bytes.str();
    }
    return start;
}

void GuideStart::Resume(Driver& driver) const {
    const fs::path folder = driver.DataDirectory();
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        // Everything goes first, or a file that the start does not have would survive from the
        // earlier play and be read by the game.
        fs::remove_all(entry.path());
    }
    for (const auto& [name, bytes] : Files) {
        const fs::path path = folder / name;
        // Folders are not kept on their own, so those that a file's path needs are made here.
        fs::create_directories(path.parent_path());
        std::ofstream file(path, std::ios::binary);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!file) {
            throw std::runtime_error("cannot write " + path.string());
        }
    }
    // Last, since the game reads its saves from the files that have just been written.
    driver.StartAt(Clocks);
}

std::string GuideStart::ToText() const {
    std::string text = fmt::format("{}\nlevel {}\nclock {} {} {}\nframes {}\n", kFirstLine, Level,
                                   Exact(Clocks.UnixSeconds), Exact(Clocks.BootSeconds), Clocks.BootId, Clocks.Frames);
    // Left out when 0, which is what `FromText` leaves in `Minutes` when the line is missing. The
    // player's line works alike: without it `Player` stays empty.
    if (Minutes > 0) {
        text += fmt::format("minutes {}\n", Minutes);
    }
    text += fmt::format("counts {} {} {}\n", TriesInARow, Exact(AdvancedAt), Exact(LevelReachedAt));
    // `FromText` reads these seven by position, so a new field has to be added at the same place
    // in both.
    if (Player) {
        text += fmt::format("player {} {} {} {} {} {} {}\n", Player->Dice, Player->LevelOfNextMergeVisit,
                            Player->MergeMovesLeft, Player->IsAwaitingLives ? 1 : 0, Player->IdleActs,
                            Player->OutOfMovesOn, Player->OffersOfMoves);
    }
    for (const std::string& guide : Met) {
        text += fmt::format("met {}\n", Escaped(guide));
    }
    for (const auto& [name, bytes] : Files) {
        // The name is read back as a single word, so it must hold no white space. The size lets
        // the reader notice lost lines.
        text += fmt::format("file {} {}\n", name, bytes.size());
        const std::string digits = ToBase64(bytes);
        // A file of 100 bytes makes 136 digits, so one line of 120 and one of 16; an empty file
        // has no lines after its header.
        for (size_t at = 0; at < digits.size(); at += kLineLength) {
            text += digits.substr(at, kLineLength) + "\n";
        }
    }
    return text;
}

GuideStart GuideStart::FromText(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    if (!std::getline(lines, line) || line != kFirstLine) {
        throw std::runtime_error("not a guide sweep's start");
    }
    GuideStart start;
    // Points at the content of the file being read, null until the first "file" line. Entries of a
    // `std::map` do not move when others are added, so the pointer stays good.
    std::string* file = nullptr;
    std::string name;
    size_t size = 0;
    std::string digits;
    // A file's end has no mark of its own: it is closed when the next one begins or the text runs
    // out. Before the first file this does nothing.
    const auto endFile = [&] {
        if (file) {
            *file = FromBase64(digits);
            digits.clear();
            if (file->size() != size) {
                throw std::runtime_error(fmt::format("{} holds {} bytes, not {}", name, file->size(), size));
            }
        }
    };
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string word;
        words >> word;
        if (word == "level") {
            words >> start.Level;
        } else if (word == "clock") {
            std::string unix;
            std::string boot;
            // The clocks are read as words first, because they are in hexadecimal form and need
            // `ParseExact`.
            words >> unix >> boot >> start.Clocks.BootId;
            start.Clocks.UnixSeconds = ParseExact(unix);
            start.Clocks.BootSeconds = ParseExact(boot);
        } else if (word == "frames") {
            words >> start.Clocks.Frames;
        } else if (word == "minutes") {
            words >> start.Minutes;
        } else if (word == "counts") {
            std::string advanced;
            std::string reached;
            words >> start.TriesInARow >> advanced >> reached;
            start.AdvancedAt = ParseExact(advanced);
            start.LevelReachedAt = ParseExact(reached);
        } else if (word == "player") {
            Journey::Carried& player = start.Player.emplace();
            int awaiting = 0;
            words >> player.Dice >> player.LevelOfNextMergeVisit >> player.MergeMovesLeft >> awaiting >>
                player.IdleActs >> player.OutOfMovesOn >> player.OffersOfMoves;
            player.IsAwaitingLives = awaiting != 0;
        } else if (word == "met") {
            // Cut from the line itself and not read as a word, since a guide's description may
            // contain blanks; the 1 is for the blank after "met".
            start.Met.insert(Unescaped(std::string_view(line).substr(word.size() + 1)));
        } else if (word == "file") {
            // Must come before the next line overwrites `name` and `size`, which the check of the
            // finished file still uses.
            endFile();
            words >> name >> size;
            file = &start.Files[name];
        } else if (file) {
            // Once a file has begun, a line that starts with no known word is taken as more of its
            // base64; before that it is an error.
            digits += line;
        } else {
            throw std::runtime_error("a line that a start does not have: " + line);
        }
    }
    // The last file has no "file" line after it to close it, so it is decoded and checked here.
    endFile();
    return start;
}

GuideStart GuideStart::Read(const std::string& path) {
    std::ifstream file(path);
    if (!file) {
        throw std::runtime_error("cannot read " + path);
    }
    std::ostringstream text;
    text << file.rdbuf();
    // Errors from parsing know nothing of the file they came from, so the path is put in front of
    // them.
    try {
        return FromText(text.str());
    } catch (const std::exception& failure) {
        throw std::runtime_error(fmt::format("{}: {}", path, failure.what()));
    }
}

void GuideStart::Write(const std::string& path) const {
    // Made absolute because a bare file name has an empty parent path, for which no folder can be
    // created.
    fs::create_directories(fs::absolute(path).parent_path());
    // Whole or not at all, so that an interrupted run leaves no half a start to be kept.
    const std::string written = path + ".tmp";
    {
        std::ofstream file(written);
        file << ToText();
        // Flushing brings a failed write to light before the rename. The block then closes the
        // file, so that it is complete when it takes its final name.
        if (!file.flush()) {
            throw std::runtime_error("cannot write " + written);
        }
    }
    fs::rename(written, path);
}

std::string GuideStart::DifferenceFrom(const GuideStart& other) const {
    std::vector<std::string> differences;
    if (Level != other.Level) {
        differences.push_back(fmt::format("level {} against {}", Level, other.Level));
    }
    if (Minutes != other.Minutes) {
        differences.push_back(fmt::format("after {} minutes at the level against {}", Minutes, other.Minutes));
    }
    // Compared to the last bit, though the message rounds to whole seconds, so two times that
    // differ slightly can print alike.
    if (TriesInARow != other.TriesInARow || AdvancedAt != other.AdvancedAt || LevelReachedAt != other.LevelReachedAt) {
        differences.push_back(fmt::format(
            "{} tries in a row, the last advance at {:.0f} s and the level reached at "
            "{:.0f} s against {}, {:.0f} s and {:.0f} s",
            TriesInARow, AdvancedAt, LevelReachedAt, other.TriesInARow, other.AdvancedAt, other.LevelReachedAt));
    }
    if (Player != other.Player) {
        // The optionals differ either because both hold a player with other values or because just
        // one side holds one; the three texts tell these cases apart.
        differences.push_back(Player && other.Player ? "the player's dice or counts"
                              : Player               ? "a player carried on against one afresh"
                                                     : "a player afresh against one carried on");
    }
    // Three clock values are compared but the message shows Unix seconds alone, so a difference in
    // the boot's time or id can show two equal numbers.
    if (Clocks.UnixSeconds != other.Clocks.UnixSeconds || Clocks.BootSeconds != other.Clocks.BootSeconds ||
        Clocks.BootId != other.Clocks.BootId) {
        differences.push_back(
            fmt::format("the clock at {:.3f} against {:.3f}", Clocks.UnixSeconds, other.Clocks.UnixSeconds));
    }
    if (Clocks.Frames != other.Clocks.Frames) {
        differences.push_back(fmt::format("{} frames played against {}", Clocks.Frames, other.Clocks.Frames));
    }
    if (Met != other.Met) {
        differences.push_back(fmt::format("{} guides met again against {}", Met.size(), other.Met.size()));
    }
    // This pass finds files missing from the other start or with other bytes; the next looks from
    // the other side for files that this start lacks, so no file is named twice.
    for (const auto& [name, bytes] : Files) {
        const auto kept = other.Files.find(name);
        if (kept == other.Files.end()) {
            differences.push_back(name + " not in the other");
        } else if (kept->second != bytes) {
            differences.push_back(name + " differs");
        }
    }
    for (const auto& [name, bytes] : other.Files) {
        if (!Files.contains(name)) {
            differences.push_back(name + " only in the other");
        }
    }
    std::string text;
    for (const std::string& difference : differences) {
        text += (text.empty() ? "" : ", ") + difference;
    }
    return text;
}

}  // namespace Playtest
