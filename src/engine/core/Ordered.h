#pragma once

#include <algorithm>
#include <vector>

namespace Engine {

/// A registry that features fill in any order and that is walked by the order they ask for; ties go to the earlier.
template <class T>
class Ordered {
public:
    void Add(int order, T item) {
        const auto place = std::ranges::upper_bound(_orders, order);
        _items.insert(_items.begin() + (place - _orders.begin()), std::move(item));
        _orders.insert(place, order);
    }

    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }
    bool IsEmpty() const { return _items.empty(); }

private:
    std::vector<int> _orders;
    std::vector<T> _items;
};

}  // namespace Engine
