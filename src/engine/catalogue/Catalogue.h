#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/catalogue/Operation.h"

namespace Engine {

/// One file of the catalogue, as an asset class receives it.
struct AssetFile {
    /// The file's path without its extension.
    std::string key;
    std::string bytes;
};

/// Any file, as it stands: a table, a level, picture data.
struct DataAsset {
    static constexpr std::string_view kExtension = ".bytes";
    static std::shared_ptr<DataAsset> Read(AssetFile file);
    static std::shared_ptr<DataAsset> Load(std::string_view key);

    /// The file's name, without folders or extension.
    std::string Name;
    std::string Bytes;
};

/// A load under way. It never completes inside the call that starts it, but does inside `Wait`.
template <class T>
class AssetLoad : public Operation {
public:
    AssetLoad() = default;
    AssetLoad(Operation operation, std::shared_ptr<std::shared_ptr<T>> result)
        : Operation(std::move(operation)), _result(std::move(result)) {}

    /// Null until done, and after a failure.
    std::shared_ptr<T> Result() const { return _result ? *_result : nullptr; }

private:
    std::shared_ptr<std::shared_ptr<T>> _result;
};

/// The baked content, by key. A key is a file's path, with or without its extension.
///
/// An asset class has a `kExtension`, which settles a key that fits several files, and a static `Read(AssetFile)`,
/// which throws on bad data. Each file is read once and shared until a change of scene finds it unused. A class whose
/// assets never change once read may also say `kOutlivesRuns = true`: a run opened on a shared shelf keeps them there,
/// and later runs on that shelf take them as they are.
namespace Catalogue {

using FileReader = std::function<std::optional<std::string>(const std::string& path)>;

/// The list of files and what has been read of them. A shelf for many runs keeps the assets that outlive runs, for a
/// process that plays the game many times from files that do not change meanwhile: each of them is read once.
class Shelf;
enum class ShelfUse { OneRun, ManyRuns };
std::shared_ptr<Shelf> MakeShelf(FileReader reader, ShelfUse use = ShelfUse::ManyRuns);

/// For this run alone. False if there is no readable "index.json".
bool Open(FileReader reader);
/// A shelf for many runs shares what it holds with the runs before and after this one.
bool Open(std::shared_ptr<Shelf> shelf);
/// Every file's path, sorted.
const std::vector<std::string>& Paths();
bool Contains(std::string_view key);

void CompleteLoads();
void ReleaseUnused();
/// Lets go of what was read ahead and not asked for, once the frames that it was read for are past.
void DropReadAhead();

namespace Detail {
struct AssetType {
    const std::type_info& type;
    std::string_view extension;
    std::shared_ptr<void> (*read)(AssetFile);
    bool outlivesRuns;
};

template <class T>
AssetType TypeOf() {
    constexpr bool kOutlivesRuns = requires { requires T::kOutlivesRuns; };
    // NOLINTNEXTLINE(performance-unnecessary-value-param): a reader that takes the file by value keeps it (a clip)
    return {typeid(T), T::kExtension, [](AssetFile file) -> std::shared_ptr<void> { return T::Read(std::move(file)); },
            kOutlivesRuns};
}

std::shared_ptr<void> Load(std::string_view key, const AssetType& type, bool required);
std::shared_ptr<void> ReadAhead(Shelf& shelf, std::string_view key, const AssetType& type);
std::shared_ptr<void> TakeReadAhead(std::string_view key, const AssetType& type);
Operation Enqueue(Action<Operation> load);
}  // namespace Detail

/// For what must be there: a missing or broken file is a content error, and gives null.
template <class T>
std::shared_ptr<T> Load(std::string_view key) {
    return std::static_pointer_cast<T>(Detail::Load(key, Detail::TypeOf<T>(), true));
}

/// For what may be absent.
template <class T>
std::shared_ptr<T> TryLoad(std::string_view key) {
    return std::static_pointer_cast<T>(Detail::Load(key, Detail::TypeOf<T>(), false));
}

/// Reads an asset into a shelf that no run has opened yet, on whichever thread calls it, so that a run need not wait
/// for it: its first `Load` of the key takes it from there. Reads the list of files first if need be. Nothing else may
/// use the shelf meanwhile. Null for a file that is missing, or broken, which is not reported here: the run reads it
/// again when it asks, and reports it then.
template <class T>
std::shared_ptr<T> ReadAhead(Shelf& shelf, std::string_view key) {
    return std::static_pointer_cast<T>(Detail::ReadAhead(shelf, key, Detail::TypeOf<T>()));
}

/// What was read ahead under `key` as a T, which the shelf gives up: for what is used once, as decoded pixels are.
/// Null if there is none.
template <class T>
std::shared_ptr<T> TakeReadAhead(std::string_view key) {
    return std::static_pointer_cast<T>(Detail::TakeReadAhead(key, Detail::TypeOf<T>()));
}

/// As `Load`, by the start of the next frame.
template <class T>
AssetLoad<T> LoadAsync(std::string key) {
    auto result = std::make_shared<std::shared_ptr<T>>();
    const auto load = [result, key = std::move(key)](const Operation& operation) {
        *result = Load<T>(key);
        operation.Finish(*result != nullptr);
    };
    return {Detail::Enqueue(SelfContained(load)), result};
}

}  // namespace Catalogue
}  // namespace Engine
