/*
 * Keeps the player's settings as one JSON object in memory, read from prefs.json when the store is
 * made. Getters look only at memory; setters change it and mark it dirty, and nothing reaches the
 * disk until Save. Once the disk has refused the file, Save leaves it unwritten.
 */
#include "engine/app/PlayerPrefs.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/ports/Ports.h"

namespace Engine {
namespace {

using nlohmann::json;

std::string FilePath() {
    return Ports::Files().DataDirectory() + "/prefs.json";
}

struct Store {
    Store() : Store(Ports::Files().ReadSteadily(FilePath())) {}
    explicit Store(const FileSystem::ReadResult& read)
        : Values(json::parse(read.Bytes.value_or(""), nullptr, false)), IsRefused(read.IsRefused) {
        // Parsing does not throw here: a missing, broken or empty file gives a discarded value,
        // which becomes an empty object, as does JSON of another kind.
        if (!Values.is_object()) {
            Values = json::object();
        }
    }

    json Values;
    bool IsDirty = false;
    /// The disk refused the file at the first read: what it holds was never read.
    bool IsRefused = false;
};

// A value of another type counts as missing: a stored whole number read by GetFloat gives the
// fallback. Without the check, get would throw for a number read as a string.
template <class T>
T Get(const std::string& key, T fallback, bool (json::*hasType)() const noexcept) {
    const json& values = Global<Store>().Values;
    const auto found = values.find(key);
    return found != values.end() && ((*found).*hasType)() ? found->get<T>() : std::move(fallback);
}

// Marks the store dirty even if the caller then sets the same value again or erases a key that is
// not there.
json& Edit() {
    Global<Store>().IsDirty = true;
    return Global<Store>().Values;
}

}  // namespace

bool PlayerPrefs::HasKey(const std::string& key) {
    return Global<Store>().Values.contains(key);
}

int PlayerPrefs::GetInt(const std::string& key, int fallback) {
    return Get(key, fallback, &json::is_number_integer);
}

float PlayerPrefs::GetFloat(const std::string& key, float fallback) {
    return Get(key, fallback, &json::is_number_float);
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& fallback) {
    return Get(key, fallback, &json::is_string);
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    Edit()[key] = value;
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    // A whole value such as 2 is written as 2.0 and so reads back as a float. NaN and infinity are
    // written as null and give the fallback in the next run.
    Edit()[key] = value;
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Edit()[key] = value;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    Edit().erase(key);
}

void PlayerPrefs::DeleteAll() {
    Edit().clear();
}

void PlayerPrefs::SaveAgain() {
    Global<Store>().IsDirty = true;
    Save();
}

void PlayerPrefs::Save() {
    auto& store = Global<Store>();
    if (store.IsDirty && (store.IsRefused || Ports::Files().IsRefused(FilePath()))) {
        // What it holds was never read: it is kept as it is, and this run's settings stay in memory.
        Log::Warning("{} cannot be read (the disk refuses it), and is not written over", FilePath());
        // Cleared so that the warning comes once per change and not on every frame, as
        // Application::Step saves each time.
        store.IsDirty = false;
        return;
    }
    // The mark goes down before the write, so a failure too is logged once. Text that is not valid
    // UTF-8 gets replacement characters, where dump would otherwise throw.
    if (std::exchange(store.IsDirty, false) &&
        !Ports::Files().Replace(FilePath(), store.Values.dump(2, ' ', false, json::error_handler_t::replace))) {
        Log::Error("Cannot write {}", FilePath());
    }
}

}  // namespace Engine
