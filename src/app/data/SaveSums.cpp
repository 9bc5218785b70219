#include "app/data/SaveSums.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "engine/ports/Ports.h"

namespace Game {

namespace {

constexpr std::string_view kHeader = "parlow sums 1\n";
constexpr std::string_view kFooter = "end ";

std::string SumsPath() {
    return Ports::Files().DataDirectory() + "/" + SaveSums::kFileName;
}

/// The name of a file directly in the data folder; empty for any other path.
std::string_view NameOf(std::string_view path) {
    const std::string folder = Ports::Files().DataDirectory() + "/";
    if (!path.starts_with(folder) || path.find('/', folder.size()) != std::string_view::npos) {
        return {};
    }
    return path.substr(folder.size());
}

/// The sums as the game last read or gave them in this run: what it holds of them while the folder is not there to
/// read them from.
struct HeldSums {
    std::optional<std::map<std::string, std::vector<uint64_t>, std::less<>>> Sums;
};

std::optional<uint64_t> ParseHex(std::string_view text) {
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

uint64_t SaveSums::Sum(std::string_view bytes) {
    uint64_t hash = 14695981039346656037ull;
    for (const char byte : bytes) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ull;
    }
    return hash;
}

// "parlow sums 1\n", then "<sum in hex> <name>\n" for each file, then "end <sum of all before>\n".
std::string SaveSums::Encode(const Sums& sums) {
    std::string text(kHeader);
    for (const auto& [name, fileSums] : sums) {
        for (const uint64_t sum : fileSums) {
            text += fmt::format("{:016x} {}\n", sum, name);
        }
    }
    text += fmt::format("{}{:016x}\n", kFooter, Sum(text));
    return text;
}

std::optional<SaveSums::Sums> SaveSums::Parse(std::string_view text) {
    const size_t footer = text.rfind(kFooter);
    const bool isWhole = text.starts_with(kHeader) && footer != std::string_view::npos && text.ends_with('\n') &&
                         ParseHex(text.substr(footer + kFooter.size(), text.size() - footer - kFooter.size() - 1)) ==
                             Sum(text.substr(0, footer));
    if (!isWhole) {
        return std::nullopt;
    }
    Sums sums;
    for (size_t start = kHeader.size(); start < footer;) {
        const size_t end = text.find('\n', start);
        const std::string_view line = text.substr(start, end - start);
        const size_t space = line.find(' ');
        const auto sum = space == std::string_view::npos ? std::nullopt : ParseHex(line.substr(0, space));
        if (!sum) {
            break;
        }
        sums[std::string(line.substr(space + 1))].push_back(*sum);
        start = end + 1;
    }
    return sums;
}

SaveSums::Sums SaveSums::Read(bool* isRefused) {
    FileSystem& files = Ports::Files();
    if (const std::optional<std::uintmax_t> size = files.Size(SumsPath());
        size && *size > FileSystem::kLargestSaveFile) {
        // Said once, as any damage is; nothing of it is read into memory.
        struct TooLarge {
            bool IsSaid = false;
        };
        if (!std::exchange(Global<TooLarge>().IsSaid, true)) {
            Log::Warning("{} is larger than any save can be ({} bytes), and the saves are read without it", SumsPath(),
                         *size);
        }
        return {};
    }
    // Tried again when the disk refuses it; one that it still refuses holds the saves (at the start), and is never
    // written over.
    const FileSystem::ReadResult read = files.ReadSteadily(SumsPath());
    const std::optional<std::string>& bytes = read.Bytes;
    if (isRefused) {
        *isRefused = read.IsRefused;
    }
    if (!bytes) {
        // Missing only from where it is looked for (the folder moved away, or a copy of it put back without it): the
        // game still holds what it last wrote there, and a folder that comes back gets all of it.
        const std::optional<Sums>& held = Global<HeldSums>().Sums;
        return held && !read.IsRefused ? *held : Sums();
    }
    std::optional<Sums> sums = Parse(*bytes);
    if (!sums) {
        // Once for each damage, not at every read.
        struct Damage {
            uint64_t Sum = 0;
        };
        if (std::exchange(Global<Damage>().Sum, Sum(*bytes)) != Sum(*bytes)) {
            Log::Warning("{} is damaged, and the saves are read without it", SumsPath());
        }
        return {};
    }
    return std::move(*sums);
}

SaveSums::Verdict SaveSums::Check(const std::string& path, std::string_view bytes, const std::string& copyOf) {
    const std::string_view name = NameOf(path);
    if (name.empty()) {
        return Verdict::Unknown;
    }
    const Sums sums = Read();
    const auto fileSums = sums.find(name);
    if (fileSums == sums.end()) {
        return Verdict::Unknown;
    }
    const uint64_t sum = Sum(bytes);
    const auto isAmong = [&](std::string_view file) {
        const auto known = file.empty() ? sums.end() : sums.find(file);
        return known != sums.end() && std::ranges::find(known->second, sum) != known->second.end();
    };
    return isAmong(name) || isAmong(NameOf(copyOf)) ? Verdict::Same : Verdict::Changed;
}

void SaveSums::Set(std::string_view path, const std::function<void(std::vector<uint64_t>&)>& change) {
    const std::string_view name = NameOf(path);
    if (name.empty()) {
        return;
    }
    FileSystem& files = Ports::Files();
    std::optional<Sums>& held = Global<HeldSums>().Sums;
    // While the folder is away, or another stands in its place, what is found at its path is not the save's: the sums
    // are those that the game holds, and none of them is dropped, since nothing there says which of the save's files
    // are gone.
    const bool isInPlace = files.LookAtFolder() == FileSystem::FolderPlace::Held;
    bool isRefused = false;
    Sums sums = isInPlace || !held ? Read(&isRefused) : *held;
    if (isRefused) {
        // What it holds was never read, and this run's sums alone are not written over it.
        return;
    }
    std::vector<uint64_t>& fileSums = sums[std::string(name)];
    const std::vector<uint64_t> before = fileSums;
    change(fileSums);
    if (fileSums == before) {
        if (isInPlace) {
            held = std::move(sums);
        }
        return;
    }
    // Only the files that are there keep a sum, so the sums stay as small as the save, whatever stood in them before.
    if (isInPlace) {
        const std::string folder = files.DataDirectory() + "/";
        std::erase_if(sums, [&](const auto& file) { return file.first != name && !files.Exists(folder + file.first); });
    }
    files.Replace(SumsPath(), Encode(sums));
    held = std::move(sums);
}

void SaveSums::Expect(const std::string& path, std::string_view bytes) {
    const uint64_t sum = Sum(bytes);
    Set(path, [&](std::vector<uint64_t>& sums) {
        if (std::ranges::find(sums, sum) == sums.end()) {
            sums.push_back(sum);
        }
    });
}

void SaveSums::Note(const std::string& path, std::string_view bytes) {
    const uint64_t sum = Sum(bytes);
    Set(path, [&](std::vector<uint64_t>& sums) { sums = {sum}; });
}

}  // namespace Game
