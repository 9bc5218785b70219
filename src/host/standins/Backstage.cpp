/*
 * Keeps a bounded journal of lines and a first-in, first-out queue of answers, which wait until
 * `RunDeferred` is called.
 */
#include "host/standins/Backstage.h"

#include "engine/core/Log.h"

namespace Host {

void Backstage::Record(std::string line) {
    constexpr size_t kMostLines = 4096;
    if (Echo) {
        Echo(line);
    }
    // At 4096 lines the oldest makes room for the new one.
    if (_journal.size() == kMostLines) {
        _journal.pop_front();
    }
    _journal.push_back(std::move(line));
}

std::vector<std::string> Backstage::Journal(std::string_view prefix) const {
    std::vector<std::string> lines;
    for (const std::string& line : _journal) {
        if (line.starts_with(prefix)) {
            lines.push_back(line);
        }
    }
    return lines;
}

void Backstage::RunDeferred() {
    // What an answer defers in its turn waits for the next frame.
    for (size_t due = _deferred.size(); due > 0; --due) {
        // Taken off the queue before it runs, as the answer may itself add to the queue.
        const std::function<void()> answer = std::move(_deferred.front());
        _deferred.pop_front();
        Engine::Log::Guard("a stand-in's answer", answer);
    }
}

}  // namespace Host
