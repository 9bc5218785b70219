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

private:
    ElementCandyBar& Bar() const;
    void PlayExplodeOnce();
    void EndStep();
    void ShowCells(float cells) const;

    Ref<SpriteRenderer> _bodyRenderer;
    /// The cells that the body still covers, from the head on.
    std::vector<TilePos> _shownCells;
    bool _isPlaying = false;
};

}  // namespace Game
