#pragma once

#include "framework/coding/Json.h"

namespace Game {

/// A table that is read from a JSON file of the catalogue.
class ConfigBase {
public:
    virtual ~ConfigBase() = default;

    virtual std::string GetFilePath() const = 0;
    /// May throw. The table then keeps what it has read so far.
    virtual void Parse(const JsonData& json) = 0;

    /// A missing or broken file is a content error, and leaves the table short.
    bool LoadFile();
};

}  // namespace Game
