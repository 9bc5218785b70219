#pragma once

#include "engine/ui/MeshEffect.h"
#include "engine/ui/Text.h"
#include "framework/Prelude.h"

namespace Zendal3D {

/// Arches a text along a circle whose top passes through its origin.
class UITextBend final : public MeshEffect {
public:
    float BendOffsetY = -1;

    float BendRadius() const { return _bendRadius + BendOffsetY; }
    /// A radius below the size of the type switches the bend off; 0 is ignored.
    void SetBendRadius(float radius);

    /// The text that it bends, on the same object.
    Ref<Text> GetText() const { return Get<Text>(); }

    void ModifyMesh(Mesh& mesh) override;
    void Expose(Fields& fields) override;

private:
    float _bendRadius = -1;
};

}  // namespace Zendal3D
