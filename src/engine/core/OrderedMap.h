#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {
namespace Detail {

/// Entries in numbered slots, found by key. A new entry takes the slot freed last, or else a new one at the end.
template <class Key, class Entry>
class SlotTable {
    using Slots = std::vector<std::optional<Entry>>;

    /// Holds a position rather than a pointer, so entries may be added and erased during a walk.
    template <class Table, class Item>
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Entry;
        using difference_type = std::ptrdiff_t;
        using pointer = Item*;
        using reference = Item&;

        Iterator() = default;
        Iterator(Table* slots, size_t slot) : _slots(slots), _slot(slot) { SkipFree(); }

        Item& operator*() const { return *(*_slots)[_slot]; }
        Item* operator->() const { return &**this; }
        bool operator==(const Iterator& other) const { return _slot == other._slot; }

        Iterator& operator++() {
            ++_slot;
            SkipFree();
            return *this;
        }

        Iterator operator++(int) { return std::exchange(*this, std::next(*this)); }

    private:
        void SkipFree() {
            while (_slot < _slots->size() && !(*_slots)[_slot]) {
                ++_slot;
            }
            if (_slot >= _slots->size()) {
                _slot = kEnd;
            }
        }

        Table* _slots = nullptr;
        size_t _slot = kEnd;
    };

public:
    using value_type = Entry;
    using iterator = Iterator<Slots, std::conditional_t<std::is_same_v<Key, Entry>, const Entry, Entry>>;
    using const_iterator = Iterator<const Slots, const Entry>;

    iterator begin() { return {&_slots, 0}; }
    iterator end() { return {&_slots, kEnd}; }
    const_iterator begin() const { return {&_slots, 0}; }
    const_iterator end() const { return {&_slots, kEnd}; }
    iterator find(const Key& key) { return {&_slots, SlotOf(key)}; }
    const_iterator find(const Key& key) const { return {&_slots, SlotOf(key)}; }

    size_t size() const { return _index.size(); }
    bool empty() const { return _index.empty(); }
    bool contains(const Key& key) const { return _index.contains(key); }

    /// Returns whether the key was there.
    bool erase(const Key& key) {
        const auto found = _index.find(key);
        if (found == _index.end()) {
            return false;
        }
        const size_t slot = found->second;
        _index.erase(found);
        _free.push_back(slot);
        _slots[slot].reset();
        return true;
    }

    void clear() {
        _index.clear();
        _free.clear();
        _slots.clear();
    }

protected:
    /// Stores the entry, unless its key is there already.
    std::pair<iterator, bool> Insert(const Key& key, Entry entry) {
        const auto [position, added] = _index.try_emplace(key, _free.empty() ? _slots.size() : _free.back());
        if (added && _free.empty()) {
            _slots.emplace_back(std::move(entry));
        } else if (added) {
            _free.pop_back();
            _slots[position->second].emplace(std::move(entry));
        }
        return {iterator(&_slots, position->second), added};
    }

private:
    static constexpr size_t kEnd = static_cast<size_t>(-1);

    size_t SlotOf(const Key& key) const {
        const auto found = _index.find(key);
        return found == _index.end() ? kEnd : found->second;
    }

    Slots _slots;
    std::vector<size_t> _free;
    std::map<Key, size_t> _index;
};

}  // namespace Detail

/// A map that is walked in the order of insertion, except that a new entry takes the place freed last.
/// Keys need `<`, which never shows in that order. Adding an entry may move the others, as in a vector.
template <class Key, class Value>
class OrderedMap : public Detail::SlotTable<Key, std::pair<Key, Value>> {
public:
    using key_type = Key;
    using mapped_type = Value;

    OrderedMap() = default;

    OrderedMap(std::initializer_list<std::pair<Key, Value>> entries) {
        for (const auto& [key, value] : entries) {
            emplace(key, value);
        }
    }

    /// Adds the entry unless the key is there; answers with the key's entry and whether it is new.
    auto emplace(const Key& key, Value value) { return this->Insert(key, {key, std::move(value)}); }

    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : emplace(key, Value()).first->second;
    }

    Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }

    const Value& at(const Key& key) const {
        const Value* value = Find(key);
        return value ? *value : throw std::out_of_range("OrderedMap has no such key");
    }

    /// The key's value, or null.
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    const Value* Find(const Key& key) const {
        const auto found = this->find(key);
        return found == this->end() ? nullptr : &found->second;
    }

    /// A copy of the key's value, or the fallback.
    Value Get(const Key& key, const Value& fallback = Value()) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        for (const auto& entry : *this) {
            keys.push_back(entry.first);
        }
        return keys;
    }

    std::vector<Value> Values() const {
        std::vector<Value> values;
        for (const auto& entry : *this) {
            values.push_back(entry.second);
        }
        return values;
    }
};

/// A set with the order of an `OrderedMap`.
template <class Key>
class OrderedSet : public Detail::SlotTable<Key, Key> {
public:
    OrderedSet() = default;

    OrderedSet(std::initializer_list<Key> keys) {
        for (const Key& key : keys) {
            insert(key);
        }
    }

    /// Returns whether the key is new.
    bool insert(const Key& key) { return this->Insert(key, key).second; }
};

}  // namespace Engine
