/*
 * Packs a list of pictures into a dynamic atlas as its object awakens, then posts an event that
 * carries the atlas type. The object is switched off first, and after packing it is destroyed
 * unless the type is Props or Shop.
 */
#include "assets/atlases/components/ResWebpArray.h"

#include "app/data/DataConstant.h"
#include "framework/runtime/ZDEventCenter.h"

namespace Game {

void ResWebpArray::InitResources(DynamicAtlasType atlasType) const {
    DynamicAtlas& atlas = DynamicAtlasMgr::Instance().GetDynamicAtlasByType(atlasType);
    for (const DataAssetPtr& file : WebpFiles) {
        atlas.SetTextureNoApply(file);
    }
    atlas.ApplyTexture();
}

void ResWebpArray::Expose(Fields& fields) {
    fields("isDyncLoad", IsDyncLoad);
    fields("webpFiles", WebpFiles);
    fields("atlasType", _atlasType);
}

void ResWebpArray::Awake() {
    Node().SetActive(false);
    if (!IsDyncLoad || _atlasType == DynamicAtlasType::None) {
        return;
    }
    {
        // Ends with this block, so the batch is over before the event goes out.
        const DynamicAtlasDispose batch;
        InitResources(_atlasType);
    }
    if (_atlasType != DynamicAtlasType::Props && _atlasType != DynamicAtlasType::Shop) {
        Node().Destroy();
    }
    ZDEventCenter::Instance().PostEvent(DataConstant::CustomEvent_WebpAtlasFinish, _atlasType, 0);
}

}  // namespace Game
