/*
 * Turns a command line into a running desktop game. The options are parsed first, then the
 * catalogue is chosen, the settings are read and the host is built from them; after that the
 * features are registered, the first scene is requested and the host runs. A standard exception on
 * the way becomes one line on stderr and a failure exit code.
 */
#include "main/Desktop.h"

#include <CLI/CLI.hpp>

#include "app/startup/StartLanguage.h"
#include "engine/core/Log.h"
#include "framework/language/LocalizedConstant.h"
#include "host/desktop/DesktopHost.h"
#include "host/posix/Installation.h"
#include "host/posix/StartTime.h"
#include "host/posix/SystemClock.h"
#include "main/Features.h"

namespace Game {
namespace {

/// The language that the game would have started in on the folder, to say in it why it cannot.
Host::RefusalLanguage RefusalLanguageFor(const std::string& folder, const Engine::DeviceFacts& system,
                                         std::string_view saveKey) {
    const ZDLanguageType language =
        StartLanguage(ChosenLanguageIn(folder, saveKey), ZDLanguage::FromLocale(system.Language, system.Country));
    // The returned function is called after this one has returned, so it shares ownership of the
    // texts; copies of it use the same table.
    auto texts = std::make_shared<ZDLocalizedTextFile>(DefaultTextsIn(language));
    return {[texts](std::string_view key) { return texts->GetString(key); },
            LocalizedConstant::GetLocalizedFont(language)};
}

}  // namespace

int RunOnDesktop(int argc, char** argv, const DesktopProgram& program) {
    // Everything inside, since even the default data folder comes from the environment and can fail.
    try {
        // Set before parsing, so that it serves when --data-dir is absent and the help can show it
        // as the default.
        std::string dataDirectory = Host::Installation::DefaultDataDirectory();
        std::string link;
        std::string time;
        bool printsLog = false;

        CLI::App command(program.Description);
        command.add_option("link", link, "A zendalparlow:// link to open");
        command.add_option("--data-dir", dataDirectory, "Where the saves are")->capture_default_str();
        command.add_flag("--log", printsLog, "Prints the engine's log and the stand-ins' journal");
        command.add_option("--time", time,
                           "Sets the device's date, as a phone's settings do: 2026-12-24, 2026-12-24T18:30, or Unix "
                           "seconds; the time servers agree");
        // On a parse error or a request for help this macro returns from the function with CLI11's
        // exit code, so nothing below it runs.
        CLI11_PARSE(command, argc, argv);

        Host::Installation::ChooseCatalogue(program.Catalogue);
        const std::optional<double> start =
            time.empty() ? std::nullopt : Host::ParseStartTime(time, Host::SystemClock());
        // The start is empty both for a missing --time and for one that cannot be parsed; only the
        // second is an error.
        if (!time.empty() && !start) {
            throw std::runtime_error("--time wants a date such as 2026-12-24T18:30, or Unix seconds: " + time);
        }
        Engine::Settings settings = Host::Installation::PlayerSettings();
        // Copied out before the settings are moved into the host. The lambda below holds it by
        // reference, and it outlives the host because it is declared earlier.
        const std::string saveKey = settings.Text("save_key");
        Host::DesktopHost host(std::move(settings), dataDirectory,
                               [&saveKey](const std::string& folder, const Engine::DeviceFacts& system) {
                                   return RefusalLanguageFor(folder, system, saveKey);
                               });
        // The clock is set before StartGame, so the features and the first scene start on the
        // chosen date.
        if (start) {
            host.SetClock(*start);
        }
        if (printsLog) {
            Engine::Log::Force(true);
            host.Services().Stage.Echo = [](const std::string& line) { Engine::Log::Info("{}", line); };
        }
        host.Services().Phone.OpenLink(link);
        StartGame(program.RegisterExtras);
        host.Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}: {}\n", std::filesystem::path(argv[0]).filename().string(), failure.what());
        return EXIT_FAILURE;
    }
}

}  // namespace Game
