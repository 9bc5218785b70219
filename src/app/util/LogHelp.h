/*
 * Filters log lines by level and label for whoever listens to `Printed`. The static methods all
 * work on one shared instance, so a change to the level or the label set affects every later
 * caller.
 */
#pragma once

#include <set>
#include <string>

#include "framework/Prelude.h"

namespace Game {

enum class LogLabel { System };
// The order matters: `Passes` compares these values, so they must rise with severity.
enum class LogLevel { Debug, Warning, Error };

/// A gate for developers' lines, by label and level. What passes goes to `Printed`, which nothing in the game hears.
class LogHelp {
public:
    using Listeners = Event<LogLabel, std::string_view, std::string_view>;

    static void Debug(std::string_view content) { LogDebug(LogLabel::System, content); }
    static void Warning(std::string_view content) { LogWarning(LogLabel::System, content); }
    static void Error(std::string_view content) { LogError(LogLabel::System, content); }

    static void LogDebug(LogLabel label, std::string_view content);
    static void LogWarning(LogLabel label, std::string_view content);
    // Skips the gate, so errors get through whatever level or labels are set.
    static void LogError(LogLabel label, std::string_view content) { Printf(label, "E", content); }

    static void OpenLog(LogLevel level) { Gate()._logLevel = level; }
    // Stops debug and warning lines, while errors still go out.
    static void CloseLog() { OpenLog(LogLevel::Error); }
    static void InitLogSet() { OnlyAddLogSet(LogLabel::System); }
    // Replaces the whole set, so labels allowed earlier are lost.
    static void OnlyAddLogSet(LogLabel label) { Gate()._logSet = {label}; }
    static void RemoveLogBySet(LogLabel label) { Gate()._logSet.erase(label); }

    static Listeners& Printed() { return Gate()._printed; }

private:
    static LogHelp& Gate() { return Global<LogHelp>(); }
    static void Printf(LogLabel label, std::string_view tag, std::string_view content);
    // Both conditions must hold; a removed label blocks its lines at any level.
    bool Passes(LogLabel label, LogLevel level) const { return _logLevel <= level && _logSet.contains(label); }

    std::set<LogLabel> _logSet{LogLabel::System};
    LogLevel _logLevel = LogLevel::Debug;
    Listeners _printed;
};

}  // namespace Game
