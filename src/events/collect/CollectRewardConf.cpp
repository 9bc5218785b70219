/*
 * Loads the reward table and hands out its columns as lists of numbers. Loading keeps each row's
 * raw texts and checks them once, which only logs what is wrong. The getters parse the text again
 * at each call, so a faulty row still reaches its users.
 */
#include "events/collect/CollectRewardConf.h"

#include "events/collect/CollectHelper.h"

namespace Game {

namespace {

std::optional<std::vector<int>> ParseInts(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    std::vector<int> values;
    // The bound includes the text's size so that a closing comma yields one more piece: "5," gives
    // 5 and 0. The last piece sets `start` to size + 1, which ends the loop.
    for (size_t start = 0; start <= text.size();) {
        const size_t comma = std::min(text.find(',', start), text.size());
        values.push_back(Strings::ParseInt(Strings::Trim(text.substr(start, comma - start))).value_or(0));
        start = comma + 1;
    }
    return values;
}

// Wants pairs of positive numbers. A piece that is no number was read as 0, so it fails here too.
bool IsRewardList(const std::optional<std::vector<int>>& pairs) {
    if (!pairs || pairs->size() % 2 != 0) {
        return false;
    }
    for (size_t at = 0; at < pairs->size(); at += 2) {
        if ((*pairs)[at] <= 0 || (*pairs)[at + 1] <= 0) {
            return false;
        }
    }
    return true;
}

}  // namespace

void CollectRewardConf::Parse(const JsonData& json) {
    for (const JsonData& item : json.AsArray()) {
        const int key = item["Id"].AsInt();
        Row row{item["Step1"].AsString(),     item["Step2"].AsString(),   item["Step3"].AsString(),
                item["Reward1"].AsString(),   item["Reward2"].AsString(), item["Reward3_1"].AsString(),
                item["Reward3_2"].AsString(), item["Reward"].AsString(),  item["CardReward"].AsString()};
        // A repeated id is neither stored nor checked, since the row already held stays in use.
        if (_rows.try_emplace(key, row).second) {
            Check(key, row);
        }
    }
}

void CollectRewardConf::Check(int key, const Row& row) {
    const CollectTargetType target = CollectHelper::GetCollectTargetTypeAndType(key).TargetType;
    if (target == CollectTargetType::None) {
        Log::ContentError("CollectRewardConf row {} is no kind of activity", key);
        return;
    }
    const size_t steps = target == CollectTargetType::More ? 3 : 1;
    for (const std::string* band : {&row.Step1, &row.Step2, &row.Step3}) {
        const auto targets = ParseInts(*band);
        // The count is tested first, so `front` is never asked of an empty list. Equal neighbours
        // count as not rising: "10,20,20" is reported. With a positive first target, rising makes
        // the others positive as well.
        if (!targets || targets->size() != steps ||
            std::ranges::adjacent_find(*targets, std::greater_equal<>()) != targets->end() || targets->front() <= 0) {
            Log::ContentError("CollectRewardConf row {} needs {} rising targets in each band, not \"{}\"", key, steps,
                              *band);
        }
    }
    const auto rewards = target == CollectTargetType::More
                             ? std::vector<const std::string*>{&row.Reward1, &row.Reward2, &row.Reward3_1}
                             : std::vector<const std::string*>{&row.Reward};
    for (const std::string* reward : rewards) {
        if (!IsRewardList(ParseInts(*reward))) {
            Log::ContentError("CollectRewardConf row {} has no reward pairs in \"{}\"", key, *reward);
        }
    }
    // These two may be left empty for either sort of kind, but a text that is there must hold
    // valid pairs.
    for (const std::string* optional : {&row.Reward3_2, &row.CardReward}) {
        if (!optional->empty() && !IsRewardList(ParseInts(*optional))) {
            Log::ContentError("CollectRewardConf row {} has no reward pairs in \"{}\"", key, *optional);
        }
    }
}

std::optional<std::vector<int>> CollectRewardConf::Member(int key, std::string Row::* member) const {
    const auto found = _rows.find(key);
    // A missing row and an empty text give the same empty answer; `HasRow` tells them apart.
    return found == _rows.end() ? std::nullopt : ParseInts(found->second.*member);
}

}  // namespace Game
