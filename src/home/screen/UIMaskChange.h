#pragma once

#include "engine/render/Material.h"
#include "framework/Prelude.h"

namespace Engine {
class Image;
}

namespace Game {

/// Gives an image inside a column of buttons one material while the column cuts its buttons off at its edges, and
/// another while the image is shown clear of it, as over a guide.
class UIMaskChange final : public Component {
public:
    /// Does nothing while the object has no image at its path, and looks again at the next call.
    void ShowUIMask(bool flag);

    void Expose(Fields& fields) override;

private:
    std::string _maskPath;
    MaterialPtr _noMaskMat;
    MaterialPtr _maskMat;
    Ref<Engine::Image> _image;
};

}  // namespace Game
