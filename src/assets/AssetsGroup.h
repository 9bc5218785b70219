#pragma once

#include <deque>
#include <map>

#include "app/util/LogHelp.h"
#include "framework/Prelude.h"

namespace Game {

/// The queue and the book-keeping of an asset group, whatever it holds.
class AssetsGroupBase : public Trackable {
public:
    virtual ~AssetsGroupBase() = default;

    /// Queues a background load, unless the key is queued, loading or held.
    bool TryPrepare(const std::string& key);
    bool HasPreparing(const std::string& key) const;
    bool HasWaiting() const { return !_readySet.empty(); }
    /// Background loads run one at a time.
    void LoadAsync(const std::string& key);

    /// Also true after a load that failed, so that nobody waits for ever.
    virtual bool IsLoadFinish(const std::string& key) const = 0;

    Routine WaitLoadOne(std::string key);
    Routine WaitLoadGroup(std::vector<std::string> keys);

    void ReleaseOne(const std::string& key);
    void ReleaseAll();

protected:
    /// Loads the key here and now, unless it is held.
    void Require(const std::string& key);
    bool IsLoading(const std::string& key) const { return !key.empty() && key == _loadingKey; }

    /// Loads the key and holds the result, which is empty after a failure.
    virtual void Hold(const std::string& key) = 0;
    /// The key was loaded ahead: nobody has asked for it yet.
    virtual void OnPrepared(const std::string&) {}
    virtual void Release(const std::string& key) = 0;
    virtual std::vector<std::string> HeldKeys() const = 0;

private:
    void Run();
    void OnLoadFinish(const Operation& load);

    std::deque<std::string> _readySet;
    std::string _loadingKey;
    Operation _loadingHandle;
};

/// An asset group that holds handles of one type, by key.
template <class Handle>
class HoldingGroup : public AssetsGroupBase {
public:
    bool IsLoadFinish(const std::string& key) const override { return _dicAssets.contains(key); }

    /// The held asset, loaded first if need be. Empty when there is no such asset.
    Handle GetOrWait(const std::string& key) {
        const bool waited = IsLoading(key);
        Require(key);
        Handle& asset = _dicAssets[key];
        if (waited && !asset) {
            LogHelp::Error("GetOrWait.Wait fail! " + key);
        }
        return asset;
    }

    /// Forgets an asset without releasing it.
    void RemoveKey(const std::string& key) { _dicAssets.erase(key); }

    void CkeckAndRemoveKey(const std::string& key) {
        if (_dicAssets.erase(key)) {
            Log::Error("CkeckAndRemoveKey!! {}", key);
        }
    }

protected:
    void Release(const std::string& key) override { RemoveKey(key); }

    std::vector<std::string> HeldKeys() const override {
        std::vector<std::string> keys;
        keys.reserve(_dicAssets.size());
        for (const auto& [key, asset] : _dicAssets) {
            keys.push_back(key);
        }
        return keys;
    }

    std::map<std::string, Handle> _dicAssets;
};

/// Keeps catalogue assets of one kind loaded until they are released.
template <class T>
class AssetsGroup final : public HoldingGroup<std::shared_ptr<T>> {
protected:
    void Hold(const std::string& key) override { this->_dicAssets.emplace(key, Catalogue::Load<T>(key)); }
};

}  // namespace Game
