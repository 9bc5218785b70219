#include "events/album/RegisterAlbum.h"

#include "app/data/DataHooks.h"
#include "events/album/CardPackData.h"
#include "framework/util/ZDVersion.h"

namespace Game {
namespace {

constexpr int kOrder = 0;

void RegisterRecord() {
    DataHooks& hooks = DataHooks::Instance();
    hooks.Saved.Add(kOrder, [](DataManager&) { CardPackData::Current().Save(); });
    hooks.WasReset.Add(kOrder, [](DataManager&) {
        CardPackData::Unload();
        CardPackData::Current().Save();
    });
    // Older versions ran Christmas out of the alternation of themes.
    hooks.Migrating.Add(kOrder, [](DataManager&, const ZDVersion& from) {
        if (from.IsSmallerThan(ZDVersion(1, 30, 0))) {
            CardPackData::Current().ResetCardType();
        }
    });
}

}  // namespace

void RegisterAlbum() {
    RegisterRecord();
}

}  // namespace Game
