/*
 * Builds a band mesh along world points. DrawStroke drops repeated points, measures the way along
 * the rest so that width, colour and texture run by length, and feeds cross-sections to Band in
 * order: cap, first point, corners, last point, cap. Band joins each section to the one added
 * before it, so the order of calls is the order along the line.
 */
#include "engine/render/shapes/StrokeRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"

namespace Engine {
namespace {

/// The band's cross-section at one point.
struct Section {
    Vec2 center;
    float halfWidth;
    Color color;
    float u;
};

// The unit vector a quarter turn anticlockwise from the way ahead: (0, 0) to (2, 0) gives (0, 1).
// The points must differ, or there is no direction to normalise.
Vec2 LeftOf(Vec2 from, Vec2 to) {
    const Vec2 ahead = glm::normalize(to - from);
    return {-ahead.y, ahead.x};
}

/// Joins cross-sections into a band.
class Band {
public:
    // NOLINTNEXTLINE(modernize-pass-by-value): a rectangle is four floats, which a move would copy all the same.
    Band(Mesh& mesh, Rect uv) : _mesh(mesh), _uv(uv) {}

    void Add(const Section& section, Vec2 left) {
        const Vec2 reach = left * section.halfWidth;
        const float u = Lerp(_uv.min.x, _uv.max.x, section.u);
        const Vertex upper{section.center + reach, {u, _uv.max.y}, section.color};
        const Vertex lower{section.center - reach, {u, _uv.min.y}, section.color};
        // The first section draws nothing; it only sets the edge that the next one joins.
        if (std::exchange(_isStarted, true)) {
            _mesh.AddQuad(_lower, _upper, upper, lower);
        }
        _upper = upper;
        _lower = lower;
    }

    /// A half disc, as ever narrower sections: from its tip when `side` is -1, to its tip when it is 1.
    void AddCap(Section section, Vec2 left, int steps, float side) {
        const Vec2 center = section.center;
        for (int i = 0; i < steps; ++i) {
            const auto step = static_cast<float>(side < 0 ? steps - i : i + 1);
            const float angle = kPi / 2 * step / static_cast<float>(steps);
            // Vec2(left.y, -left.x) is the way ahead again. A start cap of 2 steps takes 90 and
            // then 45 degrees: first a tip of no width, half the band's width behind the point,
            // then a section at 0.71 of both the distance and the full width. Angle 0 is the
            // section that DrawStroke adds itself.
            section.center = center + Vec2(left.y, -left.x) * (side * std::sin(angle) * section.halfWidth);
            Add(section, left * std::cos(angle));
        }
    }

    void AddCorner(const Section& section, Vec2 before, Vec2 after, int steps) {
        // Keeps the point of a sharp corner within twice the width.
        constexpr float kMinMitre = 0.5f;
        if (steps == 0) {
            // The divisor lengthens the mean direction so that the band keeps its width through
            // the bend: at a right angle the sum is 1.41 long and the divisor is 1.
            Add(section, (before + after) / std::max(1 + glm::dot(before, after), kMinMitre));
            return;
        }
        const float start = std::atan2(before.y, before.x);
        // The signed angle from `before` to `after`, at most half a turn either way, so the fan
        // takes the short way round. From (0, 1) to (-1, 0) it is 90 degrees, and 2 steps add
        // sections at 0, 45 and 90 degrees of it.
        const float turn = std::atan2(before.x * after.y - before.y * after.x, glm::dot(before, after));
        for (int i = 0; i <= steps; ++i) {
            const float angle = start + turn * static_cast<float>(i) / static_cast<float>(steps);
            Add(section, {std::cos(angle), std::sin(angle)});
        }
    }

private:
    Mesh& _mesh;
    Rect _uv;
    Vertex _upper;
    Vertex _lower;
    bool _isStarted = false;
};

}  // namespace

void StrokeRenderer::DrawStroke(Painter& painter, std::vector<Vec2> points) const {
    constexpr float kSamePoint = 1e-4f;
    const auto repeats = std::ranges::unique(points, [](Vec2 a, Vec2 b) { return glm::distance(a, b) < kSamePoint; });
    points.erase(repeats.begin(), repeats.end());
    // Two distinct points are the least that give a direction, and a total length above zero for
    // sectionAt to divide by.
    if (points.size() < 2) {
        return;
    }
    std::vector<float> travelled{0};
    for (size_t i = 1; i < points.size(); ++i) {
        travelled.push_back(travelled.back() + glm::distance(points[i - 1], points[i]));
    }
    const auto sectionAt = [&](size_t i) {
        // Points 1 and then 3 units apart put the middle one at 1 / 4, not at half.
        const float t = travelled[i] / travelled.back();
        return Section{points[i], std::lerp(StartWidth, EndWidth, t) / 2, Lerp(StartColor, EndColor, t), t};
    };

    const Material* material = SharedMaterial().get();
    Mesh& mesh = painter.ScratchMesh();
    mesh.texture = Picture ? Picture->texture : material ? material->MainTexture : nullptr;
    Band band(mesh, Picture ? Picture->Uv() : Rect{{0, 0}, {1, 1}});
    const size_t last = points.size() - 1;
    Vec2 left = LeftOf(points[0], points[1]);
    band.AddCap(sectionAt(0), left, NumCapVertices, -1);
    band.Add(sectionAt(0), left);
    for (size_t i = 1; i < last; ++i) {
        // `before` belongs to the segment that ends here and `left` moves on to the one that
        // starts here. After the loop `left` is the last segment's, as the end cap needs.
        const Vec2 before = std::exchange(left, LeftOf(points[i], points[i + 1]));
        band.AddCorner(sectionAt(i), before, left, NumCornerVertices);
    }
    band.Add(sectionAt(last), left);
    band.AddCap(sectionAt(last), left, NumCapVertices, 1);
    painter.Draw(mesh, Affine(), material);
}

void StrokeRenderer::Expose(Fields& fields) {
    Renderer::Expose(fields);
    fields("sprite", Picture);
    fields("startWidth", StartWidth);
    fields("endWidth", EndWidth);
    fields("startColor", StartColor);
    fields("endColor", EndColor);
    fields("numCapVertices", NumCapVertices);
    fields("numCornerVertices", NumCornerVertices);
}

}  // namespace Engine
