#pragma once

#include <istream>

#include "playtest/Driver.h"

namespace Playtest {

/// Runs one command a line, then quits the game. A failure is thrown with the script's name and line.
void RunScript(Driver& driver, std::istream& script, const std::string& name);

/// One line for each command.
std::string ScriptHelp();

}  // namespace Playtest
