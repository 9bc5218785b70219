#pragma once

namespace Engine {

/// The index of a direction in a vector.
using Axis = int;
inline constexpr Axis kHorizontal = 0;
inline constexpr Axis kVertical = 1;
inline constexpr Axis kAxes[] = {kHorizontal, kVertical};

/// A component that knows how large its object would like to be.
class LayoutSource {
public:
    virtual float PreferredSize(Axis axis) = 0;

protected:
    ~LayoutSource() = default;
};

}  // namespace Engine
