#pragma once

#include <optional>

#include "app/config/ConfigBase.h"

namespace Game {

/// The targets and rewards of each kind of collect activity, by its collect name index. Each text is whole numbers
/// between commas: a single kind's row gives one target a band of player levels, a three-step kind's three.
class CollectRewardConf final : public ConfigBase {
public:
    std::string GetFilePath() const override { return "Configs/Game/CollectRewardConf.json"; }
    /// A row that a kind cannot use (wrong count of targets, targets that do not rise, odd reward lists) is a
    /// content error; the row is still kept as it stands.
    void Parse(const JsonData& json) override;

    /// Each is empty for a kind without a row or an empty member. A piece that is no number reads as 0.
    std::optional<std::vector<int>> GetStep1Target(int key) const { return Member(key, &Row::Step1); }
    std::optional<std::vector<int>> GetStep2Target(int key) const { return Member(key, &Row::Step2); }
    std::optional<std::vector<int>> GetStep3Target(int key) const { return Member(key, &Row::Step3); }
    std::optional<std::vector<int>> GetReward1(int key) const { return Member(key, &Row::Reward1); }
    std::optional<std::vector<int>> GetReward2(int key) const { return Member(key, &Row::Reward2); }
    std::optional<std::vector<int>> GetReward3_1(int key) const { return Member(key, &Row::Reward3_1); }
    std::optional<std::vector<int>> GetReward3_2(int key) const { return Member(key, &Row::Reward3_2); }
    std::optional<std::vector<int>> GetReward(int key) const { return Member(key, &Row::Reward); }
    /// Card pack pairs that the final reward brings while the album runs.
    std::optional<std::vector<int>> GetCardReward(int key) const { return Member(key, &Row::CardReward); }

    bool HasRow(int key) const { return _rows.contains(key); }

private:
    struct Row {
        std::string Step1, Step2, Step3, Reward1, Reward2, Reward3_1, Reward3_2, Reward, CardReward;
    };

    std::optional<std::vector<int>> Member(int key, std::string Row::* member) const;
    static void Check(int key, const Row& row);

    /// The first row of an id wins.
    std::map<int, Row> _rows;
};

}  // namespace Game
