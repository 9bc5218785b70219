/*
 * Turns the mission JSON into lookup tables: stage targets by task type, and reward or score rows
 * by their id as text. The two parsers treat bad content differently: a faulty target row is
 * logged and dropped, while a faulty reward row is logged by a check after loading and stays in
 * the table. Number lists in "Str" are parsed once at load and kept beside the rows, whereas
 * "CardReward" is parsed again at each request. The getters that return pointers point into these
 * tables, so the conf object must outlive their use.
 */
#include "events/missions/WeeklyMissionConf.h"

#include <algorithm>

#include "economy/wallet/PropID.h"

namespace Game::WeeklyMission {
namespace {

/// "1,2,3"; empty text, or a part that is no number, is no list.
std::optional<std::vector<int>> ParseInts(std::string_view text) {
    if (Strings::Trim(text).empty()) {
        return std::nullopt;
    }
    std::vector<int> values;
    // The bound is inclusive so that a trailing comma still gives a last, empty part: in "1,2,"
    // start reaches 4, the text's size. After a part without a comma, start becomes size + 1 and
    // the loop ends.
    for (size_t start = 0; start <= text.size();) {
        const size_t comma = std::min(text.find(',', start), text.size());
        const auto value = Strings::ParseInt(Strings::Trim(text.substr(start, comma - start)));
        if (!value) {
            return std::nullopt;
        }
        values.push_back(*value);
        start = comma + 1;
    }
    return values;
}

bool IsTaskType(int type) {
    using enum WeeklyMissionTaskType;
    switch (static_cast<WeeklyMissionTaskType>(type)) {
        case CollectCard:
        case ConsumeCoin:
        case CompleteCollection:
        case CompleteShip:
        case CompleteBalloon:
        case CompleteMining:
        case CompleteOrder:
        case MergeCount:
        case CompletePK:
        case ConsumeEnergy:
        case PassHardLevel:
        case FirstPassLevel:
        case PassLevel: return true;
        default: return false;
    }
}

/// Pairs of a known prop and a count of one or more.
bool IsRewardList(const std::vector<int>& pairs) {
    // The even length is what keeps `pairs[at + 1]` below in range.
    if (pairs.empty() || pairs.size() % 2 != 0) {
        return false;
    }
    for (size_t at = 0; at < pairs.size(); at += 2) {
        if (!IsDefined(static_cast<PropID>(pairs[at])) || pairs[at + 1] < 1) {
            return false;
        }
    }
    return true;
}

}  // namespace

void WeeklyMissionConf::Parse(const JsonData& json) {
    for (const JsonData& item : json.AsArray()) {
        const int type = item["Type"].AsInt();
        std::vector<int> stages;
        for (const JsonData& stage : item["Stages"].AsArray()) {
            stages.push_back(stage.AsInt());
        }
        // Looks for a neighbour pair whose left value is not smaller than the right, so equal
        // targets fail too: 10,20,20 stops at the second pair.
        const bool grows = std::ranges::adjacent_find(stages, std::greater_equal<>()) == stages.end();
        // The size test must come before `front()`, which is undefined on an empty list. With
        // growth proven, a first target of at least 1 makes all of them positive.
        if (!IsTaskType(type) || static_cast<int>(stages.size()) != _stageCount || stages.front() < 1 || !grows) {
            Log::ContentError("{} Type:{} needs {} growing targets", GetFilePath(), type, _stageCount);
            continue;
        }
        const auto taskType = static_cast<WeeklyMissionTaskType>(type);
        // The first valid row of a type wins; a later duplicate is ignored without a log.
        _rows.try_emplace(taskType, WeeklyMissionConfBase{taskType, std::move(stages)});
    }
}

const WeeklyMissionConfBase* WeeklyMissionConf::GetConf(WeeklyMissionTaskType type) const {
    const auto found = _rows.find(type);
    return found == _rows.end() ? nullptr : &found->second;
}

const std::vector<int>* WeeklyMissionConf::GetStages(WeeklyMissionTaskType type) const {
    const WeeklyMissionConfBase* row = GetConf(type);
    return row ? &row->Stages : nullptr;
}

void MissionRewardConf::Parse(const JsonData& json) {
    for (const JsonData& item : json.AsArray()) {
        const int id = item["Id"].AsInt();
        const std::string key = std::to_string(id);
        if (_rows.try_emplace(key, MissionRewardConfBase{id, item["Str"].AsString(), item["CardReward"].AsString()})
                .second) {
            // Runs just for a newly added id, so a duplicate cannot replace the first row's list.
            // A text that does not parse is stored as an empty optional, which lets `GetArray`
            // tell it from a missing row.
            _arrays[key] = ParseInts(_rows[key].Str);
        }
    }
    Check();
}

void MissionRewardConf::Check() const {
    for (const char* key : {"1", "2", "3", "4", "5", "6", "7", "8", "105", "108"}) {
        const std::vector<int>* pairs = GetArray(key);
        const auto cards = GetCardReward(key);
        // A "CardReward" that does not parse arrives here as null, like an empty one;
        // `GetCardReward` has already logged it.
        if (!pairs || !IsRewardList(*pairs) || (cards && !IsRewardList(*cards))) {
            Log::ContentError("MissionRewardConf Key:{} needs pairs of a prop and a count", key);
        }
    }
    // PuzzleTask5 is 205, so stage runs from 1 to 5 and the keys from "201" to "205".
    for (int stage = 1; stage <= static_cast<int>(MissionRewardType::PuzzleTask5) - 200; ++stage) {
        const std::vector<int>* scores = GetArray(std::to_string(200 + stage));
        if (!scores || scores->size() != 5 || std::ranges::any_of(*scores, [](int score) { return score < 1; })) {
            Log::ContentError("MissionRewardConf Key:{} needs five scores", 200 + stage);
        }
    }
}

std::string MissionRewardConf::GetString(const std::string& key) const {
    const auto found = _rows.find(key);
    return found == _rows.end() ? std::string() : found->second.Str;
}

const std::vector<int>* MissionRewardConf::GetArray(const std::string& key) const {
    const auto found = _arrays.find(key);
    if (found == _arrays.end()) {
        return nullptr;
    }
    // Logged at each request, unlike a missing row, which returns null silently.
    if (!found->second) {
        Log::Error("MissionRewardConf Key:{} Str No Int Array", key);
        return nullptr;
    }
    return &*found->second;
}

std::optional<std::vector<int>> MissionRewardConf::GetCardReward(const std::string& key) const {
    const auto found = _rows.find(key);
    if (found == _rows.end() || found->second.CardReward.empty()) {
        return std::nullopt;
    }
    auto cards = ParseInts(found->second.CardReward);
    if (!cards) {
        Log::Error("MissionRewardConf Key:{} CardReward No Int Array", key);
    }
    return cards;
}

std::optional<std::vector<int>> MissionRewardConf::GetRewardHasCard(const std::string& key) const {
    const std::vector<int>* pairs = GetArray(key);
    if (!pairs) {
        return std::nullopt;
    }
    // Copied so that adding the cards leaves the stored list as it was.
    std::vector<int> all = *pairs;
    if (const auto cards = GetCardReward(key)) {
        all.insert(all.end(), cards->begin(), cards->end());
    }
    return all;
}

}  // namespace Game::WeeklyMission
