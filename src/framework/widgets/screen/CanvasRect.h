#pragma once

#include "framework/Prelude.h"

namespace Zendal3D {

/// A set of placed rectangles, with the corners at which further ones could go.
class CanvasRect {
public:
    static constexpr int MaxSize = 10000;

    CanvasRect(int width, int height) : _canvas{{}, Vec2(width, height)} {}

    static int VectorToKey(float x, float y) { return static_cast<int>(x) * MaxSize + static_cast<int>(y); }
    static bool CanAddBorderPoint(int) { return true; }
    const Rect& Bounds() const { return _canvas; }

    /// Places the first rectangle at the origin; after that it answers an empty one.
    Rect GetFreeRect(int width, int height) {
        if (!_rectList.empty()) {
            return {};
        }
        AddNewRect({{}, Vec2(width, height)});
        return _rectList.back();
    }

    void AddNewRect(Rect rect) {
        for (const Vec2 corner : {Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y), rect.max}) {
            TryAddBorderPoint(VectorToKey(corner.x, corner.y));
        }
        _rectList.push_back(rect);
    }

    bool TryAddBorderPoint(int key) {
        const bool isNew = _borderSet.insert(key).second;
        if (!isNew) {
            Log::Error("CanAddBorderPoint Error!!! {0}", key);
        }
        return isNew;
    }

private:
    Rect _canvas;
    std::vector<Rect> _rectList;
    std::set<int> _borderSet;
};

/// Whether a whole coordinate lies on the line of a rectangle's side.
struct RectEx {
    static bool IsInLeftBorder(Rect rect, int x) { return x == static_cast<int>(rect.min.x); }
    static bool IsInBottomBorder(Rect rect, int y) { return y == static_cast<int>(rect.min.y); }
    static bool IsInRightBorder(Rect rect, int x) { return x == static_cast<int>(rect.max.x); }
    static bool IsInTopBorder(Rect rect, int y) { return y == static_cast<int>(rect.max.y); }

    static bool IsInBorder(Rect rect, int x, int y) {
        return IsInLeftBorder(rect, x) || IsInBottomBorder(rect, y) || IsInRightBorder(rect, x) ||
               IsInTopBorder(rect, y);
    }
};

}  // namespace Zendal3D
