#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace Host {

/// Opens links with the desktop's opener (`xdg-open`), which hands a page to the browser and a letter to the mail
/// program, and tells which it could not open: where no opener can be run, at once, and where it exits with a failure
/// (it finds no browser or mail program), once the game sees it. An opener that waits on the browser it started is
/// never waited on.
class LinkOpener {
public:
    explicit LinkOpener(std::function<void(const std::string& url)> onFailure);

    /// False where no opener could be run.
    bool Open(const std::string& url);
    /// Tells of each opener that has exited with a failure since: on the main thread, once a frame.
    void Poll();

private:
    struct Opening {
        pid_t process;
        std::string url;
    };

    std::function<void(const std::string& url)> _onFailure;
    std::vector<Opening> _openings;
};

}  // namespace Host
