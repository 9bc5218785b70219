#include <CLI/CLI.hpp>

#include "engine/core/Log.h"
#include "host/desktop/DesktopHost.h"
#include "host/posix/Installation.h"
#include "main/Features.h"

int main(int argc, char** argv) {
    // Everything inside, since even the default data folder comes from the environment and can fail.
    try {
        std::string dataDirectory = Host::Installation::DefaultDataDirectory();
        std::string link;
        bool printsLog = false;

        CLI::App program("Parlow: match, merge and do up the house.");
        program.add_option("link", link, "A zendalparlow:// link to open");
        program.add_option("--data-dir", dataDirectory, "Where the saves are")->capture_default_str();
        program.add_flag("--log", printsLog, "Prints the engine's log and the stand-ins' journal");
        CLI11_PARSE(program, argc, argv);

        Host::DesktopHost host(Host::Installation::PlayerSettings(), dataDirectory);
        if (printsLog) {
            Engine::Log::Force(true);
            host.Services().Stage.Echo = [](const std::string& line) { Engine::Log::Info("{}", line); };
        }
        host.Services().Phone.OpenLink(link);
        Game::StartGame();
        host.Run();
    } catch (const std::exception& failure) {
        fmt::print(stderr, "parlow: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
