#pragma once

#include "framework/coding/Json.h"

namespace Game {

/// A table's file, parsed: what a table reads its rows from, which a thread may read ahead of the table's first use.
struct TableFile {
    static constexpr std::string_view kExtension = ".json";
    /// Throws on a file that is not JSON.
    static std::shared_ptr<TableFile> Read(const AssetFile& file);

    JsonData Json;
};

/// A table that is read from a JSON file of the catalogue.
class ConfigBase {
public:
    virtual ~ConfigBase() = default;

    virtual std::string GetFilePath() const = 0;
    /// May throw. The table then keeps what it has read so far.
    virtual void Parse(const JsonData& json) = 0;

    /// A missing or broken file is a content error, and leaves the table short. Takes the file from a thread that
    /// read it ahead, where one did.
    bool LoadFile();
};

}  // namespace Game
