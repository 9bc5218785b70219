/*
 * Takes in every message through Write, which records faults, prints if allowed and then tells the
 * listeners. The switches, fault records and listeners share one global state, so they last until
 * the globals are destroyed.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <optional>

#include "engine/core/Global.h"

namespace Engine::Log {

namespace {

constexpr size_t kFaultsKept = 100;
constexpr std::string_view kLevelNames[] = {"info", "warning", "error", "FAULT"};

struct LogState {
    bool enabled = true;
    std::optional<bool> forced;
    bool notifying = false;
    int faultCount = 0;
    std::vector<std::string> faults;
    Event<Level, std::string_view> onMessage;
};

LogState& State() {
    return Global<LogState>();
}

}  // namespace

void Write(Level level, std::string_view message) {
    LogState& state = State();
    if (level == Level::Fault) {
        ++state.faultCount;
        // The count runs on past the cap: 150 faults with none taken give a count of 150 and 100
        // texts.
        if (state.faults.size() < kFaultsKept) {
            state.faults.emplace_back(message);
        }
    }
    if (level == Level::Fault || IsEnabled()) {
        std::fputs(fmt::format("[{}] {}\n", kLevelNames[static_cast<int>(level)], message).c_str(), stderr);
    }
    // A listener that logs must not hear itself.
    if (!std::exchange(state.notifying, true)) {
        // If a listener throws, Guard calls Write again while `notifying` is still set, so that
        // fault is recorded and printed but not sent round again.
        Guard("a log listener", [&] { state.onMessage.Run(level, message); });
        state.notifying = false;
    }
}

void Exception(const std::exception& exception, std::string_view where) {
    Write(Level::Fault, fmt::format("exception in {}: {}", where, exception.what()));
}

void SetEnabled(bool enabled) {
    State().enabled = enabled;
}

bool IsEnabled() {
    // The forced setting, once given, wins over `enabled`.
    return State().forced.value_or(State().enabled);
}

void Force(bool enabled) {
    State().forced = enabled;
}

Event<Level, std::string_view>& OnMessage() {
    return State().onMessage;
}

std::vector<std::string> TakeFaults() {
    // Leaves an empty list, making room for new texts, but does not reset the count.
    return std::exchange(State().faults, {});
}

int FaultCount() {
    return State().faultCount;
}

}  // namespace Engine::Log
