/*
 * Works out season and month boundaries, filters and orders reward lists, colours marked text, and
 * records what the passes paid. Times are whole seconds, and the overloads that take no time hand
 * the current one to those that do. The list functions step two values at a time and stop before
 * an unpaired last one. Only the journals behind Note and Take hold state: Note appends to them
 * and Take empties them.
 */
#include "events/pass/PassHelper.h"

#include <algorithm>
#include <array>

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/UtcTimeUtil.h"
#include "app/util/CommonUtil.h"
#include "economy/presentation/props/PropFactory.h"
#include "engine/core/OrderedMap.h"
#include "engine/ports/Ports.h"
#include "framework/time/DateTime.h"
#include "home/avatars/AvatarData.h"

namespace Game {
namespace {

constexpr int kFirstCardPackProp = 200;

/// The props that lead a list of rewards, in their order.
constexpr std::array kLeading{
    PropID::Frame,           PropID::Gold,   PropID::InfiniteLife, PropID::InfiniteScrew, PropID::InfiniteTNT,
    PropID::InfiniteRainbow, PropID::Hammer, PropID::Darts,        PropID::Magnet,        PropID::Shuffle,
    PropID::RowCol,          PropID::Bomb,   PropID::Rainbow};

// Steps back one second from the first of the next month, so month lengths and leap years need no
// table; any moment in December 2025 goes through 2026-01-01 and gives 2025-12-31 23:59:59.
DateTime LastSecondOfMonth(int64_t time) {
    const DateTime date = DateTime::FromSeconds(time);
    const DateTime next = date.Month == 12 ? DateTime{date.Year + 1, 1, 1} : DateTime{date.Year, date.Month + 1, 1};
    return DateTime::FromSeconds(next.ToSeconds() - 1);
}

}  // namespace

int64_t PassHelper::GetCurPassEndTime(int64_t now) {
    // Without this case a time more than a season before the start would get an earlier boundary,
    // because the formula below counts seasons backwards too.
    if (now < PassLoopStartTime) {
        return PassLoopStartTime + PassDuration;
    }
    // One second before a boundary the remainder is 2419199 and the end is now + 1; on the
    // boundary it is 0 and the end is a full 2419200 away.
    return now + PassDuration - (now - PassLoopStartTime) % PassDuration;
}

int64_t PassHelper::GetCurPassEndTime() {
    return GetCurPassEndTime(UtcTimeUtil::Now());
}

std::pair<int, int> PassHelper::GetYearMonthFromTimestamp(int64_t time) {
    const DateTime date = DateTime::FromSeconds(time);
    return {date.Year, date.Month};
}

int PassHelper::GetSeasonKey(int64_t time) {
    const auto [year, month] = GetYearMonthFromTimestamp(time);
    return year * 100 + month;
}

int64_t PassHelper::GetEndOfMonthTimestamp(int64_t time) {
    // The same reading on the device's clock, which is that many seconds earlier east of UTC.
    const int64_t reading = LastSecondOfMonth(time).ToSeconds();
    // The offset is asked for at the month's end, not at `time`, because summer time may begin or
    // end in between.
    return reading - Ports::Clock().UtcOffsetAt(reading);
}

int64_t PassHelper::GetEndOfMonthTimestampUtc(int64_t time) {
    return LastSecondOfMonth(time).ToSeconds();
}

bool PassHelper::IsInChristmasPass(int64_t now) {
    return ChristmasPassStartTime < now && now < ChristmasPassEndTime;
}

bool PassHelper::IsInChristmasPass() {
    return IsInChristmasPass(UtcTimeUtil::Now());
}

std::vector<int> PassHelper::GetCardPackRewards(const std::vector<int>& pairs) {
    std::vector<int> packs;
    for (size_t at = 0; at + 1 < pairs.size(); at += 2) {
        const auto id = static_cast<PropID>(pairs[at]);
        if (PropFactory::GetPropInfo(id).Type != PropType::CardPack) {
            continue;
        }
        const int pack = pairs[at] - kFirstCardPackProp;
        // A negative count must not reach insert, where it would turn into a huge unsigned size.
        // Prop 203 with count 2 adds 3, 3; prop 200 would be pack 0 and adds nothing.
        if (pack > 0 && pairs[at + 1] > 0) {
            packs.insert(packs.end(), pairs[at + 1], pack);
        }
    }
    return packs;
}

std::vector<int> PassHelper::SortPassRewardsList(const std::vector<int>& pairs) {
    OrderedMap<int, int> counts;
    for (size_t at = 0; at + 1 < pairs.size(); at += 2) {
        // A repeated id takes the later count instead of a sum; for a frame the count is its id,
        // so a sum would name another frame.
        counts[pairs[at]] = pairs[at + 1];
    }
    std::vector<int> sorted;
    for (const PropID id : kLeading) {
        if (const int* count = counts.Find(static_cast<int>(id))) {
            sorted.insert(sorted.end(), {static_cast<int>(id), *count});
        }
    }
    for (const auto& [id, count] : counts) {
        if (std::ranges::find(kLeading, static_cast<PropID>(id)) == kLeading.end()) {
            sorted.insert(sorted.end(), {id, count});
        }
    }
    return sorted;
}

bool PassHelper::IsGetSpecialFrame(int frameType) {
    return DataManager::CurrentUser().Get<AvatarData>().IsGetFrameById(frameType);
}

bool PassHelper::IsHaveFrameInRewards(const std::vector<int>& pairs, int frameType) {
    for (size_t at = 0; at + 1 < pairs.size(); at += 2) {
        if (pairs[at] == static_cast<int>(PropID::Frame) && pairs[at + 1] == frameType) {
            return true;
        }
    }
    return false;
}

std::string PassHelper::FormatColoured(const std::string& text, const std::string& color) {
    std::string clean = CommonUtil::FilterEmoji(text);
    std::vector<std::string> parts;
    for (size_t start = 0;;) {
        const size_t mark = clean.find('#', start);
        parts.push_back(clean.substr(start, mark == std::string::npos ? std::string::npos : mark - start));
        if (mark == std::string::npos) {
            break;
        }
        start = mark + 1;
    }
    // Two marks are the least that enclose something: a#b comes back with its mark, a#b#c colours
    // b, and a#b#c#d colours b and d.
    if (parts.size() < 3) {
        return clean;
    }
    std::string joined;
    for (size_t part = 0; part < parts.size(); ++part) {
        joined += part % 2 == 1 ? "<color=" + color + ">" + parts[part] + "</color>" : parts[part];
    }
    return joined;
}

namespace {

struct PaidJournals {
    std::vector<int> Home;
    std::vector<int> Merge;

    std::vector<int>& Of(PassPaid::Pass pass) { return pass == PassPaid::Pass::Home ? Home : Merge; }
};

}  // namespace

void PassPaid::Note(Pass pass, const std::vector<int>& pairs) {
    std::vector<int>& journal = Global<PaidJournals>().Of(pass);
    // An unpaired last value is left out, since it would shift each pair that a later call
    // appends.
    journal.insert(journal.end(), pairs.begin(), pairs.end() - static_cast<std::ptrdiff_t>(pairs.size() % 2));
}

std::vector<int> PassPaid::Take(Pass pass) {
    return std::exchange(Global<PaidJournals>().Of(pass), {});
}

}  // namespace Game
