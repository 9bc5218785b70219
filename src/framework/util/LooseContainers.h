/*
 * Provides a dictionary and an array whose values may be of several kinds, with typed reads that
 * do not fail on a missing or unsuitable value. Readers is a base class for both: it fetches a
 * value through the container's own At, passes it to the matching Loose conversion and puts in the
 * fallback if nothing comes back. Containers nest through shared pointers, so copying a value that
 * holds one gives another handle to the same contents.
 */
#pragma once

#include <map>
#include <variant>

#include "framework/Prelude.h"

namespace Zendal3D {

// Declared ahead because ZDValue refers to both containers while they in turn store ZDValues.
class ZDArray;
class ZDDictionary;

/// What a loose container holds: nothing, a flag, a number, a text or another container.
using ZDValue = std::variant<std::monostate, bool, int64_t, double, std::string, std::shared_ptr<ZDDictionary>,
                             std::shared_ptr<ZDArray>>;

namespace Loose {
// These conversions answer with an empty optional instead of a default, which lets Readers tell a
// real 0 or false from a failed read.
std::optional<int> Int(const ZDValue& value);
std::optional<int64_t> Int64(const ZDValue& value);
std::optional<double> Double(const ZDValue& value);
std::optional<bool> Bool(const ZDValue& value);
std::optional<std::string> Text(const ZDValue& value);

/// Typed reads of a container's `At(place)`, which convert what they find or give the fallback.
template <class Container, class Place>
class Readers {
public:
    // A missing key or an index out of range arrives here as the empty value from At, so it takes
    // the same way to the fallback as a value that does not convert.
    int TryToGetIntValue(Place at, int fallback = 0) const { return Int(Value(at)).value_or(fallback); }
    int64_t TryToGetInt64Value(Place at, int64_t fallback = 0) const { return Int64(Value(at)).value_or(fallback); }
    float TryToGetFloatValue(Place at, float fallback = 0) const { return float(Double(Value(at)).value_or(fallback)); }
    double TryToGetDoubleValue(Place at, double fallback = 0) const { return Double(Value(at)).value_or(fallback); }
    bool TryToGetBoolValue(Place at, bool fallback = false) const { return Bool(Value(at)).value_or(fallback); }
    std::string TryToGetStringValue(Place at, std::string fallback = {}) const {
        return Text(Value(at)).value_or(fallback);
    }
    // Nested containers have no fallback: a missing place and a value of another kind both give
    // null. That fits the static reads below, which accept null, so reads can be chained through
    // several levels.
    std::shared_ptr<ZDDictionary> TryToGetDictionaryValue(Place at) const { return Nested<ZDDictionary>(at); }
    std::shared_ptr<ZDArray> TryToGetArrayValue(Place at) const { return Nested<ZDArray>(at); }

    // The same reads of a container that may be missing.
    static int TryToGetIntValue(const Container* from, Place at, int fallback = 0) {
        return from ? from->TryToGetIntValue(at, fallback) : fallback;
    }
    static int64_t TryToGetInt64Value(const Container* from, Place at, int64_t fallback = 0) {
        return from ? from->TryToGetInt64Value(at, fallback) : fallback;
    }
    static float TryToGetFloatValue(const Container* from, Place at, float fallback = 0) {
        return from ? from->TryToGetFloatValue(at, fallback) : fallback;
    }
    static double TryToGetDoubleValue(const Container* from, Place at, double fallback = 0) {
        return from ? from->TryToGetDoubleValue(at, fallback) : fallback;
    }
    static bool TryToGetBoolValue(const Container* from, Place at, bool fallback = false) {
        return from ? from->TryToGetBoolValue(at, fallback) : fallback;
    }
    static std::string TryToGetStringValue(const Container* from, Place at, std::string fallback = {}) {
        return from ? from->TryToGetStringValue(at, std::move(fallback)) : fallback;
    }
    static std::shared_ptr<ZDDictionary> TryToGetDictionaryValue(const Container* from, Place at) {
        return from ? from->TryToGetDictionaryValue(at) : nullptr;
    }
    static std::shared_ptr<ZDArray> TryToGetArrayValue(const Container* from, Place at) {
        return from ? from->TryToGetArrayValue(at) : nullptr;
    }

private:
    // The cast is valid because a container derives from Readers of itself; At is thus chosen at
    // compile time, without a virtual call.
    ZDValue Value(Place at) const { return static_cast<const Container&>(*this).At(at); }

    template <class T>
    std::shared_ptr<T> Nested(Place at) const {
        // Kept in a local variable because get_if returns a pointer into it. The result is the
        // nested container itself, not a copy, so changing it changes what the parent holds.
        const ZDValue value = Value(at);
        const auto* nested = std::get_if<std::shared_ptr<T>>(&value);
        return nested ? *nested : nullptr;
    }
};
}  // namespace Loose

/// Values of any kind by name. It shares the map that it is given.
class ZDDictionary : public Loose::Readers<ZDDictionary, const std::string&> {
public:
    using Map = std::map<std::string, ZDValue>;

    // The default makes a new map for each call, so dictionaries built without an argument share
    // nothing. A map that is passed in must not be null, since the methods use it without a test.
    explicit ZDDictionary(std::shared_ptr<Map> map = std::make_shared<Map>()) : _dictionary(std::move(map)) {}

    const Map& Dictionary() const { return *_dictionary; }
    int Count() const { return static_cast<int>(_dictionary->size()); }
    bool Empty() const { return _dictionary->empty(); }
    bool Contains(const std::string& key) const { return _dictionary->contains(key); }
    // Looks the key up first, as the map's at() throws for a missing one. An empty value that was
    // stored and a missing key look the same here; Contains tells them apart.
    ZDValue At(const std::string& key) const { return Contains(key) ? _dictionary->at(key) : ZDValue(); }

    /// Ignores an empty value.
    void Set(ZDValue value, const std::string& key);
    // Replaces values under the same keys and leaves the others alone. Unlike the single Set, it
    // stores empty values too.
    void Set(const Map& entries);
    void Remove(const std::string& key) { _dictionary->erase(key); }
    void RemoveObjectForKey(const std::string& key) { Remove(key); }
    void Clear() { _dictionary->clear(); }
    void RemoveAllObjects() { Clear(); }

private:
    std::shared_ptr<Map> _dictionary;
};

/// Values of any kind in a row. It shares the list that it is given, and ignores an index outside it.
class ZDArray : public Loose::Readers<ZDArray, int> {
public:
    using Values = std::vector<ZDValue>;

    // As with the dictionary, the default list is new for each array, and a list that is passed in
    // must not be null.
    explicit ZDArray(std::shared_ptr<Values> list = std::make_shared<Values>()) : _list(std::move(list)) {}

    const Values& List() const { return *_list; }
    int Count() const { return static_cast<int>(_list->size()); }
    bool Empty() const { return _list->empty(); }
    // False for an empty value even when the list holds one, because GetIndex answers -1 for it.
    bool Contains(const ZDValue& value) const { return GetIndex(value) >= 0; }
    ZDValue At(int index) const { return index >= 0 && index < Count() ? (*_list)[index] : ZDValue(); }
    ZDValue ObjectAtIndex(int index) const { return At(index); }
    /// Of the last equal value; -1 when there is none.
    int GetIndex(const ZDValue& value) const;
    // An empty list gives an empty value and draws nothing.
    ZDValue GetRandomItem() const;

    /// Ignores an empty value.
    void Add(ZDValue value);
    /// Keeps empty values.
    void Add(Values values) { std::ranges::move(values, std::back_inserter(*_list)); }
    /// Removes the first equal value.
    void Remove(const ZDValue& value);
    // Later values move down by one, so a loop that removes by index should run from the back.
    void RemoveAtIndex(int index);
    // On an empty list the index is -1, which RemoveAtIndex ignores.
    void RemoveLast() { RemoveAtIndex(Count() - 1); }
    void Clear() { _list->clear(); }
    void Reverse() { std::ranges::reverse(*_list); }

private:
    std::shared_ptr<Values> _list;
};

}  // namespace Zendal3D
