#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "framework/Prelude.h"
#include "host/headless/HeadlessHost.h"
#include "host/posix/TemporaryDirectory.h"

namespace Game::Fuzz {

/// What a reader must never do with bytes from a file: crash, read out of bounds or hang, which the sanitizers and the
/// fuzzer catch themselves, or break a promise of its own, which a target answers as a sentence.
using Finding = std::optional<std::string>;

/// One reader of outside input, fed whatever bytes the fuzzer makes.
struct Target {
    std::string_view Name;
    std::function<Finding(std::string_view bytes)> Run;
};

/// The level reader, the save files' decoder, the string tables and the configuration tables.
std::span<const Target> Targets();
const Target* FindTarget(std::string_view name);

/// What the readers need around them: a game without a scene on a data folder of its own, with the shipped
/// catalogue and every feature's records and tables registered, and a quiet log.
class Ground {
public:
    Ground();

private:
    Host::TemporaryDirectory _data;
    Host::HeadlessHost _host;
};

/// Where two documents first differ, with a little of each around it.
std::string Difference(std::string_view first, std::string_view second);

Finding LevelFile(std::string_view bytes);
Finding KeyedArchive(std::string_view bytes);
Finding StringTable(std::string_view bytes);
Finding ConfigTables(std::string_view bytes);

}  // namespace Game::Fuzz
