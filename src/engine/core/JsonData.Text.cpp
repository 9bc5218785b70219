// The one file that sees the JSON library, whose header takes seconds to compile.

#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/core/JsonData.h"

namespace Engine {

using Library = nlohmann::ordered_json;

/// Builds a value from the library's parse events, and hands a value to the library for writing.
struct JsonCodec final : Library::json_sax_t {
    static constexpr size_t kDeepestNesting = 128;

    JsonData root;
    std::string error;

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(int64_t value) override { return Put(value); }
    bool number_unsigned(uint64_t value) override {
        return std::in_range<int64_t>(value) ? Put(value) : Put(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Put(value); }
    bool string(std::string& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(true); }
    bool start_array(size_t) override { return Open(false); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& key) override;
    bool parse_error(size_t, const std::string&, const Library::exception& exception) override {
        error = exception.what();
        return false;
    }

    static Library Convert(const JsonData& data) {
        return std::visit([](const auto& value) { return ConvertHeld(value); }, data._value);
    }

private:
    /// A container still open. Its values wait at the end of `_values` (and its keys at the end of `_keys`) until it
    /// closes and they move, at once and into a vector of their exact size, into the container itself.
    struct Frame {
        bool object = false;
        size_t firstValue = 0;
        size_t firstKey = 0;
        /// The container's key in its parent, or where it goes there when it repeats a key.
        std::string parentKey;
        size_t parentSlot = kNoSlot;
        /// Once an object has many keys: where each of them is in `_keys`, by its hash.
        std::unordered_multimap<size_t, size_t> index;
    };

    /// Below this many keys, looking for a repeated one through all of them is the quicker.
    static constexpr size_t kIndexFrom = 16;

    static constexpr size_t kNoSlot = SIZE_MAX;

    bool Put(JsonData value) {
        if (_frames.empty()) {
            root = std::move(value);
        } else if (_slot != kNoSlot) {
            _values[_slot] = std::move(value);
            _slot = kNoSlot;
        } else {
            _values.push_back(std::move(value));
            if (_frames.back().object) {
                _keys.push_back(std::move(_key));
            }
        }
        return true;
    }

    bool Open(bool object) {
        if (_frames.size() == kDeepestNesting) {
            error = "nested too deep";
            return false;
        }
        _frames.push_back({object, _values.size(), _keys.size(), std::move(_key), _slot});
        _slot = kNoSlot;
        return true;
    }

    bool Close() {
        Frame frame = std::move(_frames.back());
        _frames.pop_back();
        const auto values = _values.begin() + static_cast<ptrdiff_t>(frame.firstValue);
        JsonData container;
        if (frame.object) {
            JsonData::Members& members = container._value.emplace<JsonData::Members>();
            members.reserve(_values.size() - frame.firstValue);
            for (size_t i = frame.firstKey; i < _keys.size(); ++i) {
                members.emplace_back(std::move(_keys[i]),
                                     std::move(values[static_cast<ptrdiff_t>(i - frame.firstKey)]));
            }
            _keys.resize(frame.firstKey);
        } else {
            container._value.emplace<JsonData::Items>(std::make_move_iterator(values),
                                                      std::make_move_iterator(_values.end()));
        }
        _values.erase(values, _values.end());
        _key = std::move(frame.parentKey);
        _slot = frame.parentSlot;
        return Put(std::move(container));
    }

    static Library ConvertHeld(const auto& scalar) { return scalar; }
    static Library ConvertHeld(std::monostate) { return nullptr; }

    static Library ConvertHeld(const JsonData::Items& items) {
        Library array = Library::array();
        for (const JsonData& item : items) {
            array.push_back(Convert(item));
        }
        return array;
    }

    static Library ConvertHeld(const JsonData::Members& members) {
        Library object = Library::object();
        for (const auto& [key, value] : members) {
            object[key] = Convert(value);
        }
        return object;
    }

    std::vector<Frame> _frames;
    std::vector<JsonData> _values;
    std::vector<std::string> _keys;
    std::string _key;
    /// Where the next value goes, in place of an earlier one under the same key.
    size_t _slot = kNoSlot;
};

/// Of a key that the object already has, the later value takes the earlier one's place.
bool JsonCodec::key(std::string& key) {
    Frame& frame = _frames.back();
    const auto keys = _keys.begin() + static_cast<ptrdiff_t>(frame.firstKey);
    if (_keys.size() - frame.firstKey < kIndexFrom) {
        if (const auto found = std::find(keys, _keys.end(), key); found != _keys.end()) {
            _slot = frame.firstValue + static_cast<size_t>(found - keys);
            return true;
        }
        _key = std::move(key);
        return true;
    }
    const std::hash<std::string> hash;
    if (frame.index.empty()) {
        for (size_t i = frame.firstKey; i < _keys.size(); ++i) {
            frame.index.emplace(hash(_keys[i]), i);
        }
    }
    const size_t keyHash = hash(key);
    const auto [first, last] = frame.index.equal_range(keyHash);
    for (auto entry = first; entry != last; ++entry) {
        if (_keys[entry->second] == key) {
            _slot = frame.firstValue + (entry->second - frame.firstKey);
            return true;
        }
    }
    frame.index.emplace(keyHash, _keys.size());
    _key = std::move(key);
    return true;
}

std::optional<JsonData> JsonData::Parse(std::string_view text, std::string* error) {
    JsonCodec codec;
    if (Library::sax_parse(text, &codec)) {
        return std::move(codec.root);
    }
    if (error) {
        *error = codec.error;
    }
    return std::nullopt;
}

std::string JsonData::ToJson(int indent) const {
    return JsonCodec::Convert(*this).dump(indent, ' ', false, Library::error_handler_t::replace);
}

}  // namespace Engine
