#pragma once

#include "engine/render/Mesh.h"
#include "engine/ui/UiComponent.h"

namespace Engine {

/// Rewrites the mesh of the graphic on its object before it is drawn. Effects apply in the order they were added.
class MeshEffect : public UiComponent {
public:
    virtual void ModifyMesh(Mesh& mesh) = 0;
};

}  // namespace Engine
