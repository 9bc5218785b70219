#pragma once

#include <string>

namespace Engine {

/// Small settings that outlive the run, by key. A change is written at the end of its frame.
/// A value that was stored as another type reads as the fallback.
class PlayerPrefs {
public:
    static bool HasKey(const std::string& key);
    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0);
    static std::string GetString(const std::string& key, const std::string& fallback = {});

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);

    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    /// Writes now, if anything has changed.
    static void Save();
    /// Writes now, changed or not: for a folder that lost the file.
    static void SaveAgain();
};

}  // namespace Engine
