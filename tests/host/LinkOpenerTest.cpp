/*
 * Checks which links are reported as failed, by putting a fake xdg-open script, or none, on a PATH
 * of one temporary folder. Open's result tells whether an opener started; a failing exit status
 * arrives later, through Poll and the callback.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "host/desktop/LinkOpener.h"
#include "host/posix/TemporaryDirectory.h"

namespace Host {
namespace {

/// Runs with a PATH of one folder, which holds an opener that exits so, or none.
struct Openers {
    explicit Openers(std::optional<int> exitStatus) {
        const char* path = std::getenv("PATH");
        // Copied, as the setenv below may invalidate the pointer from getenv.
        _path = path ? path : "";
        if (exitStatus) {
            const auto opener = std::filesystem::path(_folder.Path()) / "xdg-open";
            std::ofstream(opener) << "#!/bin/sh\nexit " << *exitStatus << "\n";
            // The stream above is a temporary, closed by now, so the script is whole before it is
            // made executable.
            std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
        }
        setenv("PATH", _folder.Path().c_str(), 1);
    }
    ~Openers() { setenv("PATH", _path.c_str(), 1); }

    /// The links told as not opened, once each opener has ended.
    static std::vector<std::string> Failures(bool isStarted, LinkOpener& links, std::vector<std::string>& failed) {
        // Waits at most about 2 seconds (200 polls of 10 ms) and stops at the first failure. An
        // opener that exits with 0 reports nothing, so that case takes the full wait.
        for (int polls = 0; isStarted && polls < 200 && failed.empty(); ++polls) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            links.Poll();
        }
        return failed;
    }

    TemporaryDirectory _folder;
    std::string _path;
};

TEST(LinkOpener, TellsALinkThatNoOpenerOrOneThatFailsCouldNotOpen) {
    const std::string url = "https://parlow.invalid/terms";
    for (const std::optional<int> status : {std::optional<int>(), std::optional<int>(1), std::optional<int>(0)}) {
        SCOPED_TRACE(status ? std::to_string(*status) : "no opener");
        const Openers openers(status);
        std::vector<std::string> failed;
        LinkOpener links([&](const std::string& link) { failed.push_back(link); });
        const bool isStarted = links.Open(url);
        EXPECT_EQ(isStarted, status.has_value()) << "a missing opener is told at once";
        const std::vector<std::string> told = Openers::Failures(isStarted, links, failed);
        // With no opener the status is empty, which does not equal 1: no callback is expected, as
        // Open already returned false.
        EXPECT_EQ(told, status == 1 ? std::vector<std::string>{url} : std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace Host
