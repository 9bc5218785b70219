#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Outline.h"
#include "framework/Prelude.h"

namespace Zendal3D {

/// The alpha of the nearest canvas group, if there is one.
inline std::optional<float> NearestGroupAlpha(const GameObject& node) {
    const Ref<CanvasGroup> group = node.GetInParents<CanvasGroup>();
    return group ? std::optional(group->Alpha) : std::nullopt;
}

/// A shadow or an outline that fades ahead of its graphic under a canvas group, so that it never shows through.
template <class Effect>
class FollowingGroup final : public Effect {
protected:
    Color DrawnColor() const override {
        constexpr float kTranslucentShare = 0.8f;
        const Color color = this->EffectColor;
        const std::optional<float> group = NearestGroupAlpha(this->Node());
        return group ? color.WithAlpha(color.a * (color.a < 1 ? kTranslucentShare : 1) * *group) : color;
    }
};

using MyShadow = FollowingGroup<Shadow>;
using MyOutline = FollowingGroup<Outline>;

/// An outline given by one whole width.
class OutlineEx final : public MeshEffect {
public:
    Color OutlineColor;
    int OutlineWidth = 0;

    void ModifyMesh(Mesh& mesh) override {
        if (OutlineWidth > 0) {
            mesh.AddOutline(OutlineColor, static_cast<float>(OutlineWidth));
        }
    }

    void Expose(Fields& fields) override {
        fields("color", OutlineColor);
        fields("width", OutlineWidth);
    }
};

/// The opacity of any shadow or outline.
struct ShadowExtend {
    static float GetOpacity(const Shadow& target) { return target.EffectColor.a; }
    static void SetOpacity(Shadow& target, float alpha) { target.EffectColor.a = alpha; }

    static Tween DOShadowFade(Shadow& target, float endValue, float duration) {
        return Tween::Value(
            target, [&target] { return GetOpacity(target); }, endValue, duration,
            [&target](float alpha) { SetOpacity(target, alpha); });
    }
};

}  // namespace Zendal3D
