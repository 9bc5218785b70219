#pragma once

#include "match3/view/elements/ElementNode.h"

namespace Game {

class ElementCandyBar;

/// A bar that stands on its head cell. The element loses a cell at once; the body follows one cell at a time.
class ElementBarNode : public ElementNode {
public:
    /// Hands back a cell that the body has left.
    Action<TilePos> OnRemoveCellFinish;

    void Explode();
    /// Whether only the head is left.
    bool IsClearAll() const;
    /// Where the body enters the head, seen from the head's centre.
    Vec2 GetExplodeOffset() const;
    virtual NodeType GetHitEffect() const = 0;

    void InitPosition(Vec2 pageContentSize) override;
    bool IsPlayExploding() const override { return _isPlaying; }

protected:
    void InitElementNode() override;
    ElementCandyBar& Bar() const;
    /// Picks the body's picture for the way that the bar lies, and turns the bar that way.
    virtual void LayBody(TileDirection direction) = 0;
    /// How long the body is while it shows `cells` cells.
    virtual float BodyLength(float cells) const = 0;
    virtual float BodyThickness(TileDirection direction) const = 0;
    /// How far from the head's centre the body begins.
    virtual float BodyStart() const { return 0; }
    /// The clip of the "Animation" child that plays while the body shrinks.
    virtual std::string_view GrindClip() const = 0;

    Ref<SpriteRenderer> _bodyRenderer;
    /// The body's picture stands upright in its own frame: its length is its height.
    bool _isBodyUpright = false;

private:
    void PlayExplodeOnce();
    void EndStep();
    void ShowCells(float cells) const;

    /// The cells that the body still covers, from the head on.
    std::vector<TilePos> _shownCells;
    bool _isPlaying = false;
};

}  // namespace Game
