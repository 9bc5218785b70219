#pragma once

#include <string>
#include <string_view>

namespace Zendal3D {

/// The framework's own log entry points. They are quiet: the framework's warnings go nowhere, and whatever matters
/// to the game is logged by the game itself.
class ZDDebuger final {
public:
    static void Log(std::string_view) {}
    static void LogWarning(std::string_view) {}
    static void LogError(std::string_view) {}
    static void LogSystemInfo() {}

    /// Adds `info`, then `postfix`, then a space; nothing when the value is unknown ("n/a").
    static std::string& AppendSysInfoIfPresent(std::string& sb, std::string_view info, std::string_view postfix = {}) {
        if (info != "n/a") {
            sb.append(info).append(postfix).append(" ");
        }
        return sb;
    }
    /// Adds the number, then `postfix`, then a space; nothing unless it is above 0.
    static std::string& AppendSysInfoIfPresent(std::string& sb, int info, std::string_view postfix = {}) {
        return info > 0 ? AppendSysInfoIfPresent(sb, std::to_string(info), postfix) : sb;
    }
};

}  // namespace Zendal3D
