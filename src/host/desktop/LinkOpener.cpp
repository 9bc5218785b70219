/*
 * Starts the desktop's opener as a child process for each link and keeps it in a list, which Poll
 * goes through without blocking to collect those that ended and report failures.
 */
#include "host/desktop/LinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "engine/core/Log.h"

namespace Host {
namespace Log = Engine::Log;

LinkOpener::LinkOpener(std::function<void(const std::string& url)> onFailure) : _onFailure(std::move(onFailure)) {}

bool LinkOpener::Open(const std::string& url) {
    // The link is one argument of the opener's, never read by a shell.
    std::string program = "xdg-open";
    std::string link = url;
    char* arguments[] = {program.data(), link.data(), nullptr};
    pid_t process = 0;
    // posix_spawnp returns its error instead of setting errno.
    if (const int error = posix_spawnp(&process, program.c_str(), nullptr, nullptr, arguments, environ); error != 0) {
        Log::Info("{} cannot be opened: {} cannot be run ({})", url, program, std::strerror(error));
        return false;
    }
    _openings.push_back({process, url});
    return true;
}

void LinkOpener::Poll() {
    std::erase_if(_openings, [this](const Opening& opening) {
        int status = 0;
        const pid_t ended = waitpid(opening.process, &status, WNOHANG);
        // Zero means that the opener still runs, so it stays in the list for the next call.
        if (ended == 0) {
            return false;
        }
        // An end by a signal counts as a failure too.
        if (ended < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            Log::Info(
                "{} cannot be opened: the opener failed ({})", opening.url,
                ended < 0 ? std::string(std::strerror(errno)) : "exit status " + std::to_string(WEXITSTATUS(status)));
            // This runs while the list is being filtered, so the callback must not call Open.
            _onFailure(opening.url);
        }
        return true;
    });
}

}  // namespace Host
