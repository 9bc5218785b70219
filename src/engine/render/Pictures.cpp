/*
 * Finds pictures by name in a baked index and makes their sprites when they are first asked for.
 * Each texture gets a function that supplies its pixels, taking those decoded ahead if the size
 * fits and decoding the file otherwise. ReadAhead fills a shelf with the index and the pictures of
 * the first frame. Sprites are kept in a list parallel to the index's facts, so one position
 * serves both.
 */
#include "engine/render/Pictures.h"

#include <unordered_map>

#include "engine/catalogue/Catalogue.h"
#include "engine/core/Global.h"
#include "engine/core/JsonData.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/render/Webp.h"

namespace Engine::Pictures {
namespace {

/// A picture decoded at its own size, with its smaller levels, before the run asked for it.
struct Decoded {
    // The same extension as DataAsset, because Decoder loads the same key as one when nothing
    // usable was read ahead.
    static constexpr std::string_view kExtension = DataAsset::kExtension;

    static std::shared_ptr<Decoded> Read(const AssetFile& file) {
        const std::optional<PixelRect> size = Webp::ReadSize(file.bytes);
        auto decoded = std::make_shared<Decoded>();
        // Without a readable size the bitmap stays empty and ends in the same error as a failed
        // decode.
        decoded->pixels = size ? Webp::Decode(file.bytes, size->width, size->height) : Bitmap();
        if (decoded->pixels.IsEmpty()) {
            throw std::runtime_error("cannot be decoded");
        }
        decoded->pixels.MakeSmaller(TextureCache::kLevels);
        return decoded;
    }

    Bitmap pixels;
};

Texture::Source Decoder(std::string key) {
    // Holds its own copy of the key, as it is called after Decoder has returned.
    return [key = std::move(key)](int width, int height) {
        // Pixels of another size than the one wanted are passed over, and the file is decoded at
        // that size instead.
        if (const auto ahead = Catalogue::TakeReadAhead<Decoded>(key);
            ahead && ahead->pixels.width == width && ahead->pixels.height == height) {
            return std::move(ahead->pixels);
        }
        const auto file = Catalogue::Load<DataAsset>(key);
        Bitmap pixels = file ? Webp::Decode(file->Bytes, width, height) : Bitmap();
        // A file that did not load is not reported here; either way the caller gets an empty
        // bitmap.
        if (file && pixels.IsEmpty()) {
            Log::ContentError("the picture \"{}\" cannot be decoded", key);
        }
        return pixels;
    };
}

/// What the bake says of one picture.
struct Facts {
    std::string key;
    /// The file name without its extension, which names the texture.
    std::string name;
    int width;
    int height;
    Vec2 pivot;
    float pixelsPerUnit;
    Border border;
};

/// What the bake says of every picture. It never changes, so runs on a shared shelf read it once.
struct Index {
    static constexpr std::string_view kExtension = ".json";
    static constexpr bool kOutlivesRuns = true;

    static std::shared_ptr<Index> Read(const AssetFile& file) {
        auto index = std::make_shared<Index>();
        const JsonData json = JsonData::Parse(file.bytes).value_or(nullptr);
        index->facts.reserve(json.AsObject().size());
        for (const auto& [file, facts] : json.AsObject()) {
            const std::string& key = facts["key"].AsString();
            // The key "ui/Star.webp" gives the stem "Star.webp" and the name "Star". Without a
            // slash, rfind gives npos, and adding 1 wraps it to 0, so the whole key is kept.
            const std::string stem = key.substr(key.rfind('/') + 1);
            const JsonData& pivot = facts["pivot"];
            const JsonData& border = facts["border"];
            index->facts.push_back(
                {key,
                 stem.substr(0, stem.rfind('.')),
                 facts["size"][0].AsInt(),
                 facts["size"][1].AsInt(),
                 Vec2(pivot[0].AsFloat(0.5f), pivot[1].AsFloat(0.5f)),
                 facts["ppu"].AsFloat(kPixelsPerUnit),
                 {border[0].AsFloat(), border[1].AsFloat(), border[2].AsFloat(), border[3].AsFloat()}});
            if (facts["firstFrame"].AsBool()) {
                index->firstFrame.push_back(index->facts.back().key);
            }
            index->files.push_back(file);
        }
        // The map's keys are views into `files`, so it is filled only once that list has stopped
        // growing; a string that moved would leave its view dangling. For the same reason `files`
        // must not change later.
        for (size_t i = 0; i < index->files.size(); ++i) {
            index->byFile.emplace(index->files[i], i);
        }
        return index;
    }

    /// File names are unique, so the folders of a key say nothing more.
    std::optional<size_t> Find(std::string_view name) const {
        name.remove_prefix(name.rfind('/') + 1);
        // The full name is tried first, since a dot may belong to it. "ui/Star.png" is looked up
        // as "Star.png" and then as "Star".
        auto found = byFile.find(name);
        if (found == byFile.end()) {
            found = byFile.find(name.substr(0, name.rfind('.')));
        }
        return found == byFile.end() ? std::nullopt : std::optional(found->second);
    }

    std::vector<Facts> facts;
    /// The keys of those that the first frame shows.
    std::vector<std::string> firstFrame;
    std::vector<std::string> files;
    std::unordered_map<std::string_view, size_t> byFile;
};

/// This run's sprites of the pictures asked for so far.
struct Sprites {
    // Without an index the list stays empty, and Find gives none for every name.
    Sprites() : index(Catalogue::TryLoad<Index>("pictures.json")) {
        if (index) {
            sprites.resize(index->facts.size());
        }
    }

    std::shared_ptr<const Index> index;
    // In the order of the index's facts; null until the picture is first asked for.
    std::vector<SpritePtr> sprites;
};

SpritePtr MakeSprite(const Facts& facts) {
    const TexturePtr texture = Texture::Create(facts.width, facts.height, Decoder(facts.key));
    texture->Name = facts.name;
    return Sprite::Whole(texture, facts.pivot, facts.pixelsPerUnit, facts.border);
}

}  // namespace

// The index has to be read first, because it tells which pictures the first frame needs.
void ReadAhead(Catalogue::Shelf& shelf) {
    if (const auto index = Catalogue::ReadAhead<Index>(shelf, "pictures.json")) {
        for (const std::string& key : index->firstFrame) {
            Catalogue::ReadAhead<Decoded>(shelf, key);
        }
    }
}

// As Find, but an unknown name is logged as a content error. An empty name quietly gives none.
SpritePtr Get(std::string_view name) {
    SpritePtr sprite = Find(name);
    if (!sprite && !name.empty()) {
        Log::ContentError("there is no picture \"{}\"", name);
    }
    return sprite;
}

SpritePtr Find(std::string_view name) {
    auto& run = Global<Sprites>();
    const std::optional<size_t> found = run.index ? run.index->Find(name) : std::nullopt;
    if (!found) {
        return nullptr;
    }
    // A reference into the list, so that the new sprite is stored and later calls share it,
    // whichever form of the name they use.
    SpritePtr& sprite = run.sprites[*found];
    if (!sprite) {
        sprite = MakeSprite(run.index->facts[*found]);
    }
    return sprite;
}

}  // namespace Engine::Pictures
