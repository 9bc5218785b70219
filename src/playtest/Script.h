#pragma once

#include <filesystem>
#include <istream>

#include "playtest/Driver.h"

namespace Playtest {

/// Runs one command a line, then quits the game. A failure is thrown with the script's name and line. Its shots are
/// drawn into the folder `shots`, which is made if need be; with none, into one of the run's own, made at the first
/// shot and removed at the end.
void RunScript(Driver& driver, std::istream& script, const std::string& name, const std::filesystem::path& shots);
/// The same, leaving the game running.
void RunLines(Driver& driver, std::istream& script, const std::string& name, const std::filesystem::path& shots);

/// One line for each command.
std::string ScriptHelp();

}  // namespace Playtest
