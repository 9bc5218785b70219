#pragma once

#include "framework/widgets/drawing/ZDLine.h"

namespace Zendal3D {

/// Draws shapes as one rounded line: each is joined to the end of the one before.
class ZDDrawNode final : public ZDLine {
public:
    static Ref<ZDDrawNode> Create(float width, Color color, std::string_view name = {});
    void Init(float width, Color color);

    void AddPoint(Vec2 point) { Append({point}); }
    void DrawLine(Vec2 origin, Vec2 destination) { Append({origin, destination}); }
    /// Three sides: the line does not return to `origin`.
    void DrawRect(Vec2 origin, Vec2 destination);
    /// `angle`, in radians, is where it starts.
    void DrawCircle(Vec2 center, float radius, float angle, int segments, bool drawLineToCenter, float scaleX = 1,
                    float scaleY = 1);
    void DrawQuadBezier(Vec3 origin, Vec3 control, Vec3 destination, int segments);
    void DrawCubicBezier(Vec3 origin, Vec3 control1, Vec3 control2, Vec3 destination, int segments);
    void UpdatePositions() { GetLineRenderer().Positions = _points; }

private:
    void SetUp(LineRenderer& added) override;
    void Append(std::initializer_list<Vec2> points);
    void AppendCurve(int segments, const std::function<Vec3(float)>& pointAt);

    std::vector<Vec3> _points;
};

}  // namespace Zendal3D
