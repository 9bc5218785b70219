#include "engine/render/Pictures.h"

#include <map>

#include "engine/catalogue/Catalogue.h"
#include "engine/core/Global.h"
#include "engine/core/JsonData.h"
#include "engine/core/Log.h"
#include "engine/render/Webp.h"

namespace Engine::Pictures {
namespace {

Texture::Source Decoder(std::string key) {
    return [key = std::move(key)](int width, int height) {
        const auto file = Catalogue::Load<DataAsset>(key);
        Bitmap pixels = file ? Webp::Decode(file->Bytes, width, height) : Bitmap();
        if (file && pixels.IsEmpty()) {
            Log::ContentError("the picture \"{}\" cannot be decoded", key);
        }
        return pixels;
    };
}

/// What the bake says of each picture, by file name.
struct Index {
    struct Entry {
        const JsonData* facts;
        SpritePtr sprite;
    };

    Index() {
        if (const auto file = Catalogue::TryLoad<DataAsset>("pictures.json")) {
            json = JsonData::Parse(file->Bytes).value_or(nullptr);
        }
        for (const auto& [name, facts] : json.AsObject()) {
            entries[name] = {&facts, nullptr};
        }
    }

    /// File names are unique, so the folders of a key say nothing more.
    Entry* Find(std::string_view name) {
        name.remove_prefix(name.rfind('/') + 1);
        auto found = entries.find(name);
        if (found == entries.end()) {
            found = entries.find(name.substr(0, name.rfind('.')));
        }
        return found == entries.end() ? nullptr : &found->second;
    }

    JsonData json;
    std::map<std::string_view, Entry> entries;
};

SpritePtr MakeSprite(const JsonData& facts) {
    const std::string& key = facts["key"].AsString();
    const TexturePtr texture = Texture::Create(facts["size"][0].AsInt(), facts["size"][1].AsInt(), Decoder(key));
    const std::string file = key.substr(key.rfind('/') + 1);
    texture->Name = file.substr(0, file.rfind('.'));
    const JsonData& pivot = facts["pivot"];
    const JsonData& border = facts["border"];
    return Sprite::Whole(texture, {pivot[0].AsFloat(0.5f), pivot[1].AsFloat(0.5f)},
                         facts["ppu"].AsFloat(kPixelsPerUnit),
                         {border[0].AsFloat(), border[1].AsFloat(), border[2].AsFloat(), border[3].AsFloat()});
}

}  // namespace

SpritePtr Get(std::string_view name) {
    SpritePtr sprite = Find(name);
    if (!sprite && !name.empty()) {
        Log::ContentError("there is no picture \"{}\"", name);
    }
    return sprite;
}

SpritePtr Find(std::string_view name) {
    Index::Entry* entry = Global<Index>().Find(name);
    if (entry && !entry->sprite) {
        entry->sprite = MakeSprite(*entry->facts);
    }
    return entry ? entry->sprite : nullptr;
}

}  // namespace Engine::Pictures
