// The one file that sees the JSON library, whose header takes seconds to compile. The library writes the text;
// the scanner below reads it, handing each value to the codec as it ends.

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <unordered_map>

#include "engine/core/JsonData.h"

namespace Engine {

using Library = nlohmann::ordered_json;

/// Builds a value from what the scanner reads, and hands a value to the library for writing.
struct JsonCodec final {
    static constexpr size_t kDeepestNesting = 128;

    JsonData root;
    std::string error;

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

    void Close() {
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
        Put(std::move(container));
    }

    /// The key of the next value in the innermost object.
    void Key(std::string key);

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
void JsonCodec::Key(std::string key) {
    Frame& frame = _frames.back();
    const auto keys = _keys.begin() + static_cast<ptrdiff_t>(frame.firstKey);
    if (_keys.size() - frame.firstKey < kIndexFrom) {
        if (const auto found = std::find(keys, _keys.end(), key); found != _keys.end()) {
            _slot = frame.firstValue + static_cast<size_t>(found - keys);
            return;
        }
        _key = std::move(key);
        return;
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
            return;
        }
    }
    frame.index.emplace(keyHash, _keys.size());
    _key = std::move(key);
}

namespace {

/// Reads JSON text in one pass, as strictly as the standard has it, and hands each value to the codec as it ends.
/// Numbers without a fraction or exponent that fit 64 bits are integers; every other number is a double.
class Scanner {
public:
    Scanner(std::string_view text, JsonCodec& codec)
        : _begin(text.data()), _at(text.data()), _end(text.data() + text.size()), _codec(codec) {}

    bool Run() {
        constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
        if (std::string_view(_at, _end).starts_with(kByteOrderMark)) {
            _at += kByteOrderMark.size();
        }
        if (!Value()) {
            return false;
        }
        SkipSpace();
        // A NUL ends the text, as in a file padded with zeros.
        return _at == _end || *_at == '\0' || Fail("more after the value");
    }

private:
    /// Characters that stand for themselves in a string: not a quote, a backslash, a control character or the start
    /// of a longer UTF-8 sequence.
    static constexpr std::array<bool, 256> kPlain = [] {
        std::array<bool, 256> plain{};
        for (int c = 0x20; c < 0x80; ++c) {
            plain[static_cast<size_t>(c)] = c != '"' && c != '\\';
        }
        return plain;
    }();

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    bool At(char c) const { return _at != _end && *_at == c; }
    unsigned char Byte(ptrdiff_t ahead = 0) const {
        return _end - _at > ahead ? static_cast<unsigned char>(_at[ahead]) : 0;
    }

    bool Fail(std::string_view what) {
        if (_codec.error.empty()) {
            _codec.error = fmt::format("{} at byte {}", what, _at - _begin);
        }
        return false;
    }

    void SkipSpace() {
        while (_at != _end && (*_at == ' ' || *_at == '\n' || *_at == '\r' || *_at == '\t')) {
            ++_at;
        }
    }

    bool Value() {
        SkipSpace();
        if (_at == _end) {
            return Fail("a value expected");
        }
        switch (*_at) {
            case '{': return Container(true);
            case '[': return Container(false);
            case '"': {
                std::string text;
                return String(text) && _codec.Put(std::move(text));
            }
            case 't': return Word("true") && _codec.Put(true);
            case 'f': return Word("false") && _codec.Put(false);
            case 'n': return Word("null") && _codec.Put(nullptr);
            default: return *_at == '-' || IsDigit(*_at) ? Number() : Fail("a value expected");
        }
    }

    bool Word(std::string_view word) {
        if (!std::string_view(_at, _end).starts_with(word)) {
            return Fail("an unknown word");
        }
        _at += word.size();
        return true;
    }

    bool Container(bool object) {
        const char close = object ? '}' : ']';
        ++_at;
        if (!_codec.Open(object)) {
            return false;
        }
        SkipSpace();
        if (!At(close)) {
            for (;;) {
                if (object) {
                    SkipSpace();
                    std::string key;
                    if (!At('"') || !String(key)) {
                        return Fail("a key expected");
                    }
                    SkipSpace();
                    if (!At(':')) {
                        return Fail("':' expected");
                    }
                    ++_at;
                    _codec.Key(std::move(key));
                }
                if (!Value()) {
                    return false;
                }
                SkipSpace();
                if (!At(',')) {
                    break;
                }
                ++_at;
            }
            if (!At(close)) {
                return Fail(object ? "',' or '}' expected" : "',' or ']' expected");
            }
        }
        ++_at;
        _codec.Close();
        return true;
    }

    bool String(std::string& text) {
        ++_at;
        for (;;) {
            const char* run = _at;
            while (_at != _end && kPlain[static_cast<unsigned char>(*_at)]) {
                ++_at;
            }
            text.append(run, _at);
            const unsigned char c = Byte();
            if (_at == _end) {
                return Fail("a string not closed");
            }
            if (c == '"') {
                ++_at;
                return true;
            }
            if (c < 0x20) {
                return Fail("a control character in a string");
            }
            if (!(c == '\\' ? Escape(text) : Utf8(text))) {
                return false;
            }
        }
    }

    /// One character of two to four bytes, of the ranges that UTF-8 allows.
    bool Utf8(std::string& text) {
        const unsigned char lead = Byte();
        int length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        }
        for (int i = 1; i < length; ++i) {
            const unsigned char next = Byte(i);
            if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) {
                length = 0;
            }
        }
        if (length == 0) {
            return Fail("a string that is not UTF-8");
        }
        text.append(_at, static_cast<size_t>(length));
        _at += length;
        return true;
    }

    bool Escape(std::string& text) {
        ++_at;
        const char c = _at == _end ? '\0' : *_at++;
        switch (c) {
            case '"': text += '"'; return true;
            case '\\': text += '\\'; return true;
            case '/': text += '/'; return true;
            case 'b': text += '\b'; return true;
            case 'f': text += '\f'; return true;
            case 'n': text += '\n'; return true;
            case 'r': text += '\r'; return true;
            case 't': text += '\t'; return true;
            case 'u': break;
            default: return Fail("an unknown escape");
        }
        uint32_t code = 0;
        if (!Hex(code)) {
            return false;
        }
        if (code >= 0xDC00 && code <= 0xDFFF) {
            return Fail("a low surrogate alone");
        }
        if (code >= 0xD800 && code <= 0xDBFF) {
            uint32_t second = 0;
            if (!std::string_view(_at, _end).starts_with("\\u")) {
                return Fail("a high surrogate alone");
            }
            _at += 2;
            if (!Hex(second)) {
                return false;
            }
            if (second < 0xDC00 || second > 0xDFFF) {
                return Fail("a high surrogate alone");
            }
            code = 0x10000 + ((code - 0xD800) << 10) + (second - 0xDC00);
        }
        AppendUtf8(code, text);
        return true;
    }

    bool Hex(uint32_t& code) {
        if (_end - _at < 4) {
            return Fail("four hex digits expected");
        }
        const auto [end, problem] = std::from_chars(_at, _at + 4, code, 16);
        if (problem != std::errc() || end != _at + 4) {
            return Fail("four hex digits expected");
        }
        _at += 4;
        return true;
    }

    static void AppendUtf8(uint32_t code, std::string& text) {
        const auto byte = [&](uint32_t value) { text += static_cast<char>(value); };
        if (code < 0x80) {
            byte(code);
        } else if (code < 0x800) {
            byte(0xC0 | (code >> 6));
            byte(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            byte(0xE0 | (code >> 12));
            byte(0x80 | ((code >> 6) & 0x3F));
            byte(0x80 | (code & 0x3F));
        } else {
            byte(0xF0 | (code >> 18));
            byte(0x80 | ((code >> 12) & 0x3F));
            byte(0x80 | ((code >> 6) & 0x3F));
            byte(0x80 | (code & 0x3F));
        }
    }

    bool Digits() {
        if (!IsDigit(Byte())) {
            return Fail("a digit expected");
        }
        while (IsDigit(Byte())) {
            ++_at;
        }
        return true;
    }

    bool Number() {
        const char* start = _at;
        if (At('-')) {
            ++_at;
        }
        if (At('0')) {
            ++_at;
        } else if (!Digits()) {
            return false;
        }
        bool integral = true;
        if (At('.')) {
            ++_at;
            integral = false;
            if (!Digits()) {
                return false;
            }
        }
        if (At('e') || At('E')) {
            ++_at;
            integral = false;
            if (At('+') || At('-')) {
                ++_at;
            }
            if (!Digits()) {
                return false;
            }
        }
        if (integral) {
            if (*start == '-') {
                int64_t value = 0;
                if (std::from_chars(start, _at, value).ec == std::errc()) {
                    return _codec.Put(value);
                }
            } else {
                uint64_t value = 0;
                if (std::from_chars(start, _at, value).ec == std::errc()) {
                    return std::in_range<int64_t>(value) ? _codec.Put(static_cast<int64_t>(value))
                                                         : _codec.Put(static_cast<double>(value));
                }
            }
        }
        double value = 0;
        if (std::from_chars(start, _at, value).ec == std::errc::result_out_of_range) {
            // Too small for a double reads as zero; too large is no number at all.
            value = std::strtod(std::string(start, _at).c_str(), nullptr);
        }
        if (!std::isfinite(value)) {
            _at = start;
            return Fail("a number too large");
        }
        return _codec.Put(value);
    }

    const char* _begin;
    const char* _at;
    const char* _end;
    JsonCodec& _codec;
};

}  // namespace

std::optional<JsonData> JsonData::Parse(std::string_view text, std::string* error) {
    JsonCodec codec;
    if (Scanner(text, codec).Run()) {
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
