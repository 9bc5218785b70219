#pragma once

#include "app/config/ConfigBase.h"

namespace Game {

/// The race table: the simulated racers' strengths, the round goals and the prizes, each row a key of the rules.
class RaceConf final : public ConfigBase {
public:
    /// Entries of a per-ability array (Expert to Bad) and of a per-round array.
    static constexpr size_t kAbilities = 5;
    static constexpr size_t kRounds = 5;

    std::string GetFilePath() const override { return "Configs/Game/RaceConf.json"; }
    /// A per-ability or per-round array that is short or missing is a content error, and reads as absent.
    void Parse(const JsonData& json) override;

    /// The row's "Num", or empty text.
    std::string GetNum(const std::string& key) const;
    std::string GetString(const std::string& key) const;
    /// Null for a missing row or one whose "Str" is no list of integers.
    const std::vector<int>* GetArray(const std::string& key) const;
    std::optional<std::vector<int>> GetCardReward(const std::string& key) const;

private:
    struct Row {
        std::string Num;
        std::string Str;
        std::string CardReward;
        std::optional<std::vector<int>> Array;
    };
    std::map<std::string, Row> _rows;
};

}  // namespace Game
