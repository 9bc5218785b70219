/*
 * Stores one JSON value in a variant and reads or edits it in place. The readers hand out
 * references into the variant, or to shared empty objects when the kind is wrong or the entry
 * absent, so lookups can be chained without checks. The writers, Set and Add, first turn a value
 * of another kind into an empty container.
 */
#include "engine/core/JsonData.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <limits>

namespace Engine {

namespace {

template <class T, class Variant>
const T& OrEmpty(const Variant& value) {
    // Static, so that the reference stays good after the call; a reference to a held value lasts
    // only while that value does.
    static const T empty;
    const T* held = std::get_if<T>(&value);
    return held ? *held : empty;
}

const JsonData& Null() {
    static const JsonData null;
    return null;
}

// Goes through text because a plain cast of 0.1f gives 0.10000000149..., while its shortest form
// "0.1" read as a double gives 0.1.
double Widened(float value) {
    const std::string shortest = fmt::format("{}", value);
    double wide = value;
    std::from_chars(shortest.data(), shortest.data() + shortest.size(), wide);
    return wide;
}

}  // namespace

JsonData::JsonData() = default;
JsonData::JsonData(std::nullptr_t) {}
JsonData::JsonData(bool value) : _value(value) {}
JsonData::JsonData(int64_t value) : _value(value) {}
JsonData::JsonData(float value) : _value(Widened(value)) {}
JsonData::JsonData(double value) : _value(value) {}
JsonData::JsonData(std::string value) : _value(std::move(value)) {}
JsonData::JsonData(std::string_view value) : _value(std::string(value)) {}
// Without this overload a string literal would turn into a bool, as pointers convert to bool ahead
// of any class type.
JsonData::JsonData(const char* value) : _value(std::string(value)) {}
JsonData::JsonData(const JsonData& other) = default;
JsonData::JsonData(JsonData&& other) noexcept = default;
JsonData::~JsonData() = default;

// Taking `other` by value lets a value be assigned one of its own children: the child is copied or
// moved out before the old tree goes.
JsonData& JsonData::operator=(JsonData other) noexcept {
    _value = std::move(other._value);
    return *this;
}

JsonData JsonData::NewArray(Items items) {
    JsonData array;
    array._value = std::move(items);
    return array;
}

JsonData JsonData::NewObject() {
    JsonData object;
    object._value = Members();
    return object;
}

bool JsonData::IsNull() const {
    return std::holds_alternative<std::monostate>(_value);
}

bool JsonData::IsBool() const {
    return std::holds_alternative<bool>(_value);
}

bool JsonData::IsInt() const {
    return std::holds_alternative<int64_t>(_value);
}

bool JsonData::IsDouble() const {
    return std::holds_alternative<double>(_value);
}

bool JsonData::IsString() const {
    return std::holds_alternative<std::string>(_value);
}

bool JsonData::IsArray() const {
    return std::holds_alternative<Items>(_value);
}

bool JsonData::IsObject() const {
    return std::holds_alternative<Members>(_value);
}

bool JsonData::AsBool(bool fallback) const {
    return IsBool() ? std::get<bool>(_value) : fallback;
}

int JsonData::AsInt(int fallback) const {
    using Limits = std::numeric_limits<int>;
    // Narrows through AsLong, so 3e9 gives 2147483647 instead of wrapping; an int fallback passes
    // the clamp unchanged.
    return static_cast<int>(std::clamp<int64_t>(AsLong(fallback), Limits::min(), Limits::max()));
}

int64_t JsonData::AsLong(int64_t fallback) const {
    if (!IsDouble()) {
        return IsInt() ? std::get<int64_t>(_value) : fallback;
    }
    using Limits = std::numeric_limits<int64_t>;
    // 2^63 is exact as a double, whereas the largest int64_t is not and would round up to it.
    constexpr double kRange = 0x1p63;
    const double value = std::get<double>(_value);
    // Casting a double outside the range is undefined, so both ends are tested first. NaN fails
    // both comparisons and gives the minimum.
    return value >= kRange ? Limits::max() : value > -kRange ? static_cast<int64_t>(value) : Limits::min();
}

float JsonData::AsFloat(float fallback) const {
    return static_cast<float>(AsDouble(fallback));
}

double JsonData::AsDouble(double fallback) const {
    return IsDouble() ? std::get<double>(_value) : IsInt() ? static_cast<double>(std::get<int64_t>(_value)) : fallback;
}

const std::string& JsonData::AsString() const {
    return OrEmpty<std::string>(_value);
}

const JsonData::Items& JsonData::AsArray() const {
    return OrEmpty<Items>(_value);
}

const JsonData::Members& JsonData::AsObject() const {
    return OrEmpty<Members>(_value);
}

int JsonData::Count() const {
    // Any value that is neither array nor object counts 0, through the empty members.
    return static_cast<int>(IsArray() ? AsArray().size() : AsObject().size());
}

// Searches in order, so the cost grows with the number of members. The pointer leads into this
// object and dies with a change to its members.
const JsonData* JsonData::Find(std::string_view key) const {
    for (const Member& member : AsObject()) {
        if (member.key == key) {
            return &member.value;
        }
    }
    return nullptr;
}

const JsonData& JsonData::operator[](std::string_view key) const {
    const JsonData* value = Find(key);
    return value ? *value : Null();
}

const JsonData& JsonData::operator[](int index) const {
    return index >= 0 && index < std::ssize(AsArray()) ? AsArray()[index] : Null();
}

JsonData& JsonData::Set(std::string_view key, JsonData value) {
    // Emplacing destroys what was held; `value` is already a separate object, so it may have been
    // copied from this very tree.
    Members& members = IsObject() ? std::get<Members>(_value) : _value.emplace<Members>();
    // A known key keeps its place in the order; only a new one goes to the end.
    if (const auto found = std::ranges::find(members, key, &Member::key); found != members.end()) {
        return found->value = std::move(value);
    }
    return members.emplace_back(std::string(key), std::move(value)).value;
}

JsonData& JsonData::Add(JsonData value) {
    Items& items = IsArray() ? std::get<Items>(_value) : _value.emplace<Items>();
    return items.emplace_back(std::move(value));
}

bool JsonData::Remove(std::string_view key) {
    Members* members = std::get_if<Members>(&_value);
    // Unlike Set, this leaves a value of another kind as it is and gives false.
    return members && std::erase_if(*members, [key](const Member& member) { return member.key == key; }) > 0;
}

bool JsonData::operator==(const JsonData& other) const {
    // Kinds must match, so integer 1 differs from double 1.0, and objects with the same members in
    // another order are unequal.
    return _value == other._value;
}

}  // namespace Engine
