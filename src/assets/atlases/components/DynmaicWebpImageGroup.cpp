#include "assets/atlases/components/DynmaicWebpImageGroup.h"

namespace Game {

void DynmaicWebpImageGroup::Expose(Fields& fields) {
    Component::Expose(fields);
    fields("imageGroup", _imageGroup);
}

// Only the images that come and go with their own enabling follow the group; the others hold their pictures for as
// long as they exist.
void DynmaicWebpImageGroup::OnEnable() {
    for (const Ref<DynamicWebpImage>& image : _imageGroup) {
        if (image && image->ReleaseType() == TextureReleaseType::None) {
            image->SetSprite();
        }
    }
}

void DynmaicWebpImageGroup::OnDisable() {
    for (const Ref<DynamicWebpImage>& image : _imageGroup) {
        if (image && image->ReleaseType() == TextureReleaseType::None) {
            image->GroupRemoveImage(true);
        }
    }
}

}  // namespace Game
