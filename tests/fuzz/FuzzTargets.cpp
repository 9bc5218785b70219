/*
 * Holds the table of fuzzing targets with its lookup by name, the game environment they run in,
 * and the text that shows where two documents part.
 */
#include "fuzz/FuzzTargets.h"

#include <array>

#include "host/posix/Installation.h"
#include "main/Features.h"

namespace Game::Fuzz {

std::span<const Target> Targets() {
    static const std::array<Target, 4> targets{{
        {"level-file", LevelFile},
        {"keyed-archive", KeyedArchive},
        {"string-table", StringTable},
        {"config-tables", ConfigTables},
    }};
    return targets;
}

const Target* FindTarget(std::string_view name) {
    for (const Target& target : Targets()) {
        if (target.Name == name) {
            return &target;
        }
    }
    return nullptr;
}

namespace {

constexpr double kNewYear2027 = 1798761600;

}  // namespace

std::string Difference(std::string_view first, std::string_view second) {
    constexpr size_t kContext = 60;
    // For a difference at 100 the excerpts start at 40 and run for 120 characters, 60 on either
    // side. `from` never exceeds `at`, which lies within both texts, so `substr` cannot throw even
    // when one is a prefix of the other.
    const size_t at = std::ranges::mismatch(first, second).in1 - first.begin();
    const size_t from = at > kContext ? at - kContext : 0;
    return fmt::format("at {}: ...{}... against ...{}...", at, first.substr(from, 2 * kContext),
                       second.substr(from, 2 * kContext));
}

Ground::Ground() : _host(Host::Installation::ShippedSettings(), _data.Path(), kNewYear2027, 1) {
    // The features' records join the save files, and their tables the catalogue, only through the registries.
    RegisterFeatures();
    Log::Force(false);
}

}  // namespace Game::Fuzz
