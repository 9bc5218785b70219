#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/config/ConfigBase.h"
#include "app/data/MissionProgress.h"

namespace Game::WeeklyMission {

/// A task type's stage targets in one form.
struct WeeklyMissionConfBase {
    WeeklyMissionTaskType Type = WeeklyMissionTaskType::None;
    std::vector<int> Stages;
};

/// The stage targets of the gem mission, by task type. A row must name a task type, give one target for each of the
/// form's stages, and let them grow; a faulty row is a content error and left out.
class WeeklyMissionConf : public ConfigBase {
public:
    WeeklyMissionConf() = default;
    explicit WeeklyMissionConf(int stageCount) : _stageCount(stageCount) {}

    std::string GetFilePath() const override { return "Configs/Game/MissionConf1.json"; }
    void Parse(const JsonData& json) override;

    const std::map<WeeklyMissionTaskType, WeeklyMissionConfBase>& PropItems() const { return _rows; }
    const WeeklyMissionConfBase* GetConf(WeeklyMissionTaskType type) const;
    const std::vector<int>* GetStages(WeeklyMissionTaskType type) const;

private:
    int _stageCount = 4;
    std::map<WeeklyMissionTaskType, WeeklyMissionConfBase> _rows;
};

/// The puzzle mission's targets: the same layout, five stages.
class WeeklyMissionConf_2 final : public WeeklyMissionConf {
public:
    WeeklyMissionConf_2() : WeeklyMissionConf(5) {}
    std::string GetFilePath() const override { return "Configs/Game/MissionConf2.json"; }
};

/// A reward row: (prop id, count) pairs and the card packs beside them, or a score for each task position.
struct MissionRewardConfBase {
    int Id = 0;
    std::string Str;
    std::string CardReward;
};

enum class MissionRewardType : int {
    PuzzleTask1 = 201,
    PuzzleTask2 = 202,
    PuzzleTask3 = 203,
    PuzzleTask4 = 204,
    PuzzleTask5 = 205,
};

/// Rewards and scores of both forms. Rows "1" to "8" (and "105", "108") are rewards, "201" to "205" the puzzle task
/// scores; a row that is missing, a reward that is no list of pairs of known props, or a score row without five
/// scores is a content error.
class MissionRewardConf final : public ConfigBase {
public:
    std::string GetFilePath() const override { return "Configs/Game/MissionRewardConf.json"; }
    void Parse(const JsonData& json) override;

    const std::map<std::string, MissionRewardConfBase>& PropItems() const { return _rows; }
    /// Empty for a missing row.
    std::string GetString(const std::string& key) const;
    /// Null for a missing row, or one whose "Str" is no list of numbers.
    const std::vector<int>* GetArray(const std::string& key) const;
    /// Null for a missing row or an empty "CardReward".
    std::optional<std::vector<int>> GetCardReward(const std::string& key) const;
    /// `GetArray` and then `GetCardReward`; null when `GetArray` is.
    std::optional<std::vector<int>> GetRewardHasCard(const std::string& key) const;

private:
    void Check() const;

    std::map<std::string, MissionRewardConfBase> _rows;
    std::map<std::string, std::optional<std::vector<int>>> _arrays;
};

}  // namespace Game::WeeklyMission
