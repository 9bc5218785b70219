#pragma once

#include <memory>

#include "engine/core/OrderedMap.h"
#include "engine/core/Strings.h"
#include "framework/coding/IZDCoding.h"
#include "framework/coding/Json.h"

namespace Zendal3D {

/// Gathers, while it lives, what a read on this thread met and could not take: a value of another kind than its field,
/// a number out of its range, or one that its record refuses. Each such value leaves the field its default, so a saved
/// record read under it can say what of it was lost.
class ZDMisfits {
public:
    ZDMisfits();
    ~ZDMisfits();
    ZDMisfits(const ZDMisfits&) = delete;
    ZDMisfits& operator=(const ZDMisfits&) = delete;

    /// `"path/to/key": value` for each value that did not fit, in the order met.
    const std::vector<std::string>& Found() const { return _found; }

    /// Notes that the value at `key`, under the keys being read, did not fit; nothing while no one gathers.
    static void Note(std::string_view key, const JsonData& value);

    /// Marks the key being read, for the paths of what is noted.
    class Step {
    public:
        explicit Step(std::string_view key);
        /// An element of a list, by its place.
        explicit Step(size_t index);
        ~Step();
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        bool _isTaken;
    };

private:
    std::vector<std::string> _found;
    ZDMisfits* _outer;
};

/// Gathers, while it lives, the keys that a read on this thread asks of one document's own members, whether the
/// document has them or not: the keys of the record being read, even where a new one of it would write none.
class ZDKeysAsked {
public:
    explicit ZDKeysAsked(const JsonData& document);
    ~ZDKeysAsked();
    ZDKeysAsked(const ZDKeysAsked&) = delete;
    ZDKeysAsked& operator=(const ZDKeysAsked&) = delete;

    bool Contains(const std::string& key) const { return std::ranges::find(_keys, key) != _keys.end(); }

    /// Notes that `key` was asked of `node`; nothing unless `node` is the gatherer's document.
    static void Ask(const JsonData& node, std::string_view key);

private:
    const JsonData* _document;
    std::vector<std::string> _keys;
    ZDKeysAsked* _outer;
};

/// Reads one record out of a document, which must outlive it. Nothing here fails: what is absent, or is of the wrong
/// kind, leaves the default in place.
class ZDDecoder {
public:
    explicit ZDDecoder(const JsonData& node) : _node(&node) {}
    explicit ZDDecoder(JsonData&&) = delete;

    /// Reads anything that `ZDEncoder::Encode` writes into the field. A pointer or optional gets a new record.
    template <class Value>
    void Decode(std::string_view key, Value& field) const {
        if (const auto member = GetDecoderForKey(key)) {
            const ZDMisfits::Step step(key);
            if (!member->ReadInto(field)) {
                ZDMisfits::Note({}, *member->_node);
            }
        }
    }

    template <class Value>
    Value Get(std::string_view key, Value fallback = {}) const {
        Decode(key, fallback);
        return fallback;
    }

    int DecodeIntForKey(std::string_view key, int fallback = 0) const { return Get(key, fallback); }
    int64_t DecodeInt64ForKey(std::string_view key, int64_t fallback = 0) const { return Get(key, fallback); }
    float DecodeFloatForKey(std::string_view key, float fallback = 0) const { return Get(key, fallback); }
    double DecodeDoubleForKey(std::string_view key, double fallback = 0) const { return Get(key, fallback); }
    bool DecodeBoolForKey(std::string_view key, bool fallback = false) const { return Get(key, fallback); }
    std::string DecodeStringForKey(std::string_view key, std::string fallback = {}) const {
        return Get(key, std::move(fallback));
    }

    /// A member that is there gives a newly made record, even when it is no object; the fallback stands only for a
    /// missing one.
    template <class Record>
    Record DecodeObjectForKey(std::string_view key, Record fallback = {}) const {
        if (const auto member = GetDecoderForKey(key)) {
            Record record{};
            const ZDMisfits::Step step(key);
            if (!member->ReadInto(record)) {
                ZDMisfits::Note({}, *member->_node);
            }
            return record;
        }
        return fallback;
    }

    // Lists and maps: a member of the right kind always gives a new container, anything else the fallback.
    template <class Value>
    std::vector<Value> DecodeArrayBaseValueForKey(std::string_view key, std::vector<Value> fallback = {}) const {
        return Get(key, std::move(fallback));
    }
    std::vector<std::string> DecodeArrayStringForKey(std::string_view key,
                                                     std::vector<std::string> fallback = {}) const {
        return Get(key, std::move(fallback));
    }
    template <class Record>
    std::vector<Record> DecodeArrayForKey(std::string_view key, std::vector<Record> fallback = {}) const {
        return Get(key, std::move(fallback));
    }
    template <class Record>
    std::vector<Record> DecodeArrayObjectForKey(std::string_view key, std::vector<Record> fallback = {}) const {
        return DecodeArrayForKey(key, std::move(fallback));
    }
    template <class Map>
    Map DecodeDictionaryForKey(std::string_view key, Map fallback = {}) const {
        return Get(key, std::move(fallback));
    }

    /// As `Get`, but a number that the enumeration does not define reads as 0.
    template <NamedEnum Enum>
    std::vector<Enum> DecodeArrayEnumForKey(std::string_view key, std::vector<Enum> fallback = {}) const {
        Decode(key, fallback);
        for (Enum& value : fallback) {
            if (!IsDefined(value)) {
                Log::Warning("ZDDecoder GetEnumValue missed enum value!");
                value = {};
            }
        }
        return fallback;
    }

    // For records whose class has to be chosen before they are read. A map or list of records that holds something
    // else, or a record in one that is no object, does not fit; such a record is left out of the map.
    std::optional<ZDDecoder> GetDecoderForKey(std::string_view key) const;
    OrderedMap<int, ZDDecoder> GetDecoderIntDictionary(std::string_view key) const;
    std::vector<ZDDecoder> GetDecoderArray(std::string_view key) const;

    /// Reads this decoder's own node, and answers whether it was of a kind that fits.
    template <class Value>
    bool ReadInto(Value& value) const {
        if constexpr (std::is_enum_v<Value>) {
            return Assign(value, Json::TryGetInt(*_node));
        } else if constexpr (std::is_arithmetic_v<Value> || std::same_as<Value, std::string>) {
            return ReadPlain(value);
        } else if constexpr (std::derived_from<Value, IZDCoding>) {
            // A record is saved as an object: anything else leaves it as a missing one would, and does not fit.
            if (!_node->IsObject()) {
                return false;
            }
            static_cast<IZDCoding&>(value).InitWithCoder(*this);
            return true;
        } else if constexpr (requires { typename Value::mapped_type; }) {
            return ReadMap(value);
        } else if constexpr (requires { typename Value::element_type; }) {
            value = std::make_unique<typename Value::element_type>();
            return ReadInto(*value);
        } else if constexpr (requires { value.has_value(); }) {
            return ReadInto(value.emplace());
        } else {
            return ReadList(value);
        }
    }

private:
    bool ReadPlain(int& value) const { return Assign(value, Json::TryGetInt(*_node)); }
    bool ReadPlain(int64_t& value) const { return Assign(value, Json::TryGetInt64(*_node)); }
    bool ReadPlain(float& value) const { return Assign(value, Json::TryGetFloat(*_node)); }
    bool ReadPlain(double& value) const { return Assign(value, Json::TryGetDouble(*_node)); }
    bool ReadPlain(bool& value) const { return Assign(value, Json::TryGetBoolean(*_node)); }
    bool ReadPlain(std::string& value) const { return Assign(value, Json::TryGetString(*_node)); }

    template <class Value, class Read>
    static bool Assign(Value& value, std::optional<Read> read) {
        if (read) {
            value = static_cast<Value>(std::move(*read));
        }
        return read.has_value();
    }

    template <class Value>
    static Value ReadNew(const JsonData& node) {
        Value value{};
        if (!ZDDecoder(node).ReadInto(value)) {
            ZDMisfits::Note({}, node);
        }
        return value;
    }

    template <class List>
    bool ReadList(List& list) const {
        if (!_node->IsArray()) {
            return false;
        }
        list.clear();
        size_t index = 0;
        for (const JsonData& element : _node->AsArray()) {
            const ZDMisfits::Step step(index++);
            list.insert(list.end(), ReadNew<typename List::value_type>(element));
        }
        return true;
    }

    template <class Map>
    bool ReadMap(Map& map) const {
        if (!_node->IsObject()) {
            return false;
        }
        map.clear();
        for (const auto& [name, member] : _node->AsObject()) {
            if (const auto key = ReadKey<typename Map::key_type>(name)) {
                const ZDMisfits::Step step(name);
                map[*key] = ReadNew<typename Map::mapped_type>(member);
            }
        }
        return true;
    }

    template <class Key>
    static std::optional<Key> ReadKey(const std::string& name) {
        if constexpr (std::same_as<Key, std::string>) {
            return name;
        } else {
            const auto number = Strings::ParseInt(name);
            bool valid = number.has_value();
            if constexpr (NamedEnum<Key>) {
                valid = valid && IsDefined(static_cast<Key>(*number));
            }
            if (!valid) {
                Log::Warning("ZDDecoder unsupport string key convert to {} key!", std::is_enum_v<Key> ? "enum" : "int");
                return std::nullopt;
            }
            return static_cast<Key>(*number);
        }
    }

    const JsonData* _node;
};

}  // namespace Zendal3D
