#pragma once

#include "assets/atlases/components/DynamicWebpImage.h"

namespace Game {

/// Places a set of pictures in their atlases as it is enabled and gives them back together as it is disabled.
class DynmaicWebpImageGroup final : public Component {
public:
    void Expose(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Ref<DynamicWebpImage>> _imageGroup;
};

}  // namespace Game
