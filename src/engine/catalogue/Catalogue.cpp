#include "engine/catalogue/Catalogue.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <typeindex>

#include "engine/catalogue/ReadBeside.h"
#include "engine/core/Global.h"
#include "engine/core/JsonData.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace Engine {

/// A file's path, which the shelf holds, and the class that read it.
using AssetKey = std::pair<const std::string*, std::type_index>;
using AssetMap = std::map<AssetKey, std::shared_ptr<void>>;

class Catalogue::Shelf {
public:
    Shelf(FileReader read, ShelfUse use) : reader(std::move(read)), outlivesRuns(use == ShelfUse::ManyRuns) {}

    /// False if there is no readable "index.json".
    bool ReadPaths() {
        if (!paths.empty()) {
            return true;
        }
        const std::optional<JsonData> index = JsonData::Parse(reader("index.json").value_or(""));
        if (!index || !index->IsArray()) {
            return false;
        }
        for (const JsonData& path : index->AsArray()) {
            paths.push_back(path.AsString());
        }
        std::ranges::sort(paths);
        return true;
    }

    /// The file of that very path, or else the first that starts so.
    const std::string* First(std::string_view prefix) const {
        const auto found = std::ranges::lower_bound(paths, prefix);
        return found != paths.end() && found->starts_with(prefix) ? &*found : nullptr;
    }

    const std::string* Resolve(std::string_view key, std::string_view extension) const {
        const std::string stem(key);
        for (const std::string& exact : {stem + std::string(extension), stem}) {
            if (const std::string* path = First(exact); path && *path == exact) {
                return path;
            }
        }
        return key.empty() ? nullptr : First(stem + '.');
    }

    /// Throws on a file that cannot be read or is broken.
    std::shared_ptr<void> Read(const std::string& path, const Detail::AssetType& type) const {
        std::optional<std::string> bytes = reader(path);
        if (!bytes) {
            throw std::runtime_error("cannot be read");
        }
        return type.read({path.substr(0, path.rfind('.')), std::move(*bytes)});
    }

    /// The asset read ahead under that key, which the shelf gives up; null if there is none.
    std::shared_ptr<void> TakeReadAhead(const AssetKey& key) {
        const auto found = readAhead.find(key);
        if (found == readAhead.end()) {
            return nullptr;
        }
        std::shared_ptr<void> asset = std::move(found->second);
        readAhead.erase(found);
        return asset;
    }

    FileReader reader;
    bool outlivesRuns;
    std::vector<std::string> paths;
    AssetMap lasting;
    /// Read before a run asked for it, and not taken yet.
    AssetMap readAhead;
};

namespace {

/// An asset that a thread reads beside the run, or that the run reads itself if it gets there first.
class BesideRead {
public:
    /// On the thread: reads the asset, unless the run has claimed it.
    void Read(const Catalogue::FileReader& reader, const std::string& path, const Catalogue::Detail::AssetType& type) {
        {
            const std::lock_guard lock(_mutex);
            if (_stage != Stage::Waiting) {
                return;
            }
            _stage = Stage::Reading;
        }
        std::shared_ptr<void> asset = TryRead(reader, path, type);
        {
            const std::lock_guard lock(_mutex);
            _asset = std::move(asset);
            _stage = Stage::Read;
        }
        _read.notify_all();
    }

    /// On the run's thread: the asset once it is read, or null if the thread has not begun it, which it then never
    /// will.
    std::shared_ptr<void> Claim() {
        std::unique_lock lock(_mutex);
        if (_stage == Stage::Waiting) {
            _stage = Stage::Claimed;
            return nullptr;
        }
        _read.wait(lock, [this] { return _stage == Stage::Read; });
        return std::move(_asset);
    }

private:
    enum class Stage { Waiting, Reading, Read, Claimed };

    /// Null for a file that is missing or broken: the run reads it again when it asks, and reports it then.
    static std::shared_ptr<void> TryRead(const Catalogue::FileReader& reader, const std::string& path,
                                         const Catalogue::Detail::AssetType& type) {
        try {
            std::optional<std::string> bytes = reader(path);
            return bytes ? type.read({path.substr(0, path.rfind('.')), std::move(*bytes)}) : nullptr;
        } catch (const std::exception&) {
            return nullptr;
        }
    }

    std::mutex _mutex;
    std::condition_variable _read;
    Stage _stage = Stage::Waiting;
    std::shared_ptr<void> _asset;
};

struct CatalogueState {
    std::shared_ptr<Catalogue::Shelf> shelf;
    AssetMap loaded;
    std::vector<Operation> pending;
    std::map<AssetKey, std::shared_ptr<BesideRead>> beside;
    /// Last, so that the run's end waits for its threads before anything else goes.
    std::vector<std::future<void>> readers;

    /// What a thread read of the asset; null where there is no such read, or the run is to read it itself.
    std::shared_ptr<void> TakeBeside(const AssetKey& key) {
        const auto found = beside.find(key);
        if (found == beside.end()) {
            return nullptr;
        }
        const std::shared_ptr<BesideRead> read = std::move(found->second);
        beside.erase(found);
        return read->Claim();
    }

    const std::string* Resolve(std::string_view key, std::string_view extension) const {
        return shelf ? shelf->Resolve(key, extension) : nullptr;
    }
};

CatalogueState& State() {
    return Global<CatalogueState>();
}

}  // namespace

std::shared_ptr<DataAsset> DataAsset::Read(AssetFile file) {
    return std::make_shared<DataAsset>(file.key.substr(file.key.rfind('/') + 1), std::move(file.bytes));
}

std::shared_ptr<DataAsset> DataAsset::Load(std::string_view key) {
    return Catalogue::Load<DataAsset>(key);
}

std::shared_ptr<Catalogue::Shelf> Catalogue::MakeShelf(FileReader reader, ShelfUse use) {
    return std::make_shared<Shelf>(std::move(reader), use);
}

bool Catalogue::Open(FileReader reader) {
    return Open(MakeShelf(std::move(reader), ShelfUse::OneRun));
}

bool Catalogue::Open(std::shared_ptr<Shelf> shelf) {
    if (!shelf->ReadPaths()) {
        return false;
    }
    State() = {std::move(shelf)};
    return true;
}

const std::vector<std::string>& Catalogue::Paths() {
    static const std::vector<std::string> kNone;
    const CatalogueState& state = State();
    return state.shelf ? state.shelf->paths : kNone;
}

bool Catalogue::Contains(std::string_view key) {
    return State().Resolve(key, "") != nullptr;
}

void Catalogue::CompleteLoads() {
    for (const Operation& load : std::exchange(State().pending, {})) {
        load.Wait();
    }
}

void Catalogue::ReleaseUnused() {
    std::erase_if(State().loaded, [](const auto& entry) { return entry.second.use_count() <= 1; });
}

void Catalogue::DropReadAhead() {
    if (const auto& shelf = State().shelf) {
        shelf->readAhead.clear();
    }
}

std::shared_ptr<void> Catalogue::Detail::Load(std::string_view key, const AssetType& type, bool required) {
    CatalogueState& state = State();
    const std::string* path = state.Resolve(key, type.extension);
    if (!path) {
        if (required) {
            Log::ContentError("no {} has the key \"{}\"", TypeName(type.type), key);
        }
        return nullptr;
    }
    Shelf& shelf = *state.shelf;
    const AssetKey assetKey{path, type.type};
    std::shared_ptr<void>& asset = (shelf.outlivesRuns && type.outlivesRuns ? shelf.lasting : state.loaded)[assetKey];
    if (asset) {
        return asset;
    }
    if ((asset = shelf.TakeReadAhead(assetKey)) || (asset = state.TakeBeside(assetKey))) {
        return asset;
    }
    try {
        asset = shelf.Read(*path, type);
    } catch (const std::exception& exception) {
        Log::ContentError("{}: {}", *path, exception.what());
    }
    return asset;
}

std::shared_ptr<void> Catalogue::Detail::ReadAhead(Shelf& shelf, std::string_view key, const AssetType& type) {
    const std::string* path = shelf.ReadPaths() ? shelf.Resolve(key, type.extension) : nullptr;
    if (!path) {
        return nullptr;
    }
    const AssetKey assetKey{path, type.type};
    if (const auto found = shelf.readAhead.find(assetKey); found != shelf.readAhead.end()) {
        return found->second;
    }
    try {
        return shelf.readAhead[assetKey] = shelf.Read(*path, type);
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::shared_ptr<void> Catalogue::Detail::TakeReadAhead(std::string_view key, const AssetType& type) {
    CatalogueState& state = State();
    const std::string* path = state.Resolve(key, type.extension);
    if (!path) {
        return nullptr;
    }
    const AssetKey assetKey{path, type.type};
    std::shared_ptr<void> asset = state.shelf->TakeReadAhead(assetKey);
    return asset ? asset : state.TakeBeside(assetKey);
}

void Catalogue::Detail::ReadBeside(std::string_view key, const AssetType& type, const Launcher& launch) {
    CatalogueState& state = State();
    const std::string* path = state.Resolve(key, type.extension);
    if (!path) {
        return;
    }
    std::shared_ptr<BesideRead>& read = state.beside[{path, type.type}];
    if (read) {
        return;
    }
    read = std::make_shared<BesideRead>();
    state.readers.push_back(
        launch([read, reader = state.shelf->reader, path = *path, type] { read->Read(reader, path, type); }));
}

Operation Catalogue::Detail::Enqueue(Action<Operation> load) {
    return State().pending.emplace_back(Operation::Pending(std::move(load)));
}

}  // namespace Engine
