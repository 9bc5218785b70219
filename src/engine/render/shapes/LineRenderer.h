/*
 * Holds a line's points, which are read afresh at each draw, so a change to them needs no further
 * call.
 */
#pragma once

#include "engine/render/shapes/StrokeRenderer.h"

namespace Engine {

/// Draws a line through given points.
class LineRenderer final : public StrokeRenderer {
public:
    std::vector<Vec3> Positions{Vec3(0), Vec3(0)};
    bool UseWorldSpace = true;
    bool Loop = false;

    int PositionCount() const { return static_cast<int>(Positions.size()); }
    void SetPositionCount(int count) { Positions.resize(count, Vec3(0)); }
    Vec3 GetPosition(int index) const { return Positions.at(index); }
    // An index outside the list throws std::out_of_range, so set the count first.
    void SetPosition(int index, Vec3 position) { Positions.at(index) = position; }

    void Draw(Painter& painter) override;
    void Expose(Fields& fields) override;
};

}  // namespace Engine
