#pragma once

namespace Game {

/// One program of the game in a window of the desktop: the game itself, or the game with the tools.
struct DesktopProgram {
    const char* Description;
    /// The folder of baked content beside the executable.
    const char* Catalogue;
    /// Plugs in what this program has beyond the game; null for none.
    void (*RegisterExtras)();
};

/// Reads the command line, opens the window and plays until it closes. Returns the exit code.
int RunOnDesktop(int argc, char** argv, const DesktopProgram& program);

}  // namespace Game
