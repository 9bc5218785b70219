#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Engine {

/// The installation's read-only settings: keys, endpoints and service ids. A member of a nested object is
/// named "outer.inner". An absent setting reads as the fallback.
class Settings {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    /// Lays a JSON object over the present values. Throws std::runtime_error when the text is not one.
    void Merge(std::string_view json);
    void Set(const std::string& name, std::string value) { _values[name] = std::move(value); }

    std::string Text(std::string_view name, std::string_view fallback = {}) const;
    int Int(std::string_view name, int fallback = 0) const;
    bool Bool(std::string_view name, bool fallback = false) const;

    /// The members of a nested object, by their own names.
    Table Section(const std::string& name) const;

private:
    Table _values;
};

}  // namespace Engine
