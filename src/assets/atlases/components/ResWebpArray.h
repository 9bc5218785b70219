#pragma once

#include "assets/atlases/DynamicAtlasMgr.h"

namespace Game {

/// Lists pictures that are packed into a dynamic atlas together, as soon as its template is instantiated.
class ResWebpArray final : public Component {
public:
    bool IsDyncLoad = true;
    std::vector<DataAssetPtr> WebpFiles;

    void InitResources(DynamicAtlasType atlasType) const;
    void Expose(Fields& fields) override;

private:
    void Awake() override;

    DynamicAtlasType _atlasType = DynamicAtlasType::None;
};

}  // namespace Game
