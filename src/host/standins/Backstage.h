#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Host {

/// What the stand-ins share: a journal of what they were asked, and a queue for answering on a later frame.
class Backstage {
public:
    /// Also told of each new journal line.
    std::function<void(const std::string& line)> Echo;

    void Record(std::string line);

    /// The latest lines that start with `prefix`, oldest first.
    std::vector<std::string> Journal(std::string_view prefix = {}) const;

    /// Runs `answer` at the start of the next frame.
    void Defer(std::function<void()> answer) { _deferred.push_back(std::move(answer)); }
    void RunDeferred();

private:
    std::deque<std::string> _journal;
    std::deque<std::function<void()>> _deferred;
};

}  // namespace Host
