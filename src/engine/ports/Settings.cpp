/*
 * Flattens nested JSON objects into one sorted table of texts and answers typed lookups from it.
 * Merge parses the whole text before it stores a value, so text that does not parse leaves the
 * table as it was. Numbers and truth values are kept as text and converted at each lookup.
 */
#include "engine/ports/Settings.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Engine {
namespace {

void Flatten(const nlohmann::json& object, const std::string& prefix, Settings& settings) {
    for (const auto& [name, value] : object.items()) {
        if (value.is_object()) {
            Flatten(value, prefix + name + '.', settings);
        } else if (value.is_string()) {
            settings.Set(prefix + name, value.get<std::string>());
        } else {
            // A null is stored as empty text, so Text answers "" while Int and Bool answer their
            // fallbacks. An array stays one JSON text under its own name.
            settings.Set(prefix + name, value.is_null() ? "" : value.dump());
        }
    }
}

}  // namespace

void Settings::Merge(std::string_view json) {
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(json);
    } catch (const nlohmann::json::parse_error& error) {
        // The library's own message quotes the text, which may hold a secret.
        throw std::runtime_error("not valid JSON at byte " + std::to_string(error.byte));
    }
    if (!document.is_object()) {
        throw std::runtime_error("not a JSON object");
    }
    Flatten(document, "", *this);
}

std::string Settings::Text(std::string_view name, std::string_view fallback) const {
    const auto found = _values.find(name);
    return found == _values.end() ? std::string(fallback) : found->second;
}

int Settings::Int(std::string_view name, int fallback) const {
    const std::string text = Text(name);
    int value = fallback;
    // With no leading number, or one too large for an int, from_chars leaves the fallback in
    // place; "12px" reads as 12.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

bool Settings::Bool(std::string_view name, bool fallback) const {
    const std::string text = Text(name);
    // A text other than "true" reads as false, "1" included, even where the fallback is true.
    return text.empty() ? fallback : text == "true";
}

Settings::Table Settings::Section(const std::string& name) const {
    const std::string prefix = name + '.';
    Table section;
    // The table is sorted, so the names that share the prefix stand together. For "a", the entry
    // "a.b.c" comes out as "b.c".
    for (auto entry = _values.lower_bound(prefix); entry != _values.end() && entry->first.starts_with(prefix);
         ++entry) {
        section.emplace(entry->first.substr(prefix.size()), entry->second);
    }
    return section;
}

}  // namespace Engine
