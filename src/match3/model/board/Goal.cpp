/*
 * Keeps the counts of a level's goals and maps pieces and colours to the goals they count for.
 * Init fills the list from the level's configuration and sorts it; after that a goal is found by a
 * linear search on its type, and a type that is not in the list reads as a count of zero and as
 * not completed. Each goal holds two counts that start out equal: Collect lowers the one the rules
 * go by, DidCollect the one for display.
 */
#include "match3/model/board/Goal.h"

#include "engine/core/Saturate.h"
#include "match3/model/elements/ElementBase.h"

namespace Game {
namespace {

int SortGroup(GoalType type) {
    using enum GoalType;
    const auto isAmong = [=](std::initializer_list<GoalType> types) { return std::ranges::count(types, type) > 0; };
    if (isAmong({Statue, Envelope, Bear, Cat, Scarf, Hay, Wall})) {
        return 1;
    }
    // The range test relies on Normal_1 to Normal_6 being numbered in a row, with no other goal
    // between them.
    if ((type >= Normal_1 && type <= Normal_6) ||
        isAmong({Box, Ring, Soda, ColoredBox, Flower, Chocolate, CandyBar, Coin, Cup, Column, Walnut})) {
        return 2;
    }
    return isAmong({Speaker, Carpet, Jam, Cookie}) ? 3 : 4;
}

}  // namespace

void GoalItem::Collect(int count) {
    // Stops at zero, so collecting 5 when 3 are left gives 0, not -2.
    _count = std::max(0, SaturatingSub(_count, count));
}

void GoalItem::DidCollect(int count) {
    _displayCount = std::max(0, SaturatingSub(_displayCount, count));
}

int GoalItem::GetSortID() const {
    constexpr int kGroupSpacing = 1000;
    // The group outweighs the type as long as type values stay below 1000: a type numbered 12 in
    // group 2 gets 2012, ahead of group 3, which starts at 3000.
    return SortGroup(Type) * kGroupSpacing + static_cast<int>(Type);
}

void Goal::Init(const GoalCfg& cfg) {
    for (const auto& [type, count] : cfg.GoalItemCfgs) {
        // A coin goal replaces whatever was listed before it, and the rest of the configuration is
        // not read. The test comes before the one on the count, so a coin goal is kept even with a
        // count of zero.
        if (type == GoalType::Coin) {
            _goalItems = {GoalItem(type, count)};
            IsCoinLevel = true;
            return;
        }
        if (count < 1 || type == GoalType::None) {
            continue;
        }
        _goalItems.emplace_back(type, count);
        if (type == GoalType::GoldCoin) {
            IsGoldCoinTarget = true;
            GoldCoinCount = count;
        }
    }
    std::ranges::stable_sort(_goalItems, {}, &GoalItem::GetSortID);
}

// The pointer leads into the list itself, so it must not be kept across a call to Init.
GoalItem* Goal::GetGoalItem(GoalType type) {
    const auto found = std::ranges::find(_goalItems, type, &GoalItem::Type);
    return found == _goalItems.end() ? nullptr : &*found;
}

int Goal::GetGoalItemCount(GoalType type) const {
    const GoalItem* item = GetGoalItem(type);
    return item ? item->Count() : 0;
}

void Goal::CollectGoal(GoalType type, int count) {
    if (GoalItem* item = GetGoalItem(type)) {
        item->Collect(count);
    }
}

bool Goal::IsCompleted(GoalType type) const {
    const GoalItem* item = GetGoalItem(type);
    return item && item->IsCompleted();
}

bool Goal::IsDisplayCompleted(GoalType type) const {
    const GoalItem* item = GetGoalItem(type);
    return item && item->IsDisplayCompleted();
}

GoalType Goal::GetGoalType(const ElementBase& element) {
    switch (element.Type) {
        case ElementType::Normal: return GetGoalByColor(element.Color);
        case ElementType::Box: return GoalType::Box;
        case ElementType::Speaker: return GoalType::Speaker;
        case ElementType::RingBox_1: return GoalType::Ring;
        case ElementType::Statue: return GoalType::Statue;
        case ElementType::Candy: return GoalType::Candy;
        case ElementType::CookieTube: return GoalType::Cookie;
        default: return GoalType::None;
    }
}

ElementColor Goal::GetNormalGoalColor(GoalType type) {
    // Goal types and colours share their numbers for the plain pieces, so a cast converts between
    // them; IsRealColor turns away the rest.
    const auto color = static_cast<ElementColor>(type);
    return IsRealColor(color) ? color : ElementColor::None;
}

GoalType Goal::GetGoalByColor(ElementColor color) {
    return IsRealColor(color) ? static_cast<GoalType>(color) : GoalType::None;
}

}  // namespace Game
