// The one file that sees the JSON library, whose header takes seconds to compile.

#include <nlohmann/json.hpp>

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
    bool start_object(size_t) override { return Open(JsonData::NewObject()); }
    bool start_array(size_t) override { return Open(JsonData::NewArray()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& key) override {
        _key = std::move(key);
        return true;
    }
    bool parse_error(size_t, const std::string&, const Library::exception& exception) override {
        error = exception.what();
        return false;
    }

    static Library Convert(const JsonData& data) {
        return std::visit([](const auto& value) { return ConvertHeld(value); }, data._value);
    }

private:
    JsonData* Put(JsonData value) {
        if (_open.empty()) {
            return &(root = std::move(value));
        }
        JsonData& parent = *_open.back();
        return parent.IsArray() ? &parent.Add(std::move(value)) : &parent.Set(_key, std::move(value));
    }

    bool Open(JsonData container) {
        if (_open.size() == kDeepestNesting) {
            error = "nested too deep";
            return false;
        }
        _open.push_back(Put(std::move(container)));
        return true;
    }

    bool Close() {
        _open.pop_back();
        return true;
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

    std::vector<JsonData*> _open;
    std::string _key;
};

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
