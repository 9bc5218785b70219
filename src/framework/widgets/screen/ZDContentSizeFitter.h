#pragma once

#include <algorithm>

#include "engine/ui/UiComponent.h"
#include "framework/Prelude.h"

namespace Zendal3D {

/// Scales its object down evenly while its rectangle is wider or taller than a limit. A limit of 0 is none.
class ZDContentSizeFitter final : public UiComponent {
public:
    float PerfectWidth() const { return _limit.x; }
    void SetPerfectWidth(float width) { SetLimit({width, _limit.y}); }
    float PerfectHeight() const { return _limit.y; }
    void SetPerfectHeight(float height) { SetLimit({_limit.x, height}); }

    void SetDirty() {
        if (_limit.x > 0 || _limit.y > 0) {
            const Vec2 size = GetRectTransform().Size();
            Node().SetLocalScale(Vec3(std::min(Shrink(size.x, _limit.x), Shrink(size.y, _limit.y))));
        }
    }

    void Expose(Fields& fields) override {
        fields("perfectWidth", _limit.x);
        fields("perfectHeight", _limit.y);
    }

protected:
    void OnRectChanged() override { SetDirty(); }

private:
    static float Shrink(float size, float limit) { return limit > 0 && size > limit ? limit / size : 1; }

    void SetLimit(Vec2 limit) {
        _limit = limit;
        SetDirty();
    }

    Vec2 _limit{};
};

}  // namespace Zendal3D
