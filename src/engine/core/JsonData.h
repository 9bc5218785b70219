#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

/// A JSON value whose objects keep their order. Reading never throws: what is absent or of another kind gives null,
/// an empty range or the fallback.
class JsonData {
public:
    struct Member;
    using Items = std::vector<JsonData>;
    using Members = std::vector<Member>;

    JsonData();
    JsonData(std::nullptr_t);
    JsonData(bool value);
    JsonData(int64_t value);
    template <std::integral T>
    JsonData(T value) : JsonData(static_cast<int64_t>(value)) {}
    /// Keeps the float's shortest decimal form, so that 0.1f is written as 0.1.
    JsonData(float value);
    JsonData(double value);
    JsonData(std::string value);
    JsonData(std::string_view value);
    JsonData(const char* value);
    JsonData(const JsonData& other);
    JsonData(JsonData&& other) noexcept;
    JsonData& operator=(JsonData other) noexcept;
    ~JsonData();

    static JsonData NewArray(Items items = {});
    static JsonData NewObject();
    /// Gives nothing for text that is not JSON or is nested absurdly deep, and says why in `error`.
    static std::optional<JsonData> Parse(std::string_view text, std::string* error = nullptr);
    /// Compact, unless an indent is given.
    std::string ToJson(int indent = -1) const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsInt() const;
    bool IsDouble() const;
    bool IsNumber() const { return IsInt() || IsDouble(); }
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool(bool fallback = false) const;
    /// Any number, cut towards zero and saturated.
    int AsInt(int fallback = 0) const;
    int64_t AsLong(int64_t fallback = 0) const;
    float AsFloat(float fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    const std::string& AsString() const;
    const Items& AsArray() const;
    const Members& AsObject() const;

    /// The number of items or members.
    int Count() const;
    const JsonData* Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    const JsonData& operator[](std::string_view key) const;
    const JsonData& operator[](int index) const;

    /// Makes this an object if it is none. Gives the stored value, valid until the next change.
    JsonData& Set(std::string_view key, JsonData value);
    /// Makes this an array if it is none. Gives the stored value, valid until the next change.
    JsonData& Add(JsonData value);
    bool Remove(std::string_view key);

    bool operator==(const JsonData& other) const;

private:
    friend struct JsonCodec;

    std::variant<std::monostate, bool, int64_t, double, std::string, Items, Members> _value;
};

struct JsonData::Member {
    std::string key;
    JsonData value;

    bool operator==(const Member&) const = default;
};

}  // namespace Engine
