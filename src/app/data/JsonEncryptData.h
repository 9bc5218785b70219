#pragma once

#include "framework/Prelude.h"

namespace Game {

/// A record that writes its own JSON, kept enciphered in "<key>.bin" with a copy of the last good one beside it.
class JsonEncryptData {
public:
    virtual ~JsonEncryptData() = default;

    virtual bool Save() const;
    /// Answers whether the record is new, because neither file could be read.
    virtual bool Load();
    bool HasArchive() const;

    std::string DocumentFilePath() const;
    std::string DocumentBackupPath() const;

protected:
    /// The stem of the files' names.
    virtual std::string GetKey() const = 0;
    virtual void InitDefaultData() {}
    virtual bool Decode(const std::string& json) = 0;
    virtual std::string Encode() const = 0;

private:
    bool LoadFromFile(const std::string& path);
    bool WriteToFile(const std::string& path) const;
};

}  // namespace Game
