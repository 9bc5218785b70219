/*
 * Switches an image between two materials taken from its fields, finding the image on the first
 * call that needs it.
 */
#include "home/screen/UIMaskChange.h"

#include "assets/atlases/components/AtlasUV.h"
#include "engine/ui/Image.h"

namespace Game {

void UIMaskChange::ShowUIMask(bool flag) {
    if (!_image) {
        // An empty path means the image sits on this same object.
        _image = _maskPath.empty() ? Get<Image>() : Find<Image>(_maskPath);
    }
    if (!_image) {
        return;
    }
    _image->SetMaterial(flag ? _maskMat : _noMaskMat);
    if (const Ref<AtlasUV> uv = _image->Node().Get<AtlasUV>()) {
        uv->ResetUVRect();
    }
}

void UIMaskChange::Expose(Fields& fields) {
    fields("maskPath", _maskPath);
    fields("noMaskMat", _noMaskMat);
    fields("maskMat", _maskMat);
}

}  // namespace Game
