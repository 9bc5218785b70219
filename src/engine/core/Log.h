#pragma once

#include <fmt/core.h>

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

/// The engine's log. An error is something the game expects and survives; a fault is a bug in code or content, which
/// the game also survives, but which fails any test that meets it.
namespace Engine::Log {

enum class Level { Info, Warning, Error, Fault };

void Write(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Reports a missing or malformed node, picture, clip, sound, text or template.
template <class... Args>
void ContentError(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Fault, "content error: " + fmt::format(format, std::forward<Args>(args)...));
}

/// Reports an exception that left `where`.
void Exception(const std::exception& exception, std::string_view where);

/// Runs `step`, and reports an exception instead of letting it through.
template <class Step>
void Guard(std::string_view where, Step&& step) {
    try {
        step();
    } catch (const std::exception& exception) {
        Exception(exception, where);
    }
}

/// The game's switch for printing. Faults are always printed.
void SetEnabled(bool enabled);
bool IsEnabled();
/// The host's last word on printing, whatever the game has set.
void Force(bool enabled);

/// Hears every message, printed or not.
Event<Level, std::string_view>& OnMessage();

/// The faults since the last call; only the first hundred are kept.
std::vector<std::string> TakeFaults();
/// All faults of this run.
int FaultCount();

}  // namespace Engine::Log
