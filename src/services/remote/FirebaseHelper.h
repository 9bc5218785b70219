#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "services/remote/FirebaseConstant.h"

namespace Game {

enum class UserGroupType {
    None,
    AndroidMainIAPRegions,
    IOSMainIAPRegions,
    AndroidMainAdRegions,
    IOSMainAdRegions,
    Russia
};

/// Reads remote values over the built-in defaults, so that the game runs the same offline.
/// Each result is remembered until fetched values are activated.
class FirebaseHelper {
public:
    using DefaultTable = std::map<std::string, std::variant<int, bool, std::string>>;

    static FirebaseHelper& Instance();
    static const DefaultTable& DefaultConf();

    int64_t GetIntValue(const std::string& key);
    std::string GetStringValue(const std::string& key);
    bool GetBooleanValue(const std::string& key) const;

    /// A comma-separated list; empty when the key has no text.
    std::vector<int> GetArrayValue(const std::string& key);

    /// One number of a list of exactly three.
    int GetParamByIndex(const std::string& key, int index, int defaultValue);

    UserGroupType GetUserGroupType();

    static int64_t GetDefaultInt(const std::string& key);
    static std::string GetDefaultString(const std::string& key);
    static bool GetDefaultBoolean(const std::string& key) { return GetDefaultInt(key) != 0; }

    void ClearCache();

private:
    std::map<std::string, int64_t> _dicInts;
    std::map<std::string, std::string> _dicStrings;
    std::map<std::string, std::vector<int>> _dicArrays;
};

}  // namespace Game
