#pragma once

#include <memory>

#include "framework/coding/Coding.h"

namespace Zendal3D {

/// Turns a record into a file and back: JSON, enciphered under a key, or plain with a byte-order mark without one.
class ZDKeyedArchiver {
public:
    /// Writes a record, list or map. The file holds its old or its new content, whole, whatever goes wrong.
    static bool ArchiveObjectToFile(const auto& value, const std::string& file, std::string_view secretKey) {
        return ArchiveJsonToFile(ZDEncoder::ToJson(value), file, secretKey);
    }

    /// Reads a record, list or map into a newly constructed one. Null when the file is missing or unreadable.
    template <class Value>
    static std::unique_ptr<Value> UnarchiveObjectWithFile(const std::string& file, std::string_view secretKey) {
        const auto document = UnarchiveJsonDataWithFile(file, secretKey);
        if (!document) {
            return nullptr;
        }
        try {
            auto value = std::make_unique<Value>();
            return ZDDecoder(*document).ReadInto(*value) ? std::move(value) : nullptr;
        } catch (const std::exception&) {
            return nullptr;
        }
    }

    static bool ArchiveJsonToFile(const std::string& json, const std::string& file, std::string_view secretKey);
    static std::optional<std::string> UnarchiveJsonWithFile(const std::string& file, std::string_view secretKey);
    /// A file's bytes as its JSON text: null when there are none.
    static std::optional<std::string> UnarchiveJson(std::string bytes, std::string_view secretKey);
    static std::optional<JsonData> UnarchiveJsonDataWithFile(const std::string& file, std::string_view secretKey = {});
};

}  // namespace Zendal3D
