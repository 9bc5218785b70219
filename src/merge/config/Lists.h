#pragma once

#include <algorithm>
#include <initializer_list>
#include <ranges>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

/// The few things that the merge rules keep doing to short lists of ids.
namespace Game::Lists {

template <class List, class T>
bool Has(const List& list, const T& value) {
    return std::ranges::find(list, value) != std::ranges::end(list);
}

template <class T>
bool IsAnyOf(const T& value, std::initializer_list<T> choices) {
    return Has(choices, value);
}

template <class T>
void AddOnce(std::vector<T>& list, const T& value) {
    if (!Has(list, value)) {
        list.push_back(value);
    }
}

template <class T>
void Append(std::vector<T>& list, const std::vector<T>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

template <class List, class Test>
auto Where(const List& list, Test test) {
    std::vector<std::ranges::range_value_t<List>> kept;
    std::ranges::copy_if(list, std::back_inserter(kept), test);
    return kept;
}

template <class List>
int Count(const List& list) {
    return static_cast<int>(std::size(list));
}

/// A random entry, or `none` for an empty list.
template <class T>
T PickOr(const std::vector<T>& list, T none) {
    return list.empty() ? none : Engine::Random::Rules().Pick(list);
}

/// Up to `count` entries drawn without putting back, in the order drawn.
template <class T>
std::vector<T> Draw(std::vector<T> pool, int count) {
    std::vector<T> drawn;
    while (!pool.empty() && Count(drawn) < count) {
        const auto pick = pool.begin() + Engine::Random::Rules().Index(pool.size());
        drawn.push_back(std::move(*pick));
        pool.erase(pick);
    }
    return drawn;
}

}  // namespace Game::Lists
