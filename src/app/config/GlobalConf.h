#pragma once

#include <map>

#include "app/config/ConfigBase.h"
#include "app/config/GlobalConfig.h"

namespace Game {

/// Unlock levels, prices and short reward lists, by the keys of `GlobalConfig`. An absent key reads as 0 or empty.
class GlobalConf final : public ConfigBase {
public:
    std::string GetFilePath() const override { return "Configs/Game/Global.json"; }
    void Parse(const JsonData& json) override;

    int GetInt(std::string_view key) const { return Find(key).Num; }
    const std::string& GetString(std::string_view key) const { return Find(key).Str; }
    /// The entry's text, read as numbers between commas.
    std::vector<int> GetArray(std::string_view key) const;

private:
    struct GlobalConfBase {
        int Num = 0;
        std::string Str;
    };

    const GlobalConfBase& Find(std::string_view key) const;

    std::map<std::string, GlobalConfBase, std::less<>> _entries;
    GlobalConfBase _absent;
};

}  // namespace Game
