/*
 * Loads assets by key, either in the background one at a time or at once on demand, and keeps them
 * until they are released. A key moves from _readySet to _loadingKey and then into the store that
 * the subclass fills through Hold. Run starts a load only while _loadingKey is empty, and
 * OnLoadFinish empties it and calls Run again, which keeps the queue moving.
 */
#include "assets/AssetsGroup.h"

namespace Game {

bool AssetsGroupBase::TryPrepare(const std::string& key) {
    if (HasPreparing(key)) {
        return false;
    }
    LoadAsync(key);
    return true;
}

bool AssetsGroupBase::HasPreparing(const std::string& key) const {
    return key == _loadingKey || IsLoadFinish(key) || std::ranges::count(_readySet, key) > 0;
}

void AssetsGroupBase::LoadAsync(const std::string& key) {
    if (std::ranges::count(_readySet, key) == 0) {
        _readySet.push_back(key);
    }
    Run();
}

void AssetsGroupBase::Run() {
    if (_readySet.empty() || !_loadingKey.empty()) {
        return;
    }
    _loadingKey = std::move(_readySet.front());
    _readySet.pop_front();
    _loadingHandle = Catalogue::Detail::Enqueue(Bind(this, &AssetsGroupBase::OnLoadFinish));
}

void AssetsGroupBase::OnLoadFinish(const Operation& load) {
    // Emptying _loadingKey first lets the Run below start the next key. A key that Require has
    // already held is neither loaded again nor passed to OnPrepared.
    if (const std::string key = std::exchange(_loadingKey, {}); !IsLoadFinish(key)) {
        Hold(key);
        OnPrepared(key);
    }
    load.Finish(true);
    Run();
}

void AssetsGroupBase::Require(const std::string& key) {
    if (!IsLoadFinish(key)) {
        // Out of the queue, so that Run does not load the key a second time.
        std::erase(_readySet, key);
        Hold(key);
    }
    if (key == _loadingKey) {
        Operation(_loadingHandle).Wait();
    }
}

Routine AssetsGroupBase::WaitLoadOne(std::string key) {
    // The group may go away during the wait for the frame, so it is checked again through a Ref.
    const Ref<AssetsGroupBase> group = this;
    co_await NextFrame();
    if (!group) {
        co_return;
    }
    if (group->IsLoadFinish(key)) {
        // Loaded meanwhile, or twice: the first asset stays.
        LogHelp::Error("AddAsset Exist! " + key);
    } else {
        group->Require(key);
    }
}

Routine AssetsGroupBase::WaitLoadGroup(std::vector<std::string> keys) {
    if (keys.empty()) {
        LogHelp::Error("WaitLoadGroup not res!!!");
    }
    const Ref<AssetsGroupBase> group = this;
    for (const std::string& key : keys) {
        if (group) {
            co_await group->WaitLoadOne(key);
        }
    }
}

void AssetsGroupBase::ReleaseOne(const std::string& key) {
    if (IsLoadFinish(key)) {
        Release(key);
    } else if (key == _loadingKey) {
        LogHelp::Error("ReleaseOne in loading!! " + key);
    } else if (std::erase(_readySet, key) > 0) {
        LogHelp::Error("ReleaseOne in readying!! " + key);
    }
}

void AssetsGroupBase::ReleaseAll() {
    // Cleared before the wait, so that the Run in OnLoadFinish finds nothing more to start.
    _readySet.clear();
    if (!_loadingKey.empty()) {
        Operation(_loadingHandle).Wait();
    }
    for (const std::string& key : HeldKeys()) {
        Release(key);
    }
}

}  // namespace Game
