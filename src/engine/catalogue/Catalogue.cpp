#include "engine/catalogue/Catalogue.h"

#include <map>
#include <typeindex>

#include "engine/core/Global.h"
#include "engine/core/JsonData.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace Engine {

using AssetMap = std::map<std::pair<const std::string*, std::type_index>, std::shared_ptr<void>>;

class Catalogue::Shelf {
public:
    explicit Shelf(FileReader read) : reader(std::move(read)) {}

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

    FileReader reader;
    std::vector<std::string> paths;
    AssetMap lasting;
};

namespace {

struct CatalogueState {
    std::shared_ptr<Catalogue::Shelf> shelf;
    bool sharesShelf = false;
    AssetMap loaded;
    std::vector<Operation> pending;

    /// The file of that very path, or else the first that starts so.
    const std::string* First(std::string_view prefix) const {
        if (!shelf) {
            return nullptr;
        }
        const std::vector<std::string>& paths = shelf->paths;
        const auto found = std::lower_bound(paths.begin(), paths.end(), prefix);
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

std::shared_ptr<Catalogue::Shelf> Catalogue::MakeShelf(FileReader reader) {
    return std::make_shared<Shelf>(std::move(reader));
}

bool Catalogue::Open(FileReader reader) {
    if (!Open(MakeShelf(std::move(reader)))) {
        return false;
    }
    State().sharesShelf = false;
    return true;
}

bool Catalogue::Open(std::shared_ptr<Shelf> shelf) {
    if (!shelf->ReadPaths()) {
        return false;
    }
    State() = {std::move(shelf), true};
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

std::shared_ptr<void> Catalogue::Detail::Load(std::string_view key, const AssetType& type, bool required) {
    CatalogueState& state = State();
    const std::string* path = state.Resolve(key, type.extension);
    if (!path) {
        if (required) {
            Log::ContentError("no {} has the key \"{}\"", TypeName(type.type), key);
        }
        return nullptr;
    }
    AssetMap& assets = state.sharesShelf && type.outlivesRuns ? state.shelf->lasting : state.loaded;
    std::shared_ptr<void>& asset = assets[{path, type.type}];
    if (asset) {
        return asset;
    }
    try {
        std::optional<std::string> bytes = state.shelf->reader(*path);
        if (!bytes) {
            throw std::runtime_error("cannot be read");
        }
        asset = type.read({path->substr(0, path->rfind('.')), std::move(*bytes)});
    } catch (const std::exception& exception) {
        Log::ContentError("{}: {}", *path, exception.what());
    }
    return asset;
}

Operation Catalogue::Detail::Enqueue(Action<Operation> load) {
    return State().pending.emplace_back(Operation::Pending(std::move(load)));
}

}  // namespace Engine
