#pragma once

#include "match3/model/matching/MatchMatrixHint.h"
#include "match3/view/elements/ElementNode.h"

namespace Game {

class TilePageLayer;

/// Shows an idle player a move, again and again: its pieces stir, and a tip outlines the match.
class BoardHints : public Trackable {
public:
    struct Tip {
        NodeType Type = NodeType::None;
        float Degrees = 0;
    };

    explicit BoardHints(TilePageLayer& board) : _board(board) {}

    static Tip TipOf(const MatchHint& hint);

    /// Has no effect when the player has switched hints off.
    void Enable();
    void Disable();
    /// Takes the hint away and starts the wait anew.
    void Stop();
    /// For frames in which the board is still.
    void Update(float dt);

private:
    float GetHintTime() const;
    void ShowHint();
    void Show(const MatchHint& hint);
    Ref<ElementNode> Mark(const ElementPtr& element, TileDirection direction);
    void ShowHintTip(Tip tip, Vec2 position);
    void DismissHint();

    TilePageLayer& _board;
    bool _hintEnable = false;
    bool _hinting = false;
    float _hintTime = 0;
    Tween _hintHandle;
    std::vector<Ref<ElementNode>> _matchHintElements;
    Ref<GameObject> _tip;
    NodeType _matchHintType = NodeType::None;
};

}  // namespace Game
