/*
 * Puts a line renderer on the node and passes widths, colours and points on to it. Each accessor
 * goes through GetLineRenderer, which adds the component when it is missing, so the setters can be
 * called in any order and even before Init.
 */
#pragma once

#include "engine/render/shapes/LineRenderer.h"
#include "framework/widgets/ZDNode.h"

namespace Zendal3D {

/// A node that draws a line through points of its own space; to begin with, two.
class ZDLine : public ZDNode {
public:
    static Ref<ZDLine> Create(float width, Vec3 start, Vec3 end, std::string_view name = {}) {
        Ref<ZDLine> line = CreateWidget<ZDLine>(name, "ZDLine");
        line->Init(width, start, end);
        return line;
    }

    void Init(float width, Vec3 start, Vec3 end) {
        SetLineWidth(width);
        // Replaces the whole list, so points set earlier are lost.
        GetLineRenderer().Positions = {start, end};
    }

    /// Holds the widths and colours of the two ends. Added on first use.
    LineRenderer& GetLineRenderer() {
        // SetUp runs just for a renderer added here, so later calls do not undo what a caller has
        // changed. One that is already on the object is used as it stands.
        if (!Get<LineRenderer>()) {
            SetUp(*Node().Add<LineRenderer>());
        }
        return *Get<LineRenderer>();
    }

    // Sets both ends, so it overwrites a taper made with SetStartWidth or SetEndWidth.
    void SetLineWidth(float width) { GetLineRenderer().StartWidth = GetLineRenderer().EndWidth = width; }
    void SetLineColor(Color color) { GetLineRenderer().StartColor = GetLineRenderer().EndColor = color; }
    void SetColor(Color color) { SetLineColor(color); }
    float StartWidth() { return GetLineRenderer().StartWidth; }
    void SetStartWidth(float width) { GetLineRenderer().StartWidth = width; }
    float EndWidth() { return GetLineRenderer().EndWidth; }
    void SetEndWidth(float width) { GetLineRenderer().EndWidth = width; }
    Color StartColor() { return GetLineRenderer().StartColor; }
    void SetStartColor(Color color) { GetLineRenderer().StartColor = color; }
    Color EndColor() { return GetLineRenderer().EndColor; }
    void SetEndColor(Color color) { GetLineRenderer().EndColor = color; }
    void SetPosition(int index, Vec3 position) { GetLineRenderer().SetPosition(index, position); }

protected:
    // The hook for a subclass's own defaults. With world space off, the line moves along with its
    // node; an override that leaves out this call loses that.
    virtual void SetUp(LineRenderer& added) { added.UseWorldSpace = false; }
};

}  // namespace Zendal3D
