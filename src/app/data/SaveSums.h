#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Prelude.h"

namespace Game {

/// Keeps a checksum of each save file as the game last wrote or copied it, in `saves.sums` beside them, so that a file
/// changed outside the game (damaged on the disk, or another file put in its place) is known for what it is and never
/// taken for the player's progress. The sums go to the disk with the frame's files, a file's sum laid in before the
/// file itself, so that the two agree after a kill or a power cut; a backup's copy goes to the disk before its sum, so
/// a backup whose bytes are those of the file it copies is the game's too. The sums name only the files of the save
/// that are there; while the folder is away, the game keeps those it holds, and a folder that comes back gets them all.
/// A file that has no sum yet (saved by an
/// older version, and not written since) is read as before. The last line checks the rest of the file: damaged sums are
/// left out, with a line, and the files read as before.
class SaveSums {
public:
    static constexpr const char* kFileName = "saves.sums";

    enum class Verdict {
        /// The game holds no sum for the file.
        Unknown,
        /// The file is as the game left it.
        Same,
        /// The file was changed since the game wrote it.
        Changed,
    };

    /// What the game knows of `bytes` as the content of `path`. A backup names the file it copies in `copyOf`: its copy
    /// reaches the disk before its sum does, so what the game wrote in that file counts for it too.
    static Verdict Check(const std::string& path, std::string_view bytes, const std::string& copyOf = {});
    /// The game is about to put `bytes` in `path`: until it has, the file's old content or these bytes are its own.
    /// So a file and its sum need not reach the disk in one step.
    static void Expect(const std::string& path, std::string_view bytes);
    /// The game has put `bytes` in `path`.
    static void Note(const std::string& path, std::string_view bytes);

    static uint64_t Sum(std::string_view bytes);

private:
    /// More than one sum for a file only while it is being written.
    using Sums = std::map<std::string, std::vector<uint64_t>, std::less<>>;

    /// The sums as the disk (or the frame) holds them; empty when they are missing or damaged, or when the disk refuses
    /// the file, which `isRefused` then says.
    static Sums Read(bool* isRefused = nullptr);
    /// Nothing when the text is damaged.
    static std::optional<Sums> Parse(std::string_view text);
    static std::string Encode(const Sums& sums);
    /// Gives the file these sums, in memory and then on the disk.
    static void Set(std::string_view path, const std::function<void(std::vector<uint64_t>&)>& change);
};

}  // namespace Game
