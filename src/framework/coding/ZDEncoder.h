#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Strings.h"
#include "framework/coding/IZDCoding.h"

namespace Zendal3D {

/// Arrays of a fixed size, as opposed to lists that grow.
template <class T>
inline constexpr bool IsFixedSizeArray = std::is_array_v<T>;
template <class T, size_t N>
inline constexpr bool IsFixedSizeArray<std::array<T, N>> = true;

/// Collects the members of one record, in the order first set, as compact JSON.
class ZDEncoder {
public:
    /// Writes a number, flag, enumeration, text, record, pointer to a record, or a list or map of those.
    /// An empty text and a null pointer are left out.
    template <class Value>
    void Encode(std::string_view key, const Value& value) {
        if constexpr (std::convertible_to<Value, std::string_view>) {
            if (std::string_view(value).empty()) {
                return;
            }
        }
        Set(key, ToJson(value));
    }

    /// For the many fields that are saved only when they say something.
    template <class Value>
    void EncodeIfPositive(std::string_view key, Value value) {
        if (value > Value()) {
            Encode(key, value);
        }
    }

    template <class Value>
    void EncodeUnless(std::string_view key, const Value& value, const std::type_identity_t<Value>& usual) {
        if (value != usual) {
            Encode(key, value);
        }
    }

    void EncodeIntForKey(int value, std::string_view key) { Encode(key, value); }
    void EncodeInt64ForKey(int64_t value, std::string_view key) { Encode(key, value); }
    void EncodeFloatForKey(float value, std::string_view key) { Encode(key, value); }
    void EncodeDoubleForKey(double value, std::string_view key) { Encode(key, value); }
    void EncodeBoolForKey(bool value, std::string_view key) { Encode(key, value); }
    void EncodeStringForKey(std::string_view value, std::string_view key) { Encode(key, value); }
    void EncodeObjectForKey(const auto& record, std::string_view key) { Encode(key, record); }
    void EncodeArrayForKey(const auto& list, std::string_view key) { Encode(key, list); }
    void EncodeDictionaryForKey(const auto& map, std::string_view key) { Encode(key, map); }

    /// The members so far, as a JSON object.
    std::string Text() const;

    /// The JSON text of anything that `Encode` takes; empty for a null pointer.
    template <class Value>
    static std::string ToJson(const Value& value) {
        if constexpr (std::same_as<Value, bool>) {
            return value ? "true" : "false";
        } else if constexpr (std::integral<Value> || std::is_enum_v<Value>) {
            return std::to_string(static_cast<int64_t>(value));
        } else if constexpr (std::floating_point<Value>) {
            return Real(value);
        } else if constexpr (std::convertible_to<Value, std::string_view>) {
            return Quote(value);
        } else if constexpr (std::derived_from<Value, IZDCoding>) {
            return GetEncodeDictionary(static_cast<const IZDCoding&>(value));
        } else if constexpr (requires { typename Value::mapped_type; }) {
            return GetEncodeStringDictionary(value);
        } else if constexpr (requires { std::size(value); }) {
            return GetEncodeArray(value);
        } else {
            return value ? ToJson(*value) : std::string();
        }
    }

private:
    static std::string Real(float value);
    static std::string Real(double value);
    static std::string Quote(std::string_view text);
    static std::string GetEncodeDictionary(const IZDCoding& record);
    static void AppendElement(std::string& array, const std::string& element, bool isFixedSize = false);

    static std::string GetEncodeArray(const auto& list) {
        std::string elements;
        for (const std::remove_cvref_t<std::iter_value_t<decltype(std::begin(list))>>& element : list) {
            AppendElement(elements, ToJson(element), IsFixedSizeArray<std::remove_cvref_t<decltype(list)>>);
        }
        return '[' + elements + ']';
    }

    static std::string GetEncodeStringDictionary(const auto& map) {
        ZDEncoder members;
        for (const auto& [key, value] : map) {
            if constexpr (std::same_as<std::remove_cvref_t<decltype(key)>, bool>) {
                members.SetEntry(key ? "true" : "false", ToJson(value));
            } else {
                members.SetEntry(Engine::Strings::Format("{0}", key), ToJson(value));
            }
        }
        return members.Text();
    }

    void Set(std::string_view key, std::string json);
    void SetEntry(std::string_view key, std::string json);

    std::vector<std::pair<std::string, std::string>> _members;
};

}  // namespace Zendal3D
