/*
 * Sends debug and warning lines through the shared gate, then hands label, tag and text to the
 * listeners of `Printed`. The tag is the level's first letter.
 */
#include "app/util/LogHelp.h"

namespace Game {

void LogHelp::LogDebug(LogLabel label, std::string_view content) {
    if (Gate().Passes(label, LogLevel::Debug)) {
        Printf(label, "D", content);
    }
}

void LogHelp::LogWarning(LogLabel label, std::string_view content) {
    if (Gate().Passes(label, LogLevel::Warning)) {
        Printf(label, "W", content);
    }
}

void LogHelp::Printf(LogLabel label, std::string_view tag, std::string_view content) {
    Printed().Run(label, tag, content);
}

}  // namespace Game
